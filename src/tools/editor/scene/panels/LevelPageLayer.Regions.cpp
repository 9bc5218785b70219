// The page panel's jigsaws and curtains: rectangles dragged over the board, each with an order number that the
// views show one higher. Jigsaws merge with those they touch and lose single cells; curtains replace those they
// enclose, and are numbered apart for each colour that opens them.
#include "tools/editor/scene/panels/LevelPageLayer.h"
#include "tools/editor/model/EditAlert.h"

namespace LevelEditor {

// The corners may come in any order, and the part outside the board is cut off. On a 9x9 board, a
// drag from (7,7) to (10,10) gives the four cells of rows and columns 7 and 8; one wholly outside
// gives an empty list.
std::vector<TilePos> LevelPageLayer::CellsBetween(TilePos startPos, TilePos endPos) const {
    const TileRange area = TileRange::Bounding({startPos, endPos});
    std::vector<TilePos> cells;
    for (const TilePos cell : area) {
        if (cell.Row >= 0 && cell.Row < _tilePageCfg->EditTileRowNum && cell.Col >= 0 &&
            cell.Col < _tilePageCfg->EditTileColNum) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Works out the merged shape first and removes the touched jigsaws only if that shape is valid, so
// a refused drag leaves them as they were.
void LevelPageLayer::AddJigsaw(TilePos startPos, TilePos endPos) {
    const std::vector<TilePos> cells = CellsBetween(startPos, endPos);
    if (cells.empty()) {
        return;
    }
    // A drag that stays inside one jigsaw adds nothing, so it ends here instead of rebuilding the
    // same shape.
    if (const JigsawCfg* first = _tilePageCfg->GetJigsawCfg(cells.front().Row, cells.front().Col);
        first && std::ranges::all_of(cells, [first](TilePos cell) { return first->IsJigsaw(cell); })) {
        return;
    }
    // The rectangle takes in the whole of every jigsaw that it touches.
    std::vector<int> touched;
    // Starts with the rectangle and adds only cells outside it, so none is listed twice as long as
    // jigsaws do not share cells. A 2x2 drag over one corner of a 2x2 jigsaw gives 4 + 3 = 7
    // cells.
    std::vector<TilePos> merged = cells;
    for (const TilePos cell : cells) {
        const JigsawCfg* jigsaw = _tilePageCfg->GetJigsawCfg(cell.Row, cell.Col);
        if (!jigsaw || std::ranges::count(touched, jigsaw->Key()) > 0) {
            continue;
        }
        touched.push_back(jigsaw->Key());
        for (const TilePos other : jigsaw->TilePoints()) {
            if (std::ranges::count(cells, other) == 0) {
                merged.push_back(other);
            }
        }
    }
    JigsawCfg jigsaw(merged, 0);
    if (_tilePageCfg->CheckJigsawCfgValid(jigsaw)) {
        // Keys are kept instead of pointers because each removal can shift the remaining jigsaws
        // in their vector; every one is looked up afresh.
        for (const int key : touched) {
            const TilePos anchor = TilePos::FromKey(key);
            RemoveWholeJigsaw(*_tilePageCfg->GetJigsawCfg(anchor.Row, anchor.Col));
        }
        _tilePageCfg->AddJigsawCfg(std::move(jigsaw));
        _tilePageLayer->UpdateJigsawNode(_tilePageCfg->JigsawCfgs.back());
    }
    UpdateJigsawIndex();
}

// The view is updated first, while the reference still names this jigsaw. It usually points into
// the vector that the second call shrinks, so callers must not read it afterwards.
void LevelPageLayer::RemoveWholeJigsaw(const JigsawCfg& jigsaw) {
    _tilePageLayer->RemoveJigsawNode(jigsaw);
    _tilePageCfg->RemoveJigsawCfg(&jigsaw);
}

// Takes away one cell or, with removeAll, the whole jigsaw. Losing a cell can end in four ways:
// the rest is redrawn, it splits into separate jigsaws, the cell is put back, or the last remnant
// is removed.
void LevelPageLayer::RemoveJigsaw(int row, int col, bool removeAll) {
    auto found = std::ranges::find_if(_tilePageCfg->JigsawCfgs,
                                      [=](const JigsawCfg& jigsaw) { return jigsaw.IsJigsaw({row, col}); });
    if (found == _tilePageCfg->JigsawCfgs.end() || !_tilePageLayer->GetJigsawNode(row, col)) {
        return;
    }
    JigsawCfg& jigsaw = *found;
    if (removeAll) {
        RemoveWholeJigsaw(jigsaw);
        UpdateJigsawIndex();
        return;
    }
    // Held here so that the same node can be put back if the cell turns out to be needed.
    const Ref<EditJigsawNode> node = _tilePageLayer->GetJigsawNode(row, col);
    jigsaw.DeleteTilePoint({row, col});
    _tilePageLayer->RemoveJigsawNode(row, col);
    if (_tilePageCfg->CheckJigsawCfgValid(jigsaw)) {
        // The groups are copies, so they outlive the jigsaw removed below.
        const std::vector<std::vector<TilePos>> groups = jigsaw.GetSplitTilePoints();
        if (groups.size() > 1) {
            RemoveWholeJigsaw(jigsaw);
            for (const std::vector<TilePos>& group : groups) {
                // A group that fails the check is dropped, and its cells are left without a
                // jigsaw.
                if (JigsawCfg part(group, 0); _tilePageCfg->CheckJigsawCfgValid(part)) {
                    _tilePageCfg->AddJigsawCfg(std::move(part));
                    _tilePageLayer->UpdateJigsawNode(_tilePageCfg->JigsawCfgs.back());
                }
            }
        } else {
            _tilePageLayer->RemoveJigsawNode(jigsaw);
            _tilePageLayer->UpdateJigsawNode(jigsaw);
        }
    } else if (jigsaw.TilePoints().size() > 1) {
        // What is left would be no picture: the cell stays.
        jigsaw.AddTilePoint({row, col});
        _tilePageLayer->AddJigsawNode(row, col, node);
    } else {
        RemoveWholeJigsaw(jigsaw);
    }
    UpdateJigsawIndex();
}

// Order number and position in the vector go together here, so moving one place earlier means
// swapping neighbours and renumbering both. With Index 2, the jigsaw goes to position 1 and the
// one there to 2.
void LevelPageLayer::SetJigsawPriority(TilePos cell) {
    std::vector<JigsawCfg>& jigsaws = _tilePageCfg->JigsawCfgs;
    const auto found = std::ranges::find_if(jigsaws, [cell](const JigsawCfg& jigsaw) { return jigsaw.IsJigsaw(cell); });
    if (found == jigsaws.end() || found->Index <= 0) {
        return;
    }
    // Taken before the swap, after which found refers to the other jigsaw.
    const auto place = static_cast<size_t>(found->Index);
    std::swap(jigsaws[place], jigsaws[place - 1]);
    jigsaws[place].Index = static_cast<int>(place);
    jigsaws[place - 1].Index = static_cast<int>(place - 1);
    UpdateJigsawIndex();
}

void LevelPageLayer::CheckJigsawValid() {
    if (_tilePageCfg->JigsawCfgs.empty()) {
        return;
    }
    // Runs from the last to the first, so a removal shifts only entries already checked. With
    // three jigsaws it visits 2, 1, 0, and the comparison before the decrement stops the unsigned
    // index at zero.
    for (size_t index = _tilePageCfg->JigsawCfgs.size(); index-- > 0;) {
        if (const JigsawCfg& jigsaw = _tilePageCfg->JigsawCfgs[index]; !_tilePageCfg->CheckJigsawCfgValid(jigsaw)) {
            RemoveWholeJigsaw(jigsaw);
        }
    }
    UpdateJigsawIndex();
}

void LevelPageLayer::UpdateJigsawIndex() {
    for (const auto& [key, node] : _tilePageLayer->JigsawNodes()) {
        // Only the entry filed under the jigsaw's own key is used; entries for its other cells are
        // passed over.
        if (!node || node->Jigsaw->Key() != key) {
            continue;
        }
        const TilePos anchor = TilePos::FromKey(key);
        if (const JigsawCfg* jigsaw = _tilePageCfg->GetJigsawCfg(anchor.Row, anchor.Col)) {
            node->Jigsaw->Index = jigsaw->Index;
            node->UpdateIndex();
        }
    }
}

// The curtain is fully described and checked before any other is removed, so a refusal changes
// nothing. A drag from (3,3) to (3,5) is one row by three columns and ends at the size alert.
void LevelPageLayer::AddCurtain(TilePos startPos, TilePos endPos, ElementColor selectedColor) {
    const TileRange area = TileRange::Bounding({startPos, endPos});
    if (area.RowCount() < 2 || area.ColCount() < 2) {
        ShowError("窗帘最小2X2!");
        return;
    }
    CurtainCfg curtain;
    curtain.Pos = area.First;
    curtain.Width = area.ColCount();
    curtain.Height = area.RowCount();
    curtain.Collects = Goal::GetGoalByColor(selectedColor);
    std::vector<const CurtainCfg*> enclosed;
    // The check also fills the list of curtains that the new one would replace, which is read only
    // when it succeeds.
    if (!_tilePageCfg->CheckCurtainCfgValid(curtain, enclosed)) {
        return;
    }
    // Removing one moves the others in memory: find them again by their cells.
    std::vector<TilePos> enclosedAt;
    enclosedAt.reserve(enclosed.size());
    for (const CurtainCfg* other : enclosed) {
        enclosedAt.push_back(other->Pos);
    }
    for (const TilePos cell : enclosedAt) {
        RemoveCurtain(cell);
    }
    _tilePageCfg->AddCurtainCfg(curtain, curtain.Collects);
    _tilePageLayer->UpdateCurtainNode(_tilePageCfg->CurtainCfgs.back());
}

// Unlike jigsaws, curtains keep their place in the vector and only trade numbers, among those with
// the same Collects. With Index 2, the curtain at 1 gets 2 and this one gets 1, in both the model
// and the nodes.
void LevelPageLayer::SetCurtainPriority(TilePos cell) {
    const auto found = std::ranges::find_if(_tilePageCfg->CurtainCfgs,
                                            [cell](const CurtainCfg& curtain) { return curtain.WithIn(cell); });
    if (found == _tilePageCfg->CurtainCfgs.end() || found->Index <= 0) {
        return;
    }
    const int index = found->Index;
    const auto before = std::ranges::find_if(_tilePageCfg->CurtainCfgs, [&](const CurtainCfg& curtain) {
        return curtain.Collects == found->Collects && curtain.Index == index - 1;
    });
    if (before != _tilePageCfg->CurtainCfgs.end()) {
        before->Index = index;
        UpdateCurtainIndex(before->Key(), index);
    }
    found->Index = index - 1;
    UpdateCurtainIndex(found->Key(), index - 1);
}

// Sets the number on the node's curtain before the label is refreshed; a key without a node is
// ignored.
void LevelPageLayer::UpdateCurtainIndex(int key, int index) {
    if (const Ref<EditCurtainNode> node = GetCurtainNode(key)) {
        node->Curtain->Index = index;
        node->UpdateIndex();
    }
}

Ref<EditCurtainNode> LevelPageLayer::GetCurtainNode(int key) const {
    const auto found = _tilePageLayer->CurtainNodes().find(key);
    return found == _tilePageLayer->CurtainNodes().end() ? nullptr : found->second;
}

void LevelPageLayer::RemoveCurtain(TilePos cell) {
    const CurtainCfg* curtain = _tilePageCfg->GetCurtainCfg(cell.Row, cell.Col);
    if (!curtain) {
        return;
    }
    // Copied out because both priority calls need them, and the pointer must not be read once
    // RemoveCurtainCfg has taken the curtain away.
    const GoalType collects = curtain->Collects;
    const int index = curtain->Index;
    _tilePageLayer->RemoveCurtain(*curtain);
    _tilePageLayer->RemoveCurtainPriority(collects, index);
    _tilePageCfg->RemoveCurtainCfg(curtain);
    _tilePageCfg->RemoveCurtainPriority(collects, index);
}

}  // namespace LevelEditor
