/*
 * Manages what a page has beyond its plain tiles and elements: spawn rules, target points, belts,
 * scarves, jigsaw areas and curtains. Lookups hand out pointers to entries, and the removers for
 * belts, scarves, areas and curtains match by that address and not by content, so use a pointer
 * before its list changes. Tiles and elements name spawn rules and target points by ID, so
 * deleting one also resets those references. Areas and curtains carry an index that has to stay
 * without gaps, curtains separately for each goal.
 */
#include "tools/editor/model/EditTilePageCfg.h"
#include "framework/runtime/ZDEventCenter.h"
#include "tools/editor/model/EditAlert.h"

namespace LevelEditor {

std::shared_ptr<EditTileGeneratorCfg> EditTilePageCfg::GetEditTileGeneratorCfg(int generatorID) const {
    const auto found = _generators.find(generatorID);
    return found == _generators.end() ? nullptr : found->second;
}

std::shared_ptr<EditTileGeneratorCfg> EditTilePageCfg::CreateTileGeneratorCfg(
    int generatorID, const std::vector<ElementColor>& elementColors) {
    // The limit is tested before the ID is looked at, so a full page refuses even an ID it has.
    // Below the limit, an existing rule with this ID is replaced, and whoever still holds the old
    // pointer edits a rule the page no longer uses.
    if (std::ssize(_generators) >= kMostGenerators) {
        ShowError("最多只能创建11个入口规则!");
        return nullptr;
    }
    return _generators[generatorID] = std::make_shared<EditTileGeneratorCfg>(generatorID, elementColors);
}

void EditTilePageCfg::DeleteTileGeneratorCfg(int generatorID) {
    // The default rule has to stay, because the entry tiles of a deleted rule fall back on it
    // below.
    if (generatorID == LevelConstant::DefaultTileGeneratorID) {
        return;
    }
    _generators.erase(generatorID);
    for (const auto& [key, tile] : _tiles) {
        if (tile->Type == TileType::Enter && tile->TileGeneratorID == generatorID) {
            tile->SetTileGeneratorID(LevelConstant::DefaultTileGeneratorID);
        }
    }
}

void EditTilePageCfg::UpdateTileGeneratorCfgs(const std::vector<ElementColor>& elementColors) {
    for (const auto& [id, generator] : _generators) {
        generator->UpdateInitialElementColor(elementColors);
    }
}

// Takes the lowest free ID. With 0, 1 and 3 in use, `past` is 4 and the search stops at 2; with 0,
// 1 and 2 it stops at 3. As long as each key equals its list's ID, `past` itself is free, so the
// search ends there at the latest. No lists at all gives 0.
TargetPointCfg& EditTilePageCfg::CreateTargetPoints(TargetPointCfgs& lists) {
    int past = 0;
    for (const auto& [id, list] : lists) {
        past = std::max(past, list.ID + 1);
    }
    int fresh = 0;
    while (fresh <= past && lists.contains(fresh)) {
        ++fresh;
    }
    if (fresh > past) {
        fresh = 0;
    }
    return lists.insert_or_assign(fresh, TargetPointCfg(fresh)).first->second;
}

// The copy gets an ID of its own; elements that use the original go on using it.
TargetPointCfg& EditTilePageCfg::CopyCrystalBallTargetPointCfg(const TargetPointCfg& targetPointCfg) {
    const std::vector<TilePos>& cells = targetPointCfg.TargetPoints();
    TargetPointCfg& copy = CreateTargetPoints(CrystalBallTargetPointCfgs);
    for (const TilePos cell : cells) {
        copy.AddPoint(cell);
    }
    return copy;
}

TargetPointCfg& EditTilePageCfg::CopyPinataTargetPointCfg(const TargetPointCfg& targetPointCfg) {
    const std::vector<TilePos>& cells = targetPointCfg.TargetPoints();
    TargetPointCfg& copy = CreateTargetPoints(PinataTargetPointCfgs);
    for (const TilePos cell : cells) {
        copy.AddPoint(cell);
    }
    return copy;
}

// Elements are detached before the list goes, since the freed ID may be given to the next new
// list, which they would then silently follow. `user` limits this to one element type, because
// crystal ball and pinata lists are numbered separately and the same ID can exist in both.
void EditTilePageCfg::DeleteTargetPoints(TargetPointCfgs& lists, int id, ElementType user) {
    if (!lists.contains(id)) {
        return;
    }
    for (const TilePos cell : TileRange::Block({}, kDefaultCols, kDefaultRows)) {
        const auto element = GetEditElementCfg(cell.Key());
        if (element && element->Type == user && element->TargetPointCfgID == id) {
            element->SetTargetPointCfgID(-1);
        }
    }
    lists.erase(id);
}

TargetPointCfg& EditTilePageCfg::CreateJuicerTargetPointCfg(int cfgID) {
    // An ID already in use gets a fresh, empty list in place of its old points.
    return JuicerTargetPointCfgs.insert_or_assign(cfgID, TargetPointCfg(cfgID)).first->second;
}

void EditTilePageCfg::AddConveyorCfg(std::shared_ptr<EditConveyorCfg> conveyorCfg) {
    if (conveyorCfg) {
        _conveyors.push_back(std::move(conveyorCfg));
    }
}

void EditTilePageCfg::RemoveConveyorCfg(const ConveyorCfg* conveyorCfg) {
    std::erase_if(_conveyors, [=](const auto& belt) { return belt.get() == conveyorCfg; });
}

const EditConveyorCfg* EditTilePageCfg::GetEditConveyor(TilePos tilePos) const {
    const auto found = std::ranges::find_if(_conveyors, [=](const auto& belt) { return belt->Contains(tilePos); });
    return found == _conveyors.end() ? nullptr : found->get();
}

void EditTilePageCfg::RemoveScarfCfg(const ScarfCfg* scarfCfg) {
    std::erase_if(ScarfCfgs, [=](const ScarfCfg& scarf) { return &scarf == scarfCfg; });
}

bool EditTilePageCfg::IsScarf(int row, int col) const {
    return std::ranges::any_of(
        ScarfCfgs, [=](const ScarfCfg& scarf) { return std::ranges::count(scarf.TilePoints, TilePos{row, col}); });
}

void EditTilePageCfg::AddJigsawCfg(JigsawCfg jigsawCfg) {
    jigsawCfg.Index = static_cast<int>(JigsawCfgs.size());
    JigsawCfgs.push_back(std::move(jigsawCfg));
}

void EditTilePageCfg::RemoveJigsawCfg(const JigsawCfg* jigsawCfg) {
    std::erase_if(JigsawCfgs, [=](const JigsawCfg& area) { return &area == jigsawCfg; });
    // An area's index is its position in the list. After removing the middle one of 0, 1 and 2,
    // the old 2 must become 1, or the next area added would also get 2.
    for (size_t index = 0; index < JigsawCfgs.size(); ++index) {
        JigsawCfgs[index].Index = static_cast<int>(index);
    }
}

const JigsawCfg* EditTilePageCfg::GetJigsawCfg(int row, int col) const {
    const auto found =
        std::ranges::find_if(JigsawCfgs, [=](const JigsawCfg& area) { return area.IsJigsaw({row, col}); });
    return found == JigsawCfgs.end() ? nullptr : &*found;
}

int EditTilePageCfg::GetTotalJigsawPieces() const {
    int pieces = 0;
    for (const JigsawCfg& area : JigsawCfgs) {
        pieces += static_cast<int>(area.TilePoints().size());
    }
    return pieces;
}

int EditTilePageCfg::GetElementJigsawPieces() const {
    if (JigsawCfgs.empty()) {
        return 0;
    }
    // A piece that already lies in the last area has nowhere to fly.
    const auto& last = JigsawCfgs.back().TilePoints();
    const auto isPiece = [this](TilePos cell) {
        const auto element = GetEditElementCfg(cell.Key());
        return element && element->Type == ElementType::Jigsaw;
    };
    // With five pieces on the page, two of them in the last area, the answer is 3.
    return GetElementCount(ElementType::Jigsaw) - static_cast<int>(std::ranges::count_if(last, isPiece));
}

int EditTilePageCfg::GetCreateJigsawPieces() const {
    const TilePageCfg page = Committed();
    return page.GetGeneratorElementLimitCount(ElementType::Jigsaw) + page.GetInitialElementCount(ElementType::Jigsaw);
}

void EditTilePageCfg::AddCurtainCfg(CurtainCfg curtainCfg, GoalType goalType) {
    // The index counts only curtains of the same goal: with two of them present, the third gets 2.
    // The count goes by `Collects`, which is not set here, so it must already equal `goalType` in
    // the curtain passed in.
    curtainCfg.Index = GetCurtainCount(goalType);
    CurtainCfgs.push_back(curtainCfg);
}

int EditTilePageCfg::GetCurtainCount(GoalType goalType) const {
    return static_cast<int>(std::ranges::count(CurtainCfgs, goalType, &CurtainCfg::Collects));
}

const CurtainCfg* EditTilePageCfg::GetCurtainCfg(int row, int col) const {
    const auto found =
        std::ranges::find_if(CurtainCfgs, [=](const CurtainCfg& curtain) { return curtain.WithIn({row, col}); });
    return found == CurtainCfgs.end() ? nullptr : &*found;
}

const CurtainCfg* EditTilePageCfg::GetCurtainCfg(GoalType goalType, int index) const {
    const auto found = std::ranges::find_if(
        CurtainCfgs, [=](const CurtainCfg& curtain) { return curtain.Index == index && curtain.Collects == goalType; });
    return found == CurtainCfgs.end() ? nullptr : &*found;
}

// Leaves the other indexes as they are; `RemoveCurtainPriority` closes the gap. Note the curtain's
// goal and index before calling this, since the pointer is of no use afterwards.
void EditTilePageCfg::RemoveCurtainCfg(const CurtainCfg* curtainCfg) {
    std::erase_if(CurtainCfgs, [=](const CurtainCfg& curtain) { return &curtain == curtainCfg; });
}

// Moves the later curtains of the goal down by one: after 1 is removed from 0, 1 and 2, the 2
// becomes 1. Without this step, the next curtain added would be given 2 as well, because two are
// left.
void EditTilePageCfg::RemoveCurtainPriority(GoalType rmGoalType, int rmIndex) {
    for (CurtainCfg& curtain : CurtainCfgs) {
        if (curtain.Collects == rmGoalType && curtain.Index > rmIndex) {
            --curtain.Index;
        }
    }
}

bool EditTilePageCfg::RemoveSlotRule(int id) {
    if (!TilePageCfg::RemoveSlotRule(id)) {
        return false;
    }
    // Posted only once the rule is really gone. The ID travels as an `int` inside `std::any`, so a
    // listener has to cast it to exactly that type.
    Zendal3D::ZDEventCenter::Instance().PostEvent(kRemoveSlotMachineRule, std::any(id), 0);
    return true;
}

void EditTilePageCfg::Reset() {
    ClearTileGenerators();
    CrystalBallTargetPointCfgs.clear();
    PinataTargetPointCfgs.clear();
    JuicerTargetPointCfgs.clear();
    _conveyors.clear();
    ScarfCfgs.clear();
    JigsawCfgs.clear();
    CurtainCfgs.clear();
    ShelfLinkedCfg.Clear();
    ElectricCurrents.Clear();
    // `Block` takes the width first, so columns come before rows here. Each cell gets a new tile,
    // and its old element is removed before a new one is set.
    for (const TilePos cell : TileRange::Block({}, kDefaultCols, kDefaultRows)) {
        CreateNewTile(cell, cell.Row == 0 ? TileType::Enter : TileType::Normal);
        RemoveEditElementCfg(cell.Key());
        SetEditElementCfg(std::make_shared<EditElementCfg>(cell.Row, cell.Col));
    }
}

}  // namespace LevelEditor
