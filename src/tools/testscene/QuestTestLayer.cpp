/*
 * Fills two GM panels with number fields and wires the pass buttons to the passes' hooks. Awake
 * finds the System node first, because the later steps look their children up under it. An edited
 * number lands in the panel's map under its field's path, and a hook reads it from there at the
 * click, so a button takes the latest finished edit. The final player number goes to the stored
 * settings instead. The round's texts are written once, from Awake, and do not follow later
 * changes of the quest.
 */
#include "tools/testscene/QuestTestLayer.h"

#include "engine/app/PlayerPrefs.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/homepass/PassData.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassHelper.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/testscene/TestFields.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

// Both the upper limit of the LevelSuccess field and the level after which the round has no next
// step to show.
constexpr int kLastQuestLevel = 7;
constexpr int kMostFinalPlayers = 100;

}  // namespace

void QuestTestLayer::Awake() {
    _systemContainer = Child("Container/Viewport/Content/System");
    // Each row is a path under System, the starting value, the least and the most. The paths must
    // match the template's nodes letter by letter, and the part before "/Count" is what Value is
    // asked for.
    const TestFields::NumberField fields[] = {
        {"SetRoundNum/Count", 0, 0, 10000},
        {"SetCurLevel/Count", 0, 0, 100000},
        {"SetPlayOnNum/Count", -1, -1, 100},
        {"SetPayNum/Count", -1, -1, 100},
        {"LevelSuccess/Count", 1, 0, kLastQuestLevel},
        {"SetTimeFInsih/Count", 15, 3, 10000},
        {"SetPassLevel/Count", 0, 0, 30},
        {"AddPassMedal/Count", 0, 0, 1000},
        {"AddRealPassMedal/Count", 0, 0, 1000},
        {"SetPassTimeFinish/Count", 15, 3, 10000},
        {"AddPassUtcTime/Count", 15, -100000, 100000},
        {"SetMergePassLevel/Count", 0, 0, MergePassHelper::BoxUnlockLevel},
        {"AddMergePassPoints/Count", 0, 0, 9999999},
        {"SetMergePassTimeFinish/Count", 15, 3, 10000},
        {"AddOrderTask/Count", 1, 0, 999999},
        {"AddCoinTask/Count", 200, 0, 9999999},
        {"AddMergeTask/Count", 100, 0, 999999},
    };
    TestFields::BindNumbers(*this, _systemContainer, fields, _values);
    BindFinalNum();
    BindHooks();
    ShowQuestRound();
}

// Callers leave "/Count" off: Value("SetPassLevel") looks up "SetPassLevel/Count". A path that was
// never bound answers 0 and adds no entry, so a misspelt name in a hook shows up as a zero.
int QuestTestLayer::Value(const std::string& path) const {
    const auto found = _values.find(path + "/Count");
    return found == _values.end() ? 0 : found->second;
}

void QuestTestLayer::BindFinalNum() {
    const Ref<InputField> field = _systemContainer->Child<InputField>("SetFinalOtherNum/Count");
    // Reads the stored number back each time, so the field shows what was kept and not what was
    // typed. The field is captured by value because the handler below outlives this method.
    const auto show = [field] {
        const int stored = PlayerPrefs::GetInt(kQuestFinalNum);
        field->SetText(stored == 0 ? TestText("NotSet") : std::to_string(stored));
    };
    show();
    field->OnEndEdit += Bind(this, [show](const std::string& text) {
        // The number is limited to 0 to 100 before it is stored. A stored 0 counts as not set, so
        // entering 0 brings the "NotSet" text back.
        PlayerPrefs::SetInt(kQuestFinalNum, TestFields::Clamped(text, 0, kMostFinalPlayers));
        show();
    });
}

