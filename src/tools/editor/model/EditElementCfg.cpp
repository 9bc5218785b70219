/*
 * Gives level file elements their editable form and keeps the data derived from them in step.
 * `MakeEditable` picks the class by the element's type, and the constructor of that class then
 * completes the copy: a line lays out its cells, and a goal element fills in missing parameters.
 * Later edits go through the setters, which write the inherited level file fields directly, so no
 * conversion back is needed.
 */
#include "tools/editor/model/EditElementCfg.h"

namespace LevelEditor {
namespace {

using E = ElementType;

// Kinds that refuse both ropes in `IsLockable`; a kind left off this list can be roped.
constexpr E kRopeless[] = {E::Box,        E::Speaker,   E::Refrigerator, E::CrystalBall, E::Statue,
                           E::ColoredBox, E::FireTruck, E::CatHouse,     E::Chocolate,   E::Juicer,
                           E::Candle,     E::Bush,      E::RecordBox};
constexpr E kPermanent[] = {E::Speaker, E::CrystalBall, E::FireTruck, E::RecordBox};

bool IsOneOf(E type, std::span<const E> kinds) {
    return std::ranges::find(kinds, type) != kinds.end();
}

}  // namespace

// The class is chosen once, from the type at this moment. `SetElementType` later changes only the
// field, not the class of the object.
std::shared_ptr<EditElementCfg> EditElementCfg::MakeEditable(const ElementCfg& elementCfg) {
    switch (elementCfg.Type) {
        case E::CandyBar:
        case E::Column: return std::make_shared<EditLineElementCfg>(elementCfg);
        case E::TeslaMachine: return std::make_shared<EditGoalElementCfg>(elementCfg);
        default: return std::make_shared<EditElementCfg>(elementCfg);
    }
}

std::vector<int> EditElementCfg::Keys() const {
    std::vector<int> keys;
    for (const TilePos cell : Points()) {
        keys.push_back(cell.Key());
    }
    return keys;
}

// One `None` is enough to clear both fields, so type and strength go together. A refused lock
// leaves the previous one on.
void EditElementCfg::SetLock(LockType lockType, int lockLevel) {
    if (lockType == LockType::None || lockLevel == LockLevel::None) {
        Lock = LockType::None;
        LockStrength = LockLevel::None;
    } else if (IsLockable(lockType)) {
        Lock = lockType;
        LockStrength = lockLevel;
    }
}

// Judged by the element's current type. Ice goes on two kinds only, ropes on those outside
// `kRopeless`, and other locks on any kind.
bool EditElementCfg::IsLockable(LockType lockType) const {
    switch (lockType) {
        case LockType::Rope_1:
        case LockType::Rope_2: return !IsOneOf(Type, kRopeless);
        case LockType::Ice: return Type == E::Normal || Type == E::Effect;
        default: return true;
    }
}

bool EditElementCfg::IsPermanentAndImmovable() const {
    return IsOneOf(Type, kPermanent);
}

EditLineElementCfg::EditLineElementCfg(const ElementCfg& elementCfg) : EditElementCfg(elementCfg) {
    // Height holds for vertical lines and is replaced by the width for horizontal ones: `Right`
    // with width 3 gives three cells from `Pos`. Without a direction, `TilePoints` stays empty.
    Length = Height;
    if (Direction == TileDirection::None) {
        return;
    }
    if (Direction == TileDirection::Right || Direction == TileDirection::Left) {
        Length = Width;
    }
    StartPos = Pos;
    TilePoints = Line(StartPos, Direction, Length);
}

void EditLineElementCfg::SetStartEndPos(TilePos startPos, TilePos endPos) {
    StartPos = startPos;
    int length = 0;
    if (startPos.Row == endPos.Row) {
        Direction = endPos.Col < startPos.Col ? TileDirection::Left : TileDirection::Right;
        // The 1 counts both ends: columns 5 to 3 give `Left` and 2 + 1 = 3 cells.
        length = std::abs(startPos.Col - endPos.Col) + 1;
        Width = length;
    } else {
        Direction = endPos.Row < startPos.Row ? TileDirection::Up : TileDirection::Down;
        length = std::abs(startPos.Row - endPos.Row) + 1;
        Height = length;
    }
    if (length >= 2) {
        Length = length;
        TilePoints = Line(startPos, Direction, length);
    }
}

// A length of zero or less gives no cells; the signed `ssize` keeps that comparison right for
// negative lengths.
std::vector<TilePos> EditLineElementCfg::Line(TilePos start, TileDirection direction, int length) {
    std::vector<TilePos> cells;
    for (TilePos cell = start; std::ssize(cells) < length; cell = cell.Step(direction)) {
        cells.push_back(cell);
    }
    return cells;
}

EditGoalElementCfg::EditGoalElementCfg(int row, int col) : EditElementCfg(row, col) {
    FillParams();
}

EditGoalElementCfg::EditGoalElementCfg(const ElementCfg& elementCfg) : EditElementCfg(elementCfg) {
    FillParams();
}

// Index 0 is the order number and index 1 the goal number. Only an empty array is filled, so
// parameters from the level file are kept, even a single one; the accessors therefore check the
// size.
void EditGoalElementCfg::FillParams() {
    if (ParamArray.empty()) {
        ParamArray = {0, kDefaultInputNum};
    }
}

int EditGoalElementCfg::GetPriority() const {
    return ParamArray.empty() ? 0 : ParamArray[0];
}

void EditGoalElementCfg::SetPriority(int priority) {
    if (!ParamArray.empty()) {
        ParamArray[0] = priority;
    }
}

int EditGoalElementCfg::GetInputNum() const {
    return ParamArray.size() < 2 ? 0 : ParamArray[1];
}

void EditGoalElementCfg::SetInputNum(int num) {
    if (ParamArray.size() >= 2) {
        ParamArray[1] = num;
    }
}

}  // namespace LevelEditor
