#pragma once

#include <memory>

#include "match3/model/levelfile/ElementCfg.h"

namespace LevelEditor {

using namespace Game;

/// The order number of an element among the page's elements of its kind.
class IEditElementPriority {
public:
    virtual ~IEditElementPriority() = default;
    virtual int GetPriority() const = 0;
    virtual void SetPriority(int priority) = 0;
};

/// The number that the game reads as an element's goal.
class IEditElementInputNum {
public:
    virtual ~IEditElementInputNum() = default;
    virtual int GetInputNum() const = 0;
    virtual void SetInputNum(int num) = 0;
};

/// An element of a page as the editor changes it. Everything it holds is the level file's, so a page writes it as it
/// would any element.
class EditElementCfg : public ElementCfg {
public:
    EditElementCfg(int row, int col) : ElementCfg(TilePos{row, col}) {}
    explicit EditElementCfg(const ElementCfg& elementCfg) : ElementCfg(elementCfg) {}
    virtual ~EditElementCfg() = default;

    /// The element that a page holds at a cell of a level file, in the editable form that its kind takes.
    static std::shared_ptr<EditElementCfg> MakeEditable(const ElementCfg& elementCfg);

    /// The cells it covers: its block column by column, each from the top down, or a line from its start.
    virtual std::vector<TilePos> Points() const { return Area().ByColumn(); }
    std::vector<int> Keys() const;

    void SetWidth(int width) { Width = width; }
    void SetHeight(int height) { Height = height; }
    void SetElementType(ElementType type) { Type = type; }
    void SetElementColor(ElementColor color) { Color = color; }
    void SetEffectType(EffectType type) { Effect = type; }
    void SetElementLevel(int level) { Level = level; }
    void SetElementDirection(TileDirection direction) { Direction = direction; }
    void SetHideType(HideType hideType) { Hide = hideType; }
    void SetTargetPointCfgID(int targetPointCfgID) { TargetPointCfgID = targetPointCfgID; }
    void SetCapacity(int capacity) { Capacity = capacity; }
    /// Both `None` take the lock off; a lock that the kind cannot wear changes nothing.
    void SetLock(LockType lockType, int lockLevel);
    bool IsLockable(LockType lockType) const;
    /// Kinds that nothing moves or clears for good: a carpet never reaches under them.
    bool IsPermanentAndImmovable() const;
};

/// A candy bar or column: an element laid along a straight line of cells from its start.
class EditLineElementCfg : public EditElementCfg {
public:
    TilePos StartPos;
    int Length = 0;
    /// Empty until the line is laid out.
    std::vector<TilePos> TilePoints;

    EditLineElementCfg(int row, int col) : EditElementCfg(row, col) {}
    /// Lays the line out again from the element's direction and size.
    explicit EditLineElementCfg(const ElementCfg& elementCfg);

    std::vector<TilePos> Points() const override { return TilePoints; }
    /// Runs the line from one cell to another in their row, or else in the start's column towards the end's row.
    /// A line of one cell keeps the cells it had.
    void SetStartEndPos(TilePos startPos, TilePos endPos);

private:
    static std::vector<TilePos> Line(TilePos start, TileDirection direction, int length);
};

/// A Tesla machine, which keeps its order number and goal number in the element's parameters.
class EditGoalElementCfg : public EditElementCfg, public IEditElementPriority, public IEditElementInputNum {
public:
    static constexpr int kDefaultInputNum = 3;

    EditGoalElementCfg(int row, int col);
    explicit EditGoalElementCfg(const ElementCfg& elementCfg);

    int GetPriority() const override;
    void SetPriority(int priority) override;
    int GetInputNum() const override;
    void SetInputNum(int num) override;

private:
    void FillParams();
};

}  // namespace LevelEditor
