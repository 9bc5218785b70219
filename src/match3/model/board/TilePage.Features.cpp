/*
 * Keeps the page's records of special element counts, scarves, jigsaws, curtains, shelves and
 * tesla machines. Scarves, jigsaws and curtains are each held twice, in a list and in a map from
 * cell to owner, and their Set and Remove methods change both, so neither should be changed alone.
 * Curtains and tesla machines also collect goals, and the searches here pick the one whose turn it
 * is. The jigsaw numbers depend on the elements that lie on the page at the moment of the call.
 */
#include "match3/model/board/TilePage.h"

#include "match3/model/elements/MachineElements.h"

namespace Game {
namespace {

// The last parameter is kept out of template deduction; without that, a call that passes nullptr
// to clear the cells would not compile.
template <class Feature, class Cells>
void Fill(CellMap<std::shared_ptr<Feature>>& map, const Cells& cells,
          const std::type_identity_t<std::shared_ptr<Feature>>& with) {
    for (const TilePos cell : cells) {
        map.Set(cell, with);
    }
}

}  // namespace

SpecialElementType TilePage::GetSpecialElementType(const ElementData& element) {
    using S = SpecialElementType;
    const bool isUpright = element.Direction == TileDirection::Up || element.Direction == TileDirection::Down;
    switch (element.Type) {
        // The first special kinds are numbered like the effects.
        case ElementType::Effect: return static_cast<S>(element.Effect);
        case ElementType::RingBox_1: return S::RingBox;
        case ElementType::Bear: return S::Bear;
        // Flowers are filed under Flower_0, the key under which
        // TileGenerator::GetSpecialElementCount looks them all up.
        case ElementType::Flower: return S::Flower_0;
        case ElementType::CarpetRoll: return isUpright ? S::CarpetRollCol : S::CarpetRollRow;
        case ElementType::Pinata: return S::Pinata;
        case ElementType::Jigsaw: return S::Jigsaw;
        case ElementType::Octopus: return S::Octopus;
        case ElementType::Walnut: return S::Walnut;
        case ElementType::TeslaBall: return S::TeslaBall;
        default: return S::None;
    }
}

void TilePage::AddSpecialElement(const ElementData& element) {
    // An iced piece can count twice: once as IceLock and once more for the kind of the piece
    // itself.
    if (element.Lock == LockType::Ice && element.IsLocked()) {
        AddSpecialElement(SpecialElementType::IceLock);
    }
    AddSpecialElement(GetSpecialElementType(element));
}

void TilePage::AddSpecialElement(SpecialElementType kind) {
    if (kind != SpecialElementType::None) {
        ++_specialElementCounts[kind];
    }
}

void TilePage::RemvoeSpecialElement(SpecialElementType kind) {
    if (const auto found = _specialElementCounts.find(kind); found != _specialElementCounts.end()) {
        // Stops at zero, so one removal too many cannot leave a negative count that would swallow
        // later additions.
        found->second = std::max(0, found->second - 1);
    }
}

void TilePage::SetScarfData(std::shared_ptr<ScarfData> scarf) {
    // The cells are filled before the move, which leaves the parameter empty.
    Fill(_scarfCells, scarf->TilePoints, scarf);
    _scarfDatas.push_back(std::move(scarf));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the caller may pass the entry that this clears.
void TilePage::RemoveScarfData(std::shared_ptr<ScarfData> scarf) {
    Fill(_scarfCells, scarf->TilePoints, nullptr);
    std::erase(_scarfDatas, scarf);
}

void TilePage::SetJigsawData(std::shared_ptr<JigsawData> jigsaw) {
    Fill(_jigsawCells, jigsaw->TilePoints(), jigsaw);
    _jigsawDatas.push_back(std::move(jigsaw));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the caller may pass the entry that this clears.
void TilePage::RemoveJigsawData(std::shared_ptr<JigsawData> jigsaw) {
    Fill(_jigsawCells, jigsaw->TilePoints(), nullptr);
    std::erase(_jigsawDatas, jigsaw);
}

// Adds up the targets of all the jigsaws and takes off the pieces already lying under each but the
// last, with the first jigsaw's targets as the least result. Two jigsaws of 4 targets with 3
// pieces under the first need 4 - 3 + 4 = 5; with 6 pieces under it the sum would be 2 and is
// raised to 4.
void TilePage::UpdateNeededJigsawPieces() {
    NeededJigsawPieces = 0;
    if (_jigsawDatas.empty()) {
        return;
    }
    for (const auto& jigsaw : _jigsawDatas) {
        NeededJigsawPieces += static_cast<int>(jigsaw->TargetTilePoints.size());
        if (jigsaw != _jigsawDatas.back()) {
            NeededJigsawPieces -= CountJigsawElements(*jigsaw);
        }
    }
    NeededJigsawPieces = std::max(NeededJigsawPieces, static_cast<int>(_jigsawDatas.front()->TargetTilePoints.size()));
}

int TilePage::CountJigsawElements(const JigsawData& jigsaw) const {
    return static_cast<int>(std::ranges::count_if(jigsaw.TilePoints(), [this](TilePos cell) {
        return GetElementAt(cell) && GetElementAt(cell)->Type == ElementType::Jigsaw;
    }));
}

void TilePage::SetCurtainData(std::shared_ptr<CurtainData> curtain) {
    Fill(_curtainCells, curtain->Area(), curtain);
    _curtainDatas.push_back(std::move(curtain));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the caller may pass the entry that this clears.
void TilePage::RemoveCurtainData(std::shared_ptr<CurtainData> curtain) {
    Fill(_curtainCells, curtain->Area(), nullptr);
    std::erase(_curtainDatas, curtain);
}

std::shared_ptr<CurtainData> TilePage::FindCollecter(GoalType goal) const {
    std::shared_ptr<CurtainData> first;
    for (const auto& curtain : _curtainDatas) {
        // The lowest Index wins among the unfinished curtains for this goal; on a tie the one set
        // earlier stays.
        if (curtain->Collects == goal && !curtain->Item.IsCompleted() && (!first || curtain->Index < first->Index)) {
            first = curtain;
        }
    }
    return first;
}

// Takes one off the count of the curtain whose turn it is and returns that curtain, or null when
// none wants the colour. Once this completes a curtain, the next call passes on to the one after
// it.
std::shared_ptr<CurtainData> TilePage::ElementCollectGoal(ElementColor color) {
    const auto curtain = FindCollecter(Goal::GetGoalByColor(color));
    if (curtain) {
        curtain->Item.Collect(1);
    }
    return curtain;
}

// The pointer leads into the shelf list, so it must not be used after ClearShelfPlate, which may
// erase that shelf.
const ShelfData* TilePage::FindShelf(TilePos cell) const {
    const auto found = std::ranges::find_if(_shelfList, [=](const ShelfData& shelf) { return shelf.HasPlate(cell); });
    return found == _shelfList.end() ? nullptr : &*found;
}

// Returns true only when the plate was the last of its shelf. False can mean that no plate stood
// there or that others remain.
bool TilePage::ClearShelfPlate(TilePos cell) {
    for (auto shelf = _shelfList.begin(); shelf != _shelfList.end(); ++shelf) {
        if (shelf->ClearPlate(cell)) {
            // Read before the erase, which destroys the shelf and ends the use of the iterator;
            // hence also the return straight after.
            const bool wasLast = shelf->IsAllClear();
            if (wasLast) {
                _shelfList.erase(shelf);
            }
            return wasLast;
        }
    }
    return false;
}

const LinkedPoints* TilePage::GetShelfLinkedPoints(TilePos cell) const {
    return _tilePageCfg->ShelfLinkedCfg.GetLinkedPoints(cell);
}

int TilePage::GetShelfPlateCount(TilePos cell) const {
    const ShelfData* shelf = FindShelf(cell);
    return shelf ? shelf->Count() : 0;
}

bool TilePage::IsSameLastOneCol(TilePos cell, int col) const {
    const ShelfData* shelf = FindShelf(cell);
    return shelf && shelf->IsSameLastOneCol(col);
}

std::shared_ptr<ElementTeslaMachine> TilePage::GetTeslaMachineUnCompleted() const {
    // InitElements sorts the list by Priority, so the first unfinished machine is the one with the
    // lowest value.
    const auto found = std::ranges::find(_teslaMachineList, false, &ElementTeslaMachine::IsGoalCollected);
    return found == _teslaMachineList.end() ? nullptr : *found;
}

}  // namespace Game
