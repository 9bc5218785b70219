/*
 * Lets a developer pick a merge item type and a level in two steps. Awake builds the type lists,
 * fills the level dropdown, binds the buttons and then makes one button for each item group.
 * Pressing a group button swaps the group page for the picker page and refills _curChessTypeList
 * together with the type dropdown, so that an option's index is a position in that list. The level
 * options stay the same for all groups.
 */
#include "tools/testscene/MergeUIMgr.h"

#include "engine/ui/Text.h"
#include "framework/widgets/MonoHelper.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "merge/config/ChessConf.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

// Both ends of a range are included: 1001 to 1023 gives 23 reward types, and 2001 to 2040 gives 40
// producer types.
constexpr int kFirstReward = 1001;
constexpr int kLastReward = 1023;
constexpr int kFirstProducer = 2001;
constexpr int kLastProducer = 2040;
// Used for both the number of groups and the positions within one, so that the two stay in step.
constexpr int kProducersPerGroup = 5;
constexpr int kMaxLevel = 10;

}  // namespace

void MergeUIMgr::Awake() {
    // The first panel to wake stays the shared instance; a later one leaves it alone but still
    // builds its own lists.
    if (!Instance()) {
        Instance() = this;
    }
    // None takes index 0, which puts type 1001 at index 1. _productList gets no such entry, so its
    // position 0 is type 2001, and ShowCurChessTypeGM adds None for producer groups itself.
    _rewardsList.push_back(EChessType::None);
    for (int type = kFirstReward; type <= kLastReward; ++type) {
        _rewardsList.push_back(static_cast<EChessType>(type));
    }
    for (int type = kFirstProducer; type <= kLastProducer; ++type) {
        _productList.push_back(static_cast<EChessType>(type));
    }
    // The default text takes index 0, so from there on an option's index equals its level: index 7
    // is level 7.
    _chessLevel.push_back(TestText("ChessLevel.Default"));
    for (int level = 1; level <= kMaxLevel; ++level) {
        _chessLevel.push_back(std::to_string(level));
    }
    _chessTypeDropDown = Node().Child<DropDown>("Chess/ChessType");
    _chessLevelDropDown = Node().Child<DropDown>("Chess/ChessLevel");
    _chessTypeDropDown->OnValueChanged += Bind(this, &MergeUIMgr::SetChessType);
    _chessLevelDropDown->OnValueChanged += Bind(this, &MergeUIMgr::SetChessLevel);
    _chessLevelDropDown->ClearOptions();
    _chessLevelDropDown->AddOptions(_chessLevel);
    ButtonManager::AddListener(Node().Child<ZDButton>("Chess/AddCount"), Bind(this, &MergeUIMgr::AddChess));
    ButtonManager::AddListener(Node().Child<ZDButton>("Chess/Return"), Bind(this, &MergeUIMgr::ReturnChessGmPanel));
    // The panel's other operations, one button each, named after the operation.
    const std::pair<const char*, void (MergeUIMgr::*)()> actions[] = {
        {"Add100Energy", &MergeUIMgr::Add100Energy},
        {"Add10000Energy", &MergeUIMgr::Add10000Energy},
        {"ClearEnergy", &MergeUIMgr::ClearEnergy},
        {"OpenCloseGm", &MergeUIMgr::OpenCloseGm},
        {"ClearChessMap", &MergeUIMgr::ClearChessMap},
        {"ClearTopReward", &MergeUIMgr::ClearTopReward},
        {"ResetWareHouseGuide", &MergeUIMgr::ResetWareHouseGuide},
        {"ResetShopGuide", &MergeUIMgr::ResetShopGuide},
        {"ResetChessInfoGuide", &MergeUIMgr::ResetChessInfoGuide},
        {"ResetBuildCoinGuide", &MergeUIMgr::ResetBuildCoinGuide},
        {"ResetBubbleGuide", &MergeUIMgr::ResetBubbleGuide},
        {"ResetBuildMaterialGuide", &MergeUIMgr::ResetBuildMaterialGuide},
        {"ResetFirstFreeBuyBubble", &MergeUIMgr::ResetFirstFreeBuyBubble},
        {"ResetEnergyAssist", &MergeUIMgr::ResetEnergyAssist},
        {"ResetHighEnergyAssist", &MergeUIMgr::ResetHighEnergyAssist},
        {"ResetMergeWareHouseProductGuide", &MergeUIMgr::ResetMergeWareHouseProductGuide},
        {"ResetShopSell", &MergeUIMgr::ResetShopSell},
        {"ResetScissorsGuide", &MergeUIMgr::ResetScissorsGuide},
        {"ResetStoneGuide", &MergeUIMgr::ResetStoneGuide},
        {"AddLimitOrder", &MergeUIMgr::AddLimitOrder},
        {"ResetLimitData", &MergeUIMgr::ResetLimitData},
        {"AddDailyOrder", &MergeUIMgr::AddDailyOrder},
        {"ResetDailyOrder", &MergeUIMgr::ResetDailyOrder},
        {"ResetExpiredOrder", &MergeUIMgr::ResetExpiredOrder},
    };
    // The hook buttons sit in a list beside this node, not under it. Without that list the picker
    // still works.
    if (const Ref<GameObject> buttons = Node().Find("../Hooks/Viewport/Content")) {
        for (const auto& [name, action] : actions) {
            MonoHelper::TryBindZDBtnEvent(buttons, name, Bind(this, action));
        }
    }
    // Comes last because the number of group buttons is worked out from _productList, which has to
    // be filled by then.
    InitChessGMPanle();
}

