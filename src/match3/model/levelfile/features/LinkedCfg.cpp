/*
 * Keeps groups of linked cells, joining them when added cells touch several and splitting them
 * when a removal breaks one apart. LinkedCfg finds groups by cell and edits them by ID. IDs serve
 * at run time alone: the text holds just the cell keys, and parsing hands out new IDs.
 */
#include "match3/model/levelfile/features/LinkedCfg.h"

#include "match3/model/levelfile/CfgText.h"
#include "match3/model/levelfile/features/ConnectedCells.h"

namespace Game {
namespace {

struct GroupIDs {
    // The last ID handed out; it is raised before use, so the first group gets 1.
    int AutoID = 0;
};

}  // namespace

LinkedPoints LinkedPoints::Parse(std::string_view text) {
    LinkedPoints group;
    for (const int key : text.empty() ? std::vector<int>() : CfgText::Ints(text)) {
        if (const TilePos cell = TilePos::FromKey(key); cell.IsValid()) {
            group.AddLinkedPoint(cell);
        } else {
            CfgText::ReportDropped("cell", std::to_string(key));
        }
    }
    return group;
}

std::string LinkedPoints::CreateCfgString() const {
    return CfgText::Join(_cells, ',', [](TilePos cell) { return std::to_string(cell.Key()); });
}

bool LinkedPoints::ContainLinkedPoint(TilePos cell) const {
    return std::ranges::find(_cells, cell) != _cells.end();
}

void LinkedPoints::AddLinkedPoint(TilePos cell) {
    // A group gets its ID with its first cell, so one that was emptied and is filled again takes a
    // new ID.
    if (_cells.empty()) {
        _id = ++Global<GroupIDs>().AutoID;
    }
    if (!ContainLinkedPoint(cell)) {
        _cells.push_back(cell);
    }
}

void LinkedPoints::AddLinkedPoints(const std::vector<TilePos>& cells) {
    for (const TilePos cell : cells) {
        AddLinkedPoint(cell);
    }
}

std::vector<LinkedPoints> LinkedPoints::ResetLinked() const {
    using enum TileDirection;
    constexpr TileDirection kOrder[] = {Up, Right, Down, Left};
    std::vector<LinkedPoints> pieces;
    // Collects the connected pieces, starting from the earliest cell left.
    for (std::vector<TilePos> remaining = _cells; !remaining.empty();) {
        std::vector<TilePos> piece;
        TakeConnectedCells(remaining.front(), kOrder, remaining, piece);
        // A piece as large as the whole group means that nothing broke apart, and the result stays
        // empty. With (0,0) and (0,2) left of a row of three, both pieces have 1 cell out of 2 and
        // are returned.
        if (piece.size() < _cells.size()) {
            pieces.emplace_back(piece);
        }
    }
    return pieces;
}

void LinkedCfg::Parse(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& text : texts) {
        _groups.push_back(LinkedPoints::Parse(text));
    }
}

std::vector<std::string> LinkedCfg::GetArrayList() const {
    std::vector<std::string> texts;
    for (const LinkedPoints& group : _groups) {
        // Groups can be left empty after RemovePoint, and these are not written.
        if (!group.Points().empty()) {
            texts.push_back(group.CreateCfgString());
        }
    }
    return texts;
}

const LinkedPoints* LinkedCfg::GetLinkedPoints(TilePos cell) const {
    const auto found = std::ranges::find_if(_groups, [=](const auto& group) { return group.ContainLinkedPoint(cell); });
    return found == _groups.end() ? nullptr : &*found;
}

bool LinkedCfg::IsConnected(TilePos first, TilePos second) const {
    const LinkedPoints* group = GetLinkedPoints(first);
    // Being in the same group is enough; the cells need not be neighbours. The null check keeps
    // two cells without a group from counting as connected.
    return group && group == GetLinkedPoints(second);
}

const LinkedPoints& LinkedCfg::AddLinkedPoints(const std::vector<TilePos>& cells) {
    std::vector<int> touched;
    for (const TilePos cell : cells) {
        const LinkedPoints* group = GetLinkedPoints(cell);
        // Each ID is listed once, because MergeGroup removes a group after merging it and could
        // not find it a second time.
        if (group && std::ranges::find(touched, group->ID()) == touched.end()) {
            touched.push_back(group->ID());
        }
    }
    // A single touched group is extended in place and keeps its ID. With none or several, a new
    // group is put at the end of the list and then receives the cells.
    LinkedPoints& target = touched.size() == 1 ? GroupWithID(touched.front()) : MergeGroup(touched);
    target.AddLinkedPoints(cells);
    // Refers to an element of the group list, so use it before the groups change again.
    return target;
}

LinkedPoints& LinkedCfg::MergeGroup(const std::vector<int>& ids) {
    LinkedPoints merged;
    for (const int id : ids) {
        merged.MergeLinkedPoint(GroupWithID(id));
        RemoveLinkedGroup(id);
    }
    return _groups.emplace_back(std::move(merged));
}

LinkedPoints& LinkedCfg::GroupWithID(int id) {
    // The ID must belong to a group in the list, since the result of the search is dereferenced
    // unchecked.
    return *std::ranges::find(_groups, id, &LinkedPoints::ID);
}

void LinkedCfg::RemoveLinkedGroup(int id) {
    std::erase_if(_groups, [=](const LinkedPoints& group) { return group.ID() == id; });
}

// Answers whether the group fell apart, not whether the cell was removed: false also when the rest
// still hangs together or nothing is left.
bool LinkedCfg::RemovePoint(TilePos cell) {
    const LinkedPoints* found = GetLinkedPoints(cell);
    if (!found) {
        return false;
    }
    LinkedPoints& group = GroupWithID(found->ID());
    group.RemoveLinkedPoint(cell);
    // The pieces are copies, so they outlive the group that is removed before they are added.
    const std::vector<LinkedPoints> pieces = group.ResetLinked();
    if (pieces.empty()) {
        return false;
    }
    RemoveLinkedGroup(group.ID());
    _groups.insert(_groups.end(), pieces.begin(), pieces.end());
    return true;
}

}  // namespace Game
