/*
 * Keeps the current lines of a page as chains of cells and edits them at their ends.
 * ElectricCurrentCfg passes a question or an edit to its lines in list order, and an edit stops at
 * the first line that accepts it. Each line is stored as one text of row and column numbers.
 */
#include "match3/model/levelfile/features/ElectricCurrentCfg.h"

#include <algorithm>

#include "match3/model/levelfile/CfgText.h"

namespace Game {

UShapeList UShapeList::Parse(std::string_view text) {
    // Cuts the trailing commas, one of which CreateCfgString writes, before the numbers are split.
    const std::vector<int> numbers = CfgText::Ints(text.substr(0, text.find_last_not_of(',') + 1));
    UShapeList line;
    // Takes the numbers in pairs; with an odd count the last one is left out.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        if (const TilePos cell{numbers[i], numbers[i + 1]}; cell.IsValid()) {
            line.AddTilePoint(cell);
        } else {
            CfgText::ReportDropped("cell", cell.ToString());
        }
    }
    return line;
}

std::string UShapeList::CreateCfgString() const {
    if (TilePoints.empty()) {
        return "";
    }
    // Turns a copy round, so that writing does not change which end is the head.
    std::vector<TilePos> cells = TilePoints;
    if (Tail() < Head()) {
        std::ranges::reverse(cells);
    }
    return CfgText::JoinCells(cells, ',') + ',';
}

std::string UShapeList::ToString() const {
    std::string text;
    for (const TilePos cell : TilePoints) {
        text += cell.ToString() + ' ';
    }
    return text;
}

bool UShapeList::Contains(TilePos cell) const {
    return std::ranges::find(TilePoints, cell) != TilePoints.end();
}

bool UShapeList::IsConnected(TilePos first, TilePos second) const {
    const auto at = std::ranges::find(TilePoints, first);
    if (at == TilePoints.end()) {
        return false;
    }
    // Neighbours in the chain count, not on the board, and the order of the two cells does not
    // matter. The end checks keep the look to either side within the list.
    return (at != TilePoints.begin() && at[-1] == second) || (at + 1 != TilePoints.end() && at[1] == second);
}

bool UShapeList::AddRangeTilePoints(std::vector<TilePos> path) {
    // A path needs a cell beyond the joining one, and one that returns to its start is refused.
    if (path.size() < 2 || path.front() == path.back()) {
        return false;
    }
    // Turns the path so that it begins at the joining cell. If neither of its ends is an end of
    // the chain, the second check refuses it.
    if (!IsHead(path.front())) {
        std::ranges::reverse(path);
    }
    if (!IsHead(path.front())) {
        return false;
    }
    if (path.front() == Head()) {
        // The joining cell is already in the chain and is skipped. Chain (0,0), (0,1) with path
        // (0,0), (1,0), (2,0) becomes (2,0), (1,0), (0,0), (0,1). A chain of one cell also grows
        // here, as its head is its tail.
        TilePoints.insert(TilePoints.begin(), path.rbegin(), path.rend() - 1);
    } else {
        TilePoints.insert(TilePoints.end(), path.begin() + 1, path.end());
    }
    return true;
}

bool UShapeList::RemoveHead(TilePos cell) {
    if (!IsHead(cell)) {
        return false;
    }
    // Taking the last cell leaves an empty chain, which stays in the page's list and is written as
    // an empty text.
    TilePoints.erase(cell == Head() ? TilePoints.begin() : TilePoints.end() - 1);
    return true;
}

void ElectricCurrentCfg::Parse(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& text : texts) {
        UShapeLists.push_back(UShapeList::Parse(text));
    }
}

std::vector<std::string> ElectricCurrentCfg::GetArrayList() const {
    std::vector<std::string> texts;
    texts.reserve(UShapeLists.size());
    for (const UShapeList& line : UShapeLists) {
        texts.push_back(line.CreateCfgString());
    }
    return texts;
}

// Finds the first line that holds the cell. The pointer leads into UShapeLists, so do not keep it
// after lines are added or removed.
const UShapeList* ElectricCurrentCfg::GetUShapeList(TilePos cell) const {
    const auto found = std::ranges::find_if(UShapeLists, [=](const auto& line) { return line.Contains(cell); });
    return found == UShapeLists.end() ? nullptr : &*found;
}

bool ElectricCurrentCfg::IsHead(TilePos cell) const {
    return std::ranges::any_of(UShapeLists, [=](const auto& line) { return line.IsHead(cell); });
}

bool ElectricCurrentCfg::IsContainsNoHead(TilePos cell) const {
    const UShapeList* line = GetUShapeList(cell);
    // Judges by the first line that holds the cell, whereas IsHead asks all of them; where lines
    // cross, both can answer true.
    return line && !line->IsHead(cell);
}

bool ElectricCurrentCfg::IsConnected(TilePos first, TilePos second) const {
    return std::ranges::any_of(UShapeLists, [=](const auto& line) { return line.IsConnected(first, second); });
}

// A path that fits no line is dropped; a new line is started with AddUShapeList.
void ElectricCurrentCfg::AddRangeUShapeList(const std::vector<TilePos>& path) {
    for (UShapeList& line : UShapeLists) {
        if (line.AddRangeTilePoints(path)) {
            return;
        }
    }
}

void ElectricCurrentCfg::RemoveHead(TilePos cell) {
    for (UShapeList& line : UShapeLists) {
        if (line.RemoveHead(cell)) {
            return;
        }
    }
}

std::optional<UShapeList> ElectricCurrentCfg::RemoveUShapeList(TilePos cell) {
    const UShapeList* line = GetUShapeList(cell);
    if (!line) {
        return std::nullopt;
    }
    // Copied before the erase, which ends the life of the element that the pointer refers to.
    UShapeList removed = *line;
    UShapeLists.erase(UShapeLists.begin() + (line - UShapeLists.data()));
    return removed;
}

}  // namespace Game