void MergeUIMgr::InitChessGMPanle() {
    const Ref<GameObject> panel = Node().Child("GMChessPanel");
    const Ref<GameObject> group = panel->Child("ChessType");
    // This node is only the pattern for the copies, so it stays hidden; a copy therefore has to be
    // made active after cloning.
    group->SetActive(false);
    for (int index = 0; index < GetChessTypeGroupNum(); ++index) {
        const Ref<GameObject> copy = group->Clone(panel);
        copy->SetName("ChessType" + std::to_string(index));
        copy->SetActive(true);
        copy->Child<Text>("Text")->SetText(index == 0 ? TestText("ChessGroup.Rewards")
                                                      : TestText("ChessGroup.Producers", index));
        if (const auto button = copy->Get<ZDButton>()) {
            // The index is captured by value, so that a button keeps its own group number after
            // the loop has ended.
            ButtonManager::AddListener(button, Bind(this, [this, index] { ShowCurChessTypeGM(index); }));
        }
    }
}

int MergeUIMgr::GetChessTypeGroupNum() const {
    const int producers = static_cast<int>(_productList.size());
    // Rounds the producer groups up and adds one for the rewards: 40 producers give (40 + 4) / 5 =
    // 8, plus 1 makes 9. With 41, the last producer would get a group of its own.
    return (producers + kProducersPerGroup - 1) / kProducersPerGroup + 1;
}

std::optional<std::vector<int>> MergeUIMgr::GetChessTypeGroupIndexList(int groupIndex) const {
    if (groupIndex == 0) {
        return std::nullopt;
    }
    std::vector<int> positions;
    // Group 3 starts at 5 * 3 - 5 = 10 and stops before 15, giving positions 10 to 14. The check
    // against the list's size cuts a last group that is not full, and leaves a group past the end
    // empty.
    for (int position = kProducersPerGroup * groupIndex - kProducersPerGroup;
         position < kProducersPerGroup * groupIndex && position < static_cast<int>(_productList.size()); ++position) {
        positions.push_back(position);
    }
    return positions;
}

void MergeUIMgr::ShowCurChessTypeGM(int groupIndex) {
    Node().Child("GMChessPanel")->SetActive(false);
    Node().Child("Chess")->SetActive(true);
    const Ref<GameObject> title = Node().Child("Chess/Title");
    if (groupIndex == 0) {
        // The reward list already begins with None, so it can be taken over as it is.
        _curChessTypeList = _rewardsList;
        title->SetActive(false);
    } else {
        // Starting afresh drops the previous group's types. For group 1 the list becomes None,
        // then 2001 to 2005 at indexes 1 to 5, then what those producers make from index 6 on.
        _curChessTypeList = {EChessType::None};
        std::string heading = TestText("ChessGroup.Title");
        const std::vector<int> positions = GetChessTypeGroupIndexList(groupIndex).value_or(std::vector<int>{});
        for (const int position : positions) {
            _curChessTypeList.push_back(_productList[position]);
            heading += GetChessNameByType(_productList[position]) + ",";
        }
        // A second pass keeps the group's producers together, ahead of their products. Nothing
        // removes duplicates, so a type listed for two producers is offered twice.
        for (const int position : positions) {
            for (const EChessType made : ChessConf::Get().GetProductAllTypes(_productList[position])) {
                _curChessTypeList.push_back(made);
            }
        }
        title->SetActive(true);
        title->Child<Text>(".")->SetText(heading);
    }
    // Built in the order of _curChessTypeList, without skipping an entry, because the dropdown's
    // index is used to look up the type.
    std::vector<std::string> names;
    names.reserve(_curChessTypeList.size());
    for (const EChessType type : _curChessTypeList) {
        names.push_back(GetChessNameByType(type));
    }
    // The old options have to go first, or the new names would follow them and the indexes would
    // no longer match the list.
    _chessTypeDropDown->ClearOptions();
    _chessTypeDropDown->AddOptions(names);
}

void MergeUIMgr::ReturnChessGmPanel() {
    Node().Child("GMChessPanel")->SetActive(true);
    Node().Child("Chess")->SetActive(false);
}

std::string MergeUIMgr::GetChessNameByType(EChessType chessType) {
    const std::string key = "ChessType." + std::to_string(static_cast<int>(chessType));
    if (chessType == EChessType::None) {
        return TestText("ChessType.None");
    }
    // Type 2003 is looked up as Test.ChessType.2003; a type without a text is shown as unknown, so
    // it still keeps its place in the dropdown.
    return ZDLocalizedString::Instance().HasString("Test." + key, "TestText/TestText.xml") ? TestText(key)
                                                                                           : TestText("Unknown");
}

void MergeUIMgr::SetChessType(int value) {
    // The list is empty until a group has been opened. An index outside it leaves the earlier
    // choice as it was.
    if (_curChessTypeList.empty() || value < 0 || value >= static_cast<int>(_curChessTypeList.size())) {
        return;
    }
    _chessType = _curChessTypeList[_chessTypeDropDown->Value()];
}

void MergeUIMgr::SetChessLevel(int value) {
    // Index 0 is the default option and stands for level 1, the same as index 1. An index above 10
    // leaves the level unchanged.
    if (value == 0) {
        _level = 1;
    } else if (value <= kMaxLevel) {
        _level = value;
    }
}

}  // namespace Game::Tests
