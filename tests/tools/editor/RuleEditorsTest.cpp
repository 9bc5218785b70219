/*
 * Drives the rule editors of the level editor by taps, drags and typing, and checks both what the
 * screen shows and what the page then holds. The tests cover the generator rules of entry tiles
 * with their list of first elements, the slot machine rules and the magic hat rules. A test picks
 * a tool in a menu, touches the board to open an alert or lay a piece, and changes a rule there.
 * The page is shared between the alerts and the test, so an edit can be read from it at once,
 * while the choice of a slot machine's rule reaches the machine only when its alert is closed or
 * opened for another.
 */
#include <gmock/gmock.h>

#include "engine/ui/RectUtility.h"
#include "tools/editor/EditorSceneTest.h"
#include "tools/editor/scene/rules/ElementEffectAlert.h"
#include "tools/editor/scene/rules/InitialElementAlert.h"
#include "tools/editor/scene/rules/RuleController.h"
#include "tools/editor/scene/rules/SlotEditorAlert.h"
#include "tools/editor/scene/rules/TileGeneratorAlert.h"

namespace LevelEditor {
namespace {

using Playtest::Driver;
using testing::ElementsAre;

/// The level editor on a new level, whose rule editors are opened and used by taps and typing.
class RuleEditors : public EditorSceneTest {
protected:
    /// The middle of the top row, an entry tile of a new level, on the screen.
    static constexpr Vec2 kEntry{540, 1600};
    // The tile under kEntry, as the page counts it. Tests touch one and look up the other, so the
    // two must change together. Cells are 75.5 apart on the screen, which is how the other points
    // on the board are found.
    static constexpr TilePos kEntryCell{0, 4};

    RuleEditors() { OpenEditor(); }

