/*
 * Keeps a level in editable form and writes the edits back into the inherited level file fields
 * when it is serialised. Construction wraps what `LevelCfg` loaded: pages are shared between
 * `_pages` and `TilePages`, while goals and tutorial become separate copies. The counters add up
 * the pages, and `UpdateLevelGoals` turns those sums into goal counts through `DerivedCount`.
 * `Commit` has to run before the base class writes the level, or the edited goals and tutorial
 * would be missing from it.
 */
#include "tools/editor/model/EditLevelCfg.h"

namespace LevelEditor {
namespace {

using G = GoalType;
using E = ElementType;

/// How a goal's count follows from the board: so many of each element on it, and of those its generators bring.
struct ElementGoal {
    GoalType Goal{};
    ElementType Element{};
    // Goal units that one element is worth.
    int PerElement = 1;
    // Adds the elements that generators will bring to those on the board, before multiplying.
    bool CountsSpawned = false;
};

// One row for each goal that depends on a single element kind. `DerivedCount` looks here first,
// and its switch handles goals that need other counters. Two pinatas on the board and four from
// generators make a candy goal of 3 * (2 + 4) = 18.
constexpr ElementGoal kElementGoals[] = {
    {G::Box, E::Box},
    {G::Statue, E::Statue},
    {G::Ring, E::RingBox_1, 1, true},
    {G::Soda, E::Refrigerator, 10},
    {G::ColoredBox, E::ColoredBox},
    {G::GoldCoin, E::GoldCoin, 1, true},
    {G::Flower, E::Flower, 1, true},
    {G::Chocolate, E::Chocolate},
    {G::Candy, E::Pinata, 3, true},
    {G::Candle, E::Candle},
    {G::CandyBar, E::CandyBar},
    {G::Cup, E::Cup, 1, true},
    {G::Safe, E::Safe},
    {G::Vase, E::Vase, 1, true},
    {G::Dynamite, E::DynamiteBox, 8},
    {G::PotionBottle, E::PotionBottle, 4},
    {G::Piggy, E::Piggy, 1, true},
    {G::CandyBox, E::CandyBox, 1, true},
    {G::SlotMachine, E::SlotMachine},
    {G::Gem, E::GemBox, 1, true},
    {G::Croissant, E::Croissant, 1, true},
    {G::Plate, E::Shelf},
    {G::LightBulb, E::LightBulb, 9},
    {G::Hydrangea, E::Hydrangea, 1, true},
    {G::Column, E::Column},
    {G::PowerBox, E::PowerBox},
    {G::Octopus, E::Octopus, 1, true},
    {G::Target, E::Target, 4},
    {G::Bone, E::DogFoodBox, 4},
    {G::Walnut, E::Walnut, 1, true},
    {G::TeslaMachine, E::TeslaMachine},
};

// Added to the grass covers already on the board: 20 covers and 2 bushes make a grassland goal of
// 20 + 16 * 2 = 52.
constexpr int kGrassPerBush = 16;
// Hydrangeas feed two goals: their own, through the table above, and petals, through this factor.
constexpr int kPetalsPerHydrangea = 9;
constexpr int kCurrentPerLine = 2;

}  // namespace

EditLevelCfg::EditLevelCfg(int levelID) : LevelCfg(levelID) {
    WrapForEditing();
}

EditLevelCfg::EditLevelCfg(int levelID, const JsonData& cfg) : LevelCfg(levelID, cfg, LevelType::Main) {
    WrapForEditing();
}

// Called once from each constructor, after the base class has filled the level.
void EditLevelCfg::WrapForEditing() {
    for (auto& page : TilePages) {
        // Replaces the loaded page with its editable copy and stores the same pointer in both
        // lists, so code that goes through `TilePages` sees the edited page.
        page = _pages.emplace_back(std::make_shared<EditTilePageCfg>(*page));
    }
    _goalCfg = EditGoalCfg(Goals);
    if (Guide) {
        _guideCfg.emplace(*Guide);
    }
}

void EditLevelCfg::AddColor(ElementColor color) {
    if (!ContainsColor(color)) {
        ElementColors.push_back(color);
    }
}

void EditLevelCfg::RemoveColor(ElementColor color) {
    if (const auto found = std::ranges::find(ElementColors, color); found != ElementColors.end()) {
        ElementColors.erase(found);
    }
}

// The new tutorial takes the level's number, and its first step is numbered 1.
EditGuideStepCfg& EditLevelCfg::AddGuideStepCfg() {
    if (!_guideCfg) {
        _guideCfg.emplace(LevelID);
    }
    return _guideCfg->AddGuideStepCfg();
}

void EditLevelCfg::DeleteGuideStepCfg(int stepID) {
    if (_guideCfg) {
        _guideCfg->DeleteGuideStepCfg(stepID);
    }
}

// Adds up one counter over the pages. `std::invoke` lets callers pass either a member function
// pointer or a lambda, which is needed where the counter takes an argument. A level without pages
// gives 0.
template <class Count>
int EditLevelCfg::Sum(Count count) const {
    int total = 0;
    for (const auto& page : EditTilePages()) {
        total += std::invoke(count, *page);
    }
    return total;
}

int EditLevelCfg::GetElementCount(ElementType type) const {
    return Sum([type](const EditTilePageCfg& page) { return page.GetElementCount(type); });
}

int EditLevelCfg::GetElementCatCount() const {
    return Sum(&EditTilePageCfg::GetElementCatCount);
}

int EditLevelCfg::GetElementBear() const {
    return Sum(&EditTilePageCfg::GetElementBear);
}

int EditLevelCfg::GetElementCrystalBall(ElementColor elementColor) const {
    return Sum([elementColor](const EditTilePageCfg& page) { return page.GetElementCrystalBall(elementColor); });
}

int EditLevelCfg::GetTileStashCount(TileStashType type) const {
    return Sum([type](const EditTilePageCfg& page) { return page.GetTileStashCount(type); });
}

int EditLevelCfg::GetTileCarpetCount() const {
    return Sum(&EditTilePageCfg::GetTileCarpetCount);
}

int EditLevelCfg::GetTileWallCount() const {
    return Sum(&EditTilePageCfg::GetTileWallCount);
}

int EditLevelCfg::GetCoverJamCount() const {
    return Sum(&EditTilePageCfg::GetCoverJamCount);
}

int EditLevelCfg::GetCoverPetalCount() const {
    return Sum(&EditTilePageCfg::GetCoverPetalCount);
}

int EditLevelCfg::GetCoverGrassCount() const {
    return Sum(&EditTilePageCfg::GetCoverGrassCount);
}

int EditLevelCfg::GetCoverHayCount() const {
    return Sum(&EditTilePageCfg::GetCoverHayCount);
}

int EditLevelCfg::GetCoverWallCount() const {
    return Sum(&EditTilePageCfg::GetCoverWallCount);
}

int EditLevelCfg::GetScarfCount() const {
    return Sum([](const EditTilePageCfg& page) { return static_cast<int>(page.ScarfCfgs.size()); });
}

int EditLevelCfg::GetTotalJigsawCount() const {
    return Sum(&EditTilePageCfg::GetTotalJigsawCount);
}

int EditLevelCfg::GetElementElectricCurrent() const {
    return Sum([](const EditTilePageCfg& page) { return page.ElectricCurrents.Count(); });
}

int EditLevelCfg::GetElementLimitCount(ElementType elementType) const {
    return Sum([elementType](const EditTilePageCfg& page) {
        // The generator figures come from the page's committed form, not from the editable page
        // itself.
        const TilePageCfg committed = page.Committed();
        return committed.GetGeneratorElementLimitCount(elementType) + committed.GetInitialElementCount(elementType);
    });
}

// An empty result means that the board does not decide this goal, so its count stays as the
// designer set it. That differs from 0, which is a real count and is written to the goal.
std::optional<int> EditLevelCfg::DerivedCount(GoalType goal) const {
    if (const auto* rule = std::ranges::find(kElementGoals, goal, &ElementGoal::Goal);
        rule != std::end(kElementGoals)) {
        const int spawned = rule->CountsSpawned ? GetElementLimitCount(rule->Element) : 0;
        // Three refrigerators at 10 each, with no spawned ones counted, make a soda goal of 30.
        return rule->PerElement * (GetElementCount(rule->Element) + spawned);
    }
    switch (goal) {
        case G::Carpet: return GetTileCarpetCount();
        case G::Envelope: return GetTileStashCount(TileStashType::Envelope);
        case G::Bear: return GetElementBear() + GetElementLimitCount(E::Bear);
        case G::Cat: return GetElementCatCount();
        case G::Scarf: return GetScarfCount();
        case G::Jam: return GetCoverJamCount();
        case G::Grassland: return GetCoverGrassCount() + kGrassPerBush * GetElementCount(E::Bush);
        case G::Hay: return GetCoverHayCount();
        case G::Petal:
            return GetCoverPetalCount() +
                   kPetalsPerHydrangea * (GetElementCount(E::Hydrangea) + GetElementLimitCount(E::Hydrangea));
        case G::Wall: return GetCoverWallCount();
        case G::ElectricCurrent: return kCurrentPerLine * GetElementElectricCurrent();
        case G::JigsawPiece: return GetTotalJigsawCount();
        default: return std::nullopt;
    }
}

// Only goals already in the list are updated; elements on the board never add a goal by
// themselves.
void EditLevelCfg::UpdateLevelGoals() {
    const std::vector<EditGoalItemCfg> goals = _goalCfg.GoalItemCfgs;
    for (const EditGoalItemCfg& goal : goals) {
        if (const auto count = DerivedCount(goal.Type)) {
            _goalCfg.SetGoal(goal.Type, *count);
        }
    }
}

void EditLevelCfg::UpdateTileGeneratorCfgs(const std::vector<ElementColor>& elementColors) {
    for (const auto& page : EditTilePages()) {
        page->UpdateTileGeneratorCfgs(elementColors);
    }
}

// Red must be among the level's colours first. Then one red crystal ball is enough, or one page
// that either has no available generators or has one with red odds of at least 1.
bool EditLevelCfg::CheckNormalElementRed() const {
    if (!ContainsColor(ElementColor::Red)) {
        return false;
    }
    if (GetElementCrystalBall(ElementColor::Red) > 0) {
        return true;
    }
    return std::ranges::any_of(EditTilePages(), [](const auto& page) {
        // Kept in a named local so that it outlives the generator pointers taken from it.
        const TilePageCfg committed = page->Committed();
        const auto generators = committed.GetAvailableGeneratorCfgs();
        return generators.empty() || std::ranges::any_of(generators, [](const TileGeneratorCfg* generator) {
                   return generator->NormalOdds.GetOdds(ElementColor::Red) >= 1;
               });
    });
}

// Refills `TilePages` from `_pages`, so the editor's list decides which pages are written. Goals
// come out sorted by type, and a removed tutorial clears `Guide`.
void EditLevelCfg::Commit() {
    TilePages.assign(_pages.begin(), _pages.end());
    for (const auto& page : _pages) {
        page->Commit();
    }
    Goals = _goalCfg.ToGoalCfg();
    Guide = _guideCfg ? std::optional(_guideCfg->ToGuideCfg()) : std::nullopt;
}

// Goal counts are written as they stand; `UpdateLevelGoals` has to run earlier if they should
// follow the board.
JsonData EditLevelCfg::CreateLevelCfgData() {
    Commit();
    return LevelCfg::CreateLevelCfgData();
}

// Builds a separate level from the serialised data, so the game plays its own object and not the
// editor's.
std::shared_ptr<LevelCfg> EditLevelCfg::CreatePlayLevelCfg() {
    return std::make_shared<LevelCfg>(LevelID, CreateLevelCfgData());
}

}  // namespace LevelEditor
