/*
 * Wires the merge GM panel to its scene nodes in one pass. Awake goes through a table of number
 * rows, giving the input field a reference to a member and the Apply button a hook, then binds
 * three flag buttons and a table of plain operation buttons. The flags live in PlayerPrefs rather
 * than in the layer, so a label is written by reading the stored flag back. Node names in the
 * tables are the link to the scene and have to match it.
 */
#include "tools/testscene/MergeTestLayer.h"

#include "engine/app/PlayerPrefs.h"
#include "framework/widgets/MonoHelper.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "merge/config/MergeConstant.h"
#include "tools/testscene/TestEditButton.h"
#include "tools/testscene/TestFields.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

/// The highest level of the dessert dig.
constexpr int kMaxDessertLevel = 8;
// The shared upper limit of the finish, end and splash time rows, and also of the two hamburger
// number rows.
constexpr int kLongest = 1000000;

}  // namespace

void MergeTestLayer::Awake() {
    // The content node is needed only to reach System; the lookups below all start from
    // _systemContainer, so it has to be set first.
    _container = Child("Container/Viewport/Content");
    _systemContainer = _container->Child("System");
    struct Row {
        const char* name;
        // A reference, so that the binding below receives the layer's own member and not a copy
        // held in this local table.
        int& value;
        int min;
        int max;
        // Takes no argument: a hook finds its number in the member that the row names.
        void (MergeTestLayer::*apply)();
    };
    // A row ties a node name to a member, its range and its hook. SetDessertLevel, for example,
    // binds _setDessertLevel with the range 1 to 8 and calls DessertSetLevel from its Apply
    // button.
    const Row rows[] = {
        {"OpenBuildingTaskView", _buildTaskId, 1, 20, &MergeTestLayer::OpenBuildTaskView},
        {"AddBuildCoin", _buildCoin, 1, 10000000, &MergeTestLayer::AddBuildCoin},
        {"AddBuildObj", _buildObj, 1, 10000, &MergeTestLayer::AddBuildObj},
        {"AddMergeLevel", _mergeLevel, 1, 100, &MergeTestLayer::AddMergeLevel},
        {"SetBuildId", _mergeBuildId, 1, MergeConstant::MaxBuildID, &MergeTestLayer::SetMergeBuildId},
        {"SetFinishSailing", _setSailingFinishTime, 1, kLongest, &MergeTestLayer::SailingSetFinishTime},
        {"AddSailingChess1", _addSailingChess1Lv, 1, 12, &MergeTestLayer::AddSailingChess1},
        {"AddSailingChess2", _addSailingChess2Lv, 1, 5, &MergeTestLayer::AddSailingChess2},
        {"SetDessertLevel", _setDessertLevel, 1, kMaxDessertLevel, &MergeTestLayer::DessertSetLevel},
        {"AddDessertShovel", _addDessertShovel, 1, 10000, &MergeTestLayer::DessertAddShovel},
        {"SetDessertEndTime", _setDessertEndTime, 1, kLongest, &MergeTestLayer::DessertSetEndTime},
        {"SetDessertGiftLevel", _setDessertGiftLevel, 1, 3, &MergeTestLayer::DessertSetGiftLevel},
        {"SetDessertGiftEndTime", _setDessertGiftEndTime, 1, kLongest, &MergeTestLayer::DessertCloseGiftIn15s},
        {"AddPlayerHamburgerNum", _addPlayerHamburgerNum, 1, kLongest, &MergeTestLayer::HamburgerAddPlayerHamburgerNum},
        {"AddNPCHamburgerNum", _addNPCHamburgerNum, 1, kLongest, &MergeTestLayer::HamburgerAddNPCHamburgerNum},
        {"SetHamburgerSplashLevelTime", _setHamburgerSplashLevelTime, 1, kLongest,
         &MergeTestLayer::HamburgerSetSplashLevelTime},
        {"SetHamburgerEndTime", _setHamburgerEndTime, 1, kLongest, &MergeTestLayer::HamburgerCloseIn15s},
        {"SetFinishMushroom", _setMushroomFinishTime, 1, kLongest, &MergeTestLayer::MushroomSetFinishTime},
        {"AddMushroomChess1", _addMushroomChess1Lv, 1, 12, &MergeTestLayer::AddMushroomChess1},
        {"AddMushroomChess2", _addMushroomChess2Lv, 1, 5, &MergeTestLayer::AddMushroomChess2},
    };
    for (const Row& row : rows) {
        const Ref<GameObject> node = _systemContainer->Child(row.name);
        TestFields::BindNumber(*this, node->Child<InputField>("Count"), row.value, row.min, row.max);
        // The Apply button is optional: a row without one still gets its number field bound.
        if (const auto apply = node->Find<ZDButton>("Apply")) {
            ButtonManager::AddListener(apply, Bind(this, row.apply));
        }
    }
    // Switches a stored flag between 0 and 1: 0 gives (0 + 1) % 2 = 1, and 1 gives (1 + 1) % 2 =
    // 0.
    const auto flip = [](const char* key) { PlayerPrefs::SetInt(key, (PlayerPrefs::GetInt(key) + 1) % 2); };
    // The flag is stored before the label is refreshed, because UpdateCloseChessPower reads it
    // back from PlayerPrefs; the other order would show the old state. The handler captures flip
    // by value, since it runs after Awake has returned and its locals are gone.
    ButtonManager::AddListener(_systemContainer->Child<ZDButton>("CloseChessPower"), Bind(this, [this, flip] {
                                   flip(kChessPowerFlag);
                                   UpdateCloseChessPower();
                               }));
    // Follows the same order as above, with the dessert board's flag and label.
    ButtonManager::AddListener(_systemContainer->Child<ZDButton>("ChangeChessConf"), Bind(this, [this, flip] {
                                   flip(kDessertBoardFlag);
                                   UpdateMergeDessertBoardConf();
                               }));
    // UpdateShowHamburgerViewGM is an empty hook, so a press here changes the stored flag and no
    // label.
    ButtonManager::AddListener(_systemContainer->Child<ZDButton>("ShowHamburgerViewGM"), Bind(this, [this, flip] {
                                   flip(kHamburgerViewFlag);
                                   UpdateShowHamburgerViewGM();
                               }));
    // The operations without a number, one button each, named after the operation.
    const std::pair<const char*, void (MergeTestLayer::*)()> actions[] = {
        {"ResetMergeBuildData", &MergeTestLayer::ResetMergeBuildData},
        {"ClearBuildCoin", &MergeTestLayer::ClearBuildCoin},
        {"ClearBuildObj", &MergeTestLayer::ClearBuildObj},
        {"SkipBeginOrder", &MergeTestLayer::SkipBeginOrder},
        {"SkipMergeGuide", &MergeTestLayer::SkipMergeGuide},
        {"SailingResetData", &MergeTestLayer::SailingResetData},
        {"SailingResetGuide", &MergeTestLayer::SailingResetGuide},
        {"ResetMergeGalleryGuide", &MergeTestLayer::ResetMergeGalleryGuide},
        {"ResetMergeGalleryData", &MergeTestLayer::ResetMergeGalleryData},
        {"DessetResetData", &MergeTestLayer::DessetResetData},
        {"DessertResetGuide", &MergeTestLayer::DessertResetGuide},
        {"DessertClearShovel", &MergeTestLayer::DessertClearShovel},
        {"DessertOpen", &MergeTestLayer::DessertOpen},
        {"DessertOpenGift", &MergeTestLayer::DessertOpenGift},
        {"DessertResetGiftNextPopTime", &MergeTestLayer::DessertResetGiftNextPopTime},
        {"DessertClearGiftAllData", &MergeTestLayer::DessertClearGiftAllData},
        {"HamburgerResetData", &MergeTestLayer::HamburgerResetData},
        {"HamburgerOpen", &MergeTestLayer::HamburgerOpen},
        {"HamburgerSetAbility", &MergeTestLayer::HamburgerSetAbility},
        {"HamburgerResetFinishGuid", &MergeTestLayer::HamburgerResetFinishGuid},
        {"MushroomResetData", &MergeTestLayer::MushroomResetData},
        {"MushroomResetGuide", &MergeTestLayer::MushroomResetGuide},
        {"ResetActivityMergeJoinNum", &MergeTestLayer::ResetActivityMergeJoinNum},
        {"SetNextActivityMergeType", &MergeTestLayer::SetNextActivityMergeType},
        {"SplashHamburgerAIShow", &MergeTestLayer::SplashHamburgerAIShow},
        {"UpdateNextActivityMergeTypeShow", &MergeTestLayer::UpdateNextActivityMergeTypeShow},
    };
    // The first half of a pair is also the button's node name under Actions, so an odd spelling
    // such as DessetResetData can change only together with the scene node.
    for (const auto& [name, action] : actions) {
        MonoHelper::TryBindZDBtnEvent(_systemContainer->Child("Actions"), name, Bind(this, action));
    }
    // Brings the board label in line with the flag kept from an earlier run, before anyone presses
    // the button.
    UpdateMergeDessertBoardConf();
    // These two rows use a TestEditButton in place of a Count field and an Apply button. Their
    // handler ignores the number, so an edit changes nothing in this layer.
    for (const char* row : {"SetSailingPackLevel", "SetMushRoomPackLevel"}) {
        _systemContainer->Child<TestEditButton>(row)->OnEditValueChanged += Bind(this, [](int) {});
    }
}

// Called from Awake and after a flip of the flag. A missing label is skipped, which leaves the
// flag itself working.
void MergeTestLayer::UpdateMergeDessertBoardConf() {
    if (const auto label = _systemContainer->Find<Text>("ChangeChessConf/Text")) {
        // Only a stored 1 selects the default board text; 0 or another number selects the random
        // one.
        label->SetText(
            TestText(PlayerPrefs::GetInt(kDessertBoardFlag) == 1 ? "DessertBoard.Default" : "DessertBoard.Random"));
    }
}

// Reads the flag from PlayerPrefs on its own, so a caller has to store the new value first.
void MergeTestLayer::UpdateCloseChessPower() {
    if (const auto label = _systemContainer->Find<Text>("CloseChessPower/Text")) {
        // The flag has the sense of "closed": 0 shows the power as on, and another number shows it
        // as off.
        label->SetText(TestText(PlayerPrefs::GetInt(kChessPowerFlag) == 0 ? "ChessPower.On" : "ChessPower.Off"));
    }
}

}  // namespace Game::Tests