    // Picks the generator tool first, since a touch on the board does what the chosen tool says,
    // and then waits for the alert to come up. Find gives null for a node that is not there, so
    // this serves only where the touch does open the rules. The reference is good until the alert
    // is closed.
    TileGeneratorAlert& OpenGenerator() {
        Play.Tap("TileMenu/Generator");
        Play.Tap(kEntry);
        Play.Wait(1);
        return *Driver::Find("TileGeneratorAlert")->Get<TileGeneratorAlert>();
    }
    // Reads the alerts from the stage's journal, with the prefix cut off. They gather over the
    // whole test, so a check after the first one looks at the last entry.
    std::vector<std::string> Alerts() {
        std::vector<std::string> alerts;
        for (const std::string& line : Play.GetHost().Services.Stage.Journal("phone alert ")) {
            alerts.push_back(line.substr(std::string_view("phone alert ").size()));
        }
        return alerts;
    }
};

TEST_F(RuleEditors, AGeneratorRuleIsAddedWeightedGivenSpecialPiecesSavedAndReadBack) {
    TileGeneratorAlert& alert = OpenGenerator();
    const std::shared_ptr<EditTileCfg> entry = _page->GetEditTileCfg(kEntryCell.Row, kEntryCell.Col);
    // The page had no rule: the default one is made with every colour at 10, and the entry takes it.
    ASSERT_EQ(_page->EditTileGeneratorCfgs().size(), 1u);
    // The entry tile refers to its rule by number. The tile is held by the test from here on, so
    // each later change of rule shows in it.
    EXPECT_EQ(entry->TileGeneratorID, 0);
    // Four colours of equal weight: 10 of 40.
    EXPECT_EQ(TextOf("NormalElementOdds/Odds/Red/OddsTip"), "25%");

    // Adding also selects the new rule and gives it to the entry tile the alert was opened for.
    // The button without a number in its name stays that of the default rule.
    Press("TileGeneratorAlert/Container/AddButton");
    ASSERT_NE(alert.SelectedRule(), nullptr);
    EXPECT_EQ(alert.SelectedRule()->GeneratorID, 1);
    EXPECT_EQ(entry->TileGeneratorID, 1);
    EXPECT_EQ(TextOf("MainMenu/GeneratorMenu/GeneratorButton/Title"), "默认");

    // Weights are whole numbers up to the 99 that the game reads; the shares are of what the special pieces leave.
    EXPECT_EQ(TypeInto("NormalElementOdds/Odds/Red/Odds", "1500"), "99");
    // TypeInto gives back what the field shows afterwards, so a typed text that was corrected is
    // seen here and the kept number in the rule below.
    EXPECT_EQ(TypeInto("NormalElementOdds/Odds/Green/Odds", "abc"), "0");
    EXPECT_EQ(TypeInto("NormalElementOdds/Odds/Yellow/Odds", "20"), "20");
    EXPECT_EQ(alert.SelectedRule()->GetNormalElementOdds(ElementColor::Red), 99);
    EXPECT_EQ(alert.SelectedRule()->GetNormalElementOdds(ElementColor::Green), 0);

    Play.Tap("SpecialElementOdds/Types/EffectBomb");
    Play.Tap("SpecialElementOdds/Types/RingBox");
    ASSERT_EQ(alert.SpecialOddsPanels().size(), 2u);
    // The panels come and go with the chosen types, so their paths are taken from the alert's map.
    // The full path also keeps apart fields that have the same name in each panel.
    const std::string bomb = alert.SpecialOddsPanels().at(SpecialElementType::EffectBomb)->Node().Path();
    const std::string ring = alert.SpecialOddsPanels().at(SpecialElementType::RingBox)->Node().Path();
    EXPECT_EQ(TypeInto(bomb + "/Odds", "60"), "60");
    EXPECT_EQ(TextOf("NormalElementOdds/Title"), "基础元素概率(40%)");
    // A sum past 100 is refused and told; the field shows what was kept.
    EXPECT_EQ(TypeInto(ring + "/Odds", "50"), "0");
    EXPECT_THAT(Alerts(), ElementsAre("错误: 特殊元素的总概率不可以超过100"));
    // 60 and 50 would have made 110; 60 and 30 make 90, which leaves the colours the 10% checked
    // below.
    EXPECT_EQ(TypeInto(ring + "/Odds", "30"), "30");
    // A level past the highest is brought down to 5, and a limit of 0 is shown as an empty field.
    EXPECT_EQ(TypeInto(ring + "/ElementLevel", "9"), "5");
    EXPECT_EQ(TypeInto(ring + "/LimitCount", "0"), "");
    EXPECT_FALSE(
        alert.SpecialOddsPanels().at(SpecialElementType::EffectBomb)->Node().Child("MinCount")->IsActiveSelf());
    EXPECT_EQ(TextOf("NormalElementOdds/Title"), "基础元素概率(10%)");
    // Red's 99 stands against yellow's 20, green's 0 and the untouched fourth colour, so it gets
    // about 8 of the 10 that are left.
    EXPECT_EQ(TextOf("NormalElementOdds/Odds/Red/OddsTip"), "8%");

    Play.Tap("SpecialElementOdds/Types/Bear");
    Play.Tap("SpecialElementOdds/Types/Cup");
    EXPECT_EQ(alert.SpecialOddsPanels().size(), 3u);
    // The refused fourth type must not stay lit, or the toggles would show a piece that the rule
    // does not have.
    EXPECT_FALSE(Driver::Find("SpecialElementOdds/Types/Cup")->Get<Toggle>()->IsOn());
    EXPECT_EQ(Alerts().back(), "错误: 特殊元素概率最多只能设置3个!");
    // The three entries stand clear of the first elements below them.
    const Rect firstElements = Engine::RectUtility::ScreenBounds(*Driver::Find("InitialElements/Title"));
    for (const auto& [type, panel] : alert.SpecialOddsPanels()) {
        EXPECT_FALSE(Engine::RectUtility::ScreenBounds(panel->Node()).Overlaps(firstElements)) << EnumName(type);
    }

    Press("Invisibility/Button");
    EXPECT_FALSE(alert.SelectedRule()->Invisibility);
    EXPECT_EQ(TextOf("Invisibility/Button/Text"), "显示");

    // What the editor saves, the game reads back.
    ASSERT_TRUE(EditLevelManager::Instance().SaveLevelCfg(_level));
    // Reading the level again makes the checks below look at the saved file and not at the objects
    // edited above.
    EditLevelManager::Instance().ReloadLevelCfg(_level->LevelID);
    const auto saved = EditLevelManager::Instance().GetLevelCfg(_level->LevelID);
    const auto page = saved->EditTilePages().front();
    EXPECT_EQ(page->GetEditTileCfg(kEntryCell.Row, kEntryCell.Col)->TileGeneratorID, 1);
    const auto rule = page->GetEditTileGeneratorCfg(1);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->GetNormalElementOdds(ElementColor::Red), 99);
    EXPECT_EQ(rule->GetNormalElementOdds(ElementColor::Yellow), 20);
    EXPECT_FALSE(rule->Invisibility);
    ASSERT_EQ(rule->SpecialElementOddsCfg.size(), 3u);
    const SpecialElementOdds* ringOdds = rule->GetSpecialElementOdds(SpecialElementType::RingBox);
    ASSERT_NE(ringOdds, nullptr);
    EXPECT_EQ(ringOdds->Odds, 30);
    EXPECT_EQ(ringOdds->Level, 5);
    // No minimum was typed for the bear: it is saved with the 1 that its entry started with.
    EXPECT_EQ(rule->GetSpecialElementOdds(SpecialElementType::Bear)->MinCount, 1);
}

// The rules open for the entry tile that a touch starts on, and for no cell that a drag passes over.
TEST_F(RuleEditors, TheEntryRulesOpenOnlyWhereATouchStarts) {
    // Three cells straight down from the entry tile, so a drag between the two points stays in one
    // column.
    constexpr Vec2 kBelowTheEntry{540, 1600 - 3 * 75.5f};
    Play.Tap("TileMenu/Generator");
    Play.Tap(kBelowTheEntry);
    Play.Drag(kBelowTheEntry, kEntry);
    Play.Wait(1);
    EXPECT_EQ(Driver::Find("TileGeneratorAlert"), nullptr) << "a drag that reached the entry tile opened its rules";
    EXPECT_NE(Driver::Find("Board/LevelPageLayer"), nullptr) << "the board was hidden for the rules";

    // The same way in the other direction: now the touch starts on the entry tile, and the rules
    // open although the finger leaves it.
    Play.Drag(kEntry, kBelowTheEntry);
    Play.Wait(1);
    EXPECT_NE(Driver::Find("TileGeneratorAlert"), nullptr);
}

TEST_F(RuleEditors, DeletingARuleMovesItsEntriesToTheDefaultAndTheDefaultStays) {
    TileGeneratorAlert& alert = OpenGenerator();
    Press("TileGeneratorAlert/Container/AddButton");
    Press("TileGeneratorAlert/Container/AddButton");
    const std::shared_ptr<EditTileCfg> entry = _page->GetEditTileCfg(kEntryCell.Row, kEntryCell.Col);
    const std::shared_ptr<EditTileCfg> other = _page->GetEditTileCfg(0, 0);
    // Set on the page directly, so that two tiles use rule 2 and only one of them is the tile the
    // alert is open for. Deleting has to move both, or the other would refer to a rule that is
    // gone.
    other->SetTileGeneratorID(2);
    ASSERT_EQ(entry->TileGeneratorID, 2);

    Press("TileGeneratorAlert/Container/DeleteButton");
    EXPECT_EQ(_page->GetEditTileGeneratorCfg(2), nullptr);
    EXPECT_EQ(entry->TileGeneratorID, 0);
    EXPECT_EQ(other->TileGeneratorID, 0);
    EXPECT_EQ(alert.SelectedRule()->GeneratorID, 0);
    // A new rule takes the last button's number and one more.
    Press("TileGeneratorAlert/Container/AddButton");
    // With 0 and 1 left, the number 2 is handed out a second time. That is sound only because the
    // delete left no tile with it.
    EXPECT_EQ(alert.SelectedRule()->GeneratorID, 2);

    // The button without a number selects the default rule, whose delete is answered with an alert
    // and changes nothing.
    Play.Tap("MainMenu/GeneratorMenu/GeneratorButton");
    ASSERT_EQ(alert.SelectedRule()->GeneratorID, 0);
    Press("TileGeneratorAlert/Container/DeleteButton");
    EXPECT_NE(_page->GetEditTileGeneratorCfg(0), nullptr);
    EXPECT_EQ(Alerts().back(), "错误: 默认规则无法删除！~！~");

    // Closed, the board is shown and editable again.
    Press("TileGeneratorAlert/Container/Close");
    Play.Wait(1);
    EXPECT_EQ(Driver::Find("TileGeneratorAlert"), nullptr);
    EXPECT_TRUE(Driver::Find("Board/LevelPageLayer")->IsActive());
}

TEST_F(RuleEditors, FirstElementsGoBeforeTheSelectedOneAndTheSelectionFollowsDeletes) {
    TileGeneratorAlert& generator = OpenGenerator();
    Press("InitialElements/EditButton");
    Play.Wait(1);
    InitialElementAlert& alert = *Driver::Find("InitialElementAlert")->Get<InitialElementAlert>();
    // Reads the kinds from the rule itself and not from the alert's nodes, so each check proves
    // that the edit reached the rule.
    const auto types = [&] {
        std::vector<ElementType> list;
        for (const ElementCfg& element : generator.SelectedRule()->InitialElementCfgs) {
            list.push_back(element.Type);
        }
        return list;
    };
    // Nothing chosen yet: the kind is none.
    Press("InitialElementAlert/Container/AddButton");
    Play.Tap("ScrollView/Viewport/Content/Effect");
    Press("InitialElementAlert/Container/AddButton");
    Play.Tap("ScrollView/Viewport/Content/Normal");
    Press("InitialElementAlert/Container/AddButton");
    // With nothing selected, each new element goes to the end. The kind tapped last is the one
    // added.
    ASSERT_THAT(types(), ElementsAre(ElementType::None, ElementType::Effect, ElementType::Normal));
    EXPECT_EQ(generator.SelectedRule()->InitialElementCfgs[1].Effect, EffectType::Row);
    EXPECT_EQ(alert.Nodes()[2]->Title()->GetText(), "随机");

    // Added with the second selected, the new one is second and the selection stays on the one after it.
    alert.SelectedElementAction(alert.Nodes()[1]);
    Play.Tap("ScrollView/Viewport/Content/Walnut");
    Press("InitialElementAlert/Container/AddButton");
    ASSERT_THAT(types(), ElementsAre(ElementType::None, ElementType::Walnut, ElementType::Effect, ElementType::Normal));
    EXPECT_EQ(generator.SelectedRule()->InitialElementCfgs[1].Level, ElementLevel::Lv4);
    // The effect moved from index 1 to 2 when the walnut went in before it, and the selection
    // moved along.
    EXPECT_EQ(alert.SelectedNode(), alert.Nodes()[2]);

    // Replace puts the kind still chosen, walnut, in the selected place and keeps the selection
    // there, so the delete that follows takes the same place.
    Press("InitialElementAlert/Container/ReplaceButton");
    EXPECT_THAT(types(), ElementsAre(ElementType::None, ElementType::Walnut, ElementType::Walnut, ElementType::Normal));
    Press("InitialElementAlert/Container/DeleteButton");
    EXPECT_THAT(types(), ElementsAre(ElementType::None, ElementType::Walnut, ElementType::Normal));
    // The selection keeps its index: with the third of four gone, index 2 is now the normal
    // element that stood last.
    EXPECT_EQ(alert.SelectedNode(), alert.Nodes()[2]);
    // The selected last one deleted, nothing is selected; then deletes go from the end.
    Press("InitialElementAlert/Container/DeleteButton");
    EXPECT_EQ(alert.SelectedNode(), nullptr);
    // Nothing is selected, so the walnut at the end goes and only the first element is left.
    Press("InitialElementAlert/Container/DeleteButton");
    EXPECT_THAT(types(), ElementsAre(ElementType::None));
    EXPECT_EQ(alert.Nodes().size(), 1u);

    // The rule editor's preview shows the list once the alert closes.
    Press("InitialElementAlert/Container/Close");
    Play.Wait(1);
    EXPECT_EQ(Driver::Find("InitialElements/Elements/Viewport/Content")->ChildCount(), 1);
}

TEST_F(RuleEditors, TheRuleStripHandsOutIdsAndChoosesTheNextAfterADelete) {
    // Numbers with gaps, so that a rule's number cannot be mistaken for its place in the strip.
    _page->SlotMachineCfgs = {
        {0, SlotMachineCfg::DefaultCfg(0)}, {2, SlotMachineCfg::DefaultCfg(2)}, {5, SlotMachineCfg::DefaultCfg(5)}};
    SlotEditorAlert& alert = *Scene().SlotEditAlert();
    alert.Node().SetActive(true);
    alert.Init(_page, 2);
    Play.Wait(0.5f);
    RuleController& strip = *alert.Node().Child<RuleController>("RuleContainer");
    std::vector<std::string> events;
    // The listeners are added after Init, so the selection it makes is not among the events.
    strip.OnDeleteRule.Add(Bind(&strip, [&](int id) { events.push_back("delete " + std::to_string(id)); }));
    strip.OnSelectRule.Add(Bind(&strip, [&](int id) { events.push_back("select " + std::to_string(id)); }));
    ASSERT_THAT(strip.Buttons(), testing::SizeIs(3));
    EXPECT_EQ(strip.Buttons().at(5)->Node().Child<Text>("Title")->GetText(), "规则5");
    EXPECT_TRUE(strip.Buttons().at(2)->Toggle()->IsOn());

    // Touching the lit button tells nothing.
    Play.Tap(strip.Buttons().at(2)->Node().Path());
    EXPECT_TRUE(events.empty());
    Press(strip.Node().Path() + "/MainMenu/DeleteButton");
    // The delete is told before the new selection. After 2 comes 5; after 5 there is no higher
    // number, and the strip falls back to 0.
    EXPECT_THAT(events, ElementsAre("delete 2", "select 5"));
    EXPECT_FALSE(_page->SlotMachineCfgs.contains(2));
    Press(strip.Node().Path() + "/MainMenu/DeleteButton");
    EXPECT_THAT(events, ElementsAre("delete 2", "select 5", "delete 5", "select 0"));
    Press(strip.Node().Path() + "/MainMenu/DeleteButton");
    // Rule 0 stays: pressing delete on it tells neither a delete nor a selection, so the count is
    // still four.
    EXPECT_EQ(events.size(), 4u);
    Press(strip.Node().Path() + "/MainMenu/AddButton");
    EXPECT_EQ(strip.CurrentID(), 1);
    EXPECT_TRUE(_page->SlotMachineCfgs.contains(1));

    // Hiding hands the rule shown to the one who asked, once.
    std::vector<int> dismissed;
    // The listener gets the number of the rule shown, here the 1 just added. The alert is then
    // shown and hidden again without an Init between, which must not tell it a second time.
    alert.OnDismissAlert.Add(Bind(&alert, [&](int id) { dismissed.push_back(id); }));
    alert.Node().SetActive(false);
    alert.Node().SetActive(true);
    alert.Node().SetActive(false);
    EXPECT_THAT(dismissed, ElementsAre(1));
}

TEST_F(RuleEditors, ASlotMachineRuleMovesAnEffectBetweenItsListsAndTheMachineKeepsTheRuleChosen) {
    Play.Tap("MainMenu/Element2");
    Play.Tap("TypeMenu/Viewport/Content/SlotMachine");
    Play.Tap("SlotMachineMenu/Add");
    // Dropped with the finger at the centre of a block of 3 by 2 anchored at (5, 2).
    Play.Tap(Vec2(465, 1183));
    const auto found = std::ranges::find_if(
        _page->EditElementCfgs(), [](const auto& entry) { return entry.second->Type == ElementType::SlotMachine; });
    ASSERT_NE(found, _page->EditElementCfgs().end());
    const std::shared_ptr<EditElementCfg> machine = found->second;
    EXPECT_EQ(std::tuple(machine->Pos, machine->Width, machine->Height), std::tuple(TilePos{5, 2}, 3, 2));
    // A number no rule has, to see that the alert opens all the same and that closing it
    // overwrites the number.
    machine->Param1 = 7;
    Play.Tap("SlotMachineMenu/Editer");
    Play.Tap(Vec2(465, 1222));
    SlotEditorAlert& alert = *Scene().SlotEditAlert();
    ASSERT_TRUE(alert.Node().IsActive());
    // No rules yet: the default is made; the machine's rule 7 is not there, so the default shows.
    ASSERT_NE(alert.SelectedRule(), nullptr);
    EXPECT_EQ(alert.SelectedRule()->GeneratorID, 0);
    EXPECT_FALSE(alert.Node().Child("Container/Odds/Types/ElementBomb")->IsActiveSelf());

    // A press takes the effect out of the list it is in and puts it in the other. Coming back, the
    // bomb goes to the end of the random list, and its node moves to index 3 to match.
    Press("Odds/RandTypes/ElementBomb");
    EXPECT_THAT(alert.SelectedRule()->FixedTypes, ElementsAre(EffectType::Bomb));
    EXPECT_THAT(alert.SelectedRule()->RandTypes, ElementsAre(EffectType::Single, EffectType::Row, EffectType::Rainbow));
    Press("Odds/Types/ElementBomb");
    EXPECT_THAT(alert.SelectedRule()->RandTypes,
                ElementsAre(EffectType::Single, EffectType::Row, EffectType::Rainbow, EffectType::Bomb));
    EXPECT_EQ(alert.Node().Child("Container/Odds/RandTypes/ElementBomb")->SiblingIndex(), 3);

    Press("SlotEditAlert/RuleContainer/MainMenu/AddButton");
    Press("SlotEditAlert/CloseButton");
    // The machine gets the rule that was shown on closing, the added 1, in place of its 7.
    EXPECT_EQ(machine->Param1, 1);
}

TEST_F(RuleEditors, OpenedForASecondMachineTheSlotRulesHandTheFirstItsRuleOnceAndForAll) {
    // One machine under the panel's place, one in the top rows that it leaves in sight, each dropped with the finger
    // at its centre and then touched on one of its cells.
    constexpr Vec2 kUnder{465, 1222};
    // Row 0, column 0: four columns left of the entry tile, 540 - 4 * 75.5 = 238. The other point
    // is one column left and five rows down.
    constexpr Vec2 kAbove{238, 1600};
    Play.Tap("MainMenu/Element2");
    Play.Tap("TypeMenu/Viewport/Content/SlotMachine");
    Play.Tap("SlotMachineMenu/Add");
    Play.Tap(Vec2(465, 1183));
    // The centre of 3 columns by 2 rows lies on the middle column, between the two rows: x near
    // 238 + 75.5, y about half a cell below 1600.
    Play.Tap(Vec2(314, 1560));
    Play.Tap("SlotMachineMenu/Editer");
    Play.Tap(kUnder);
    Press("SlotEditAlert/RuleContainer/MainMenu/AddButton");
    // Touching the second machine with the alert still open hands the first one rule 1. If the
    // first were still listening at the close below, it would get the second machine's 0 as well.
    Play.Tap(kAbove);
    Press("SlotEditAlert/CloseButton");
    std::vector<int> rules;
    for (const auto& [key, element] : _page->EditElementCfgs()) {
        // Takes a machine only at its own key, so that one listed under more of its cells is not
        // counted again.
        if (element->Type == ElementType::SlotMachine && element->Key() == key) {
            rules.push_back(element->Param1);
        }
    }
    // The machine in the top rows comes first in the page's order of cells.
    EXPECT_THAT(rules, ElementsAre(0, 1));
}

TEST_F(RuleEditors, AMagicHatRuleShowsTheShareOfEachWeightAndNewHatsTakeTheRuleChosen) {
    Play.Tap("MainMenu/Element");
    Play.Tap("TypeMenu/Viewport/Content/MagicHat");
    Press("MagicHatMenu/EditPool");
    ElementEffectAlert& alert = *Scene().EffectTypeEditAlert();
    ASSERT_TRUE(alert.Node().IsActive());
    EXPECT_EQ(TextOf("EffectTypeEditAlert/Container/Odds/Row/OddsTip"), "20%");

    // The weights add up to 100, so each share equals its weight, and a weight of 0 is shown as
    // 0%.
    const std::vector<std::pair<const char*, const char*>> weights = {
        {"Single", "10"}, {"Row", "20"}, {"Col", "30"}, {"Bomb", "40"}, {"Rainbow", "0"}};
    for (const auto& [effect, weight] : weights) {
        TypeInto(std::string("EffectTypeEditAlert/Container/Odds/") + effect + "/Odds", weight);
    }
    for (const auto& [effect, share] :
         std::vector<std::pair<const char*, const char*>>{{"Single", "10%"}, {"Col", "30%"}, {"Rainbow", "0%"}}) {
        EXPECT_EQ(TextOf(std::string("EffectTypeEditAlert/Container/Odds/") + effect + "/OddsTip"), share) << effect;
    }
    // Each keystroke counts: letters are 0 at once.
    Driver::Find("EffectTypeEditAlert/Container/Odds/Bomb/Odds")->Get<InputField>()->SetText("x");
    // The weights are stored in the order of the list above, which puts the bomb at index 3.
    // Without its 40 the sum is 60, and the 30 of Col becomes half.
    EXPECT_EQ(alert.SelectedRule()->WeightTypes[3], 0);
    EXPECT_EQ(TextOf("EffectTypeEditAlert/Container/Odds/Col/OddsTip"), "50%");

    Press("EffectTypeEditAlert/RuleContainer/MainMenu/AddButton");
    EXPECT_THAT(_page->MagicHatRules.GetKeyList(), ElementsAre(0, 1));
    // A new rule starts with equal weights and takes nothing over from the rule edited before.
    EXPECT_THAT(alert.SelectedRule()->WeightTypes, ElementsAre(20, 20, 20, 20, 20));
    Press("EffectTypeEditAlert/CloseButton");
    EXPECT_EQ(TextOf("MagicHatMenu/EffectMenu/Random/Title"), "组1");
    Play.Tap(Vec2(692, 994));
    const auto hat = std::ranges::find_if(
        _page->EditElementCfgs(), [](const auto& entry) { return entry.second->Type == ElementType::MagicHat; });
    ASSERT_NE(hat, _page->EditElementCfgs().end());
    // The hat is laid after the alert was closed with rule 1 chosen, and carries that number.
    EXPECT_EQ(hat->second->Param1, 1);
}

}  // namespace
}  // namespace LevelEditor