void QuestTestLayer::BindHooks() {
    // The passes' developer hooks; the quest's buttons and the other pass buttons do nothing.
    const std::pair<const char*, std::function<void()>> hooks[] = {
        {"HomePass/PassResetData", [] { PassData::Current().GmResetAllData(); }},
        {"HomePass/PassResetGuide", [] { PassData::Current().GmResetPassGuide(); }},
        {"HomePass/PassSetPassLevel", [this] { PassData::Current().GmSetPassLevel(Value("SetPassLevel")); }},
        {"HomePass/PassAddPassMedal", [this] { PassData::Current().GmAddPassMedalNum(Value("AddPassMedal")); }},
        {"HomePass/PassAddPassRealMedal",
         [this] { PassData::Current().GmAddPassRealMedalNum(Value("AddRealPassMedal")); }},
        {"HomePass/PassSetPassTimeFinish",
         [this] { PassData::Current().GmSetPassTimeFinish(Value("SetPassTimeFinish")); }},
        {"MergePass/MergePassResetData", [] { MergePassData::Current().GmResetMergePass(); }},
        {"MergePass/MergePassResetGuide", [] { MergePassData::Current().GmResetMergePassGuide(); }},
        {"MergePass/MergePassSetPassLevel",
         [this] { MergePassData::Current().GmSetPassLevel(Value("SetMergePassLevel")); }},
        {"MergePass/MergePassAddPassPoints",
         [this] { MergePassData::Current().GmAddPassPoints(Value("AddMergePassPoints")); }},
        {"MergePass/MergePassSetPassTimeFinish",
         [this] { MergePassData::Current().GmSetPassTimeFinish(Value("SetMergePassTimeFinish")); }},
    };
    // The paths go through Child and not Find, so every row expects its button in the template.
    // The hooks that take a number call Value inside the lambda; reading it out here would fix the
    // number at its starting value.
    for (const auto& [path, hook] : hooks) {
        ButtonManager::AddListener(_systemContainer->Child<ZDButton>(path), Bind(this, hook));
    }
}

void QuestTestLayer::ShowQuestRound() {
    const Ref<Text> levelAndRemain = _systemContainer->Child<Text>("LevelAndRemain");
    const Ref<Text> change = _systemContainer->Child<Text>("ChangeTxt");
    const Ref<Text> finalNum = _systemContainer->Child<Text>("FinalNum");
    const DungeonQuestData& quest = DungeonQuestData::Current();
    const DungeonQuestRound* round = quest.GetQuestRound();
    // The round is tested beside the open state because the lines below read through its pointer.
    // Without a round all three texts say the same thing.
    if (!quest.IsOpenAndActive() || !round) {
        for (const Ref<Text>& text : {levelAndRemain, change, finalNum}) {
            text->SetText(TestText("NotOpen"));
        }
        return;
    }
    const int passed = round->GetLevelPassed();
    levelAndRemain->SetText(TestText("QuestLevelAndRemain", passed, round->GetCurrentTotalPlayers()));
    // With 3 levels passed the text gets 3, 4, the players now and the players for level 4. With 7
    // passed there is no level 8 to ask about, so this label keeps the text it already had.
    if (passed != kLastQuestLevel) {
        change->SetText(TestText("QuestChange", passed, passed + 1, round->GetCurrentTotalPlayers(),
                                 round->GetPlayerNumForLevels(passed + 1)));
    }
    // The round gives the number of other players, and one is added to it: 4 others show as 5.
    finalNum->SetText(TestText("QuestFinalNum", round->GetFinalOtherPlayers() + 1));
}

// Binds its two numbers straight to members, without a map. The members start at 100 and 1000,
// which are also the upper limits given here.
void TreasureTestLayer::Awake() {
    const Ref<GameObject> system = Child("Container/Viewport/Content/System");
    TestFields::BindNumber(*this, system->Child<InputField>("AddKey/Count"), _addTestKey, 1, 100);
    TestFields::BindNumber(*this, system->Child<InputField>("SetRound/Count"), _setRound, 1, 1000);
}

}  // namespace Game::Tests
