/*
 * Runs the bar under the board, which shows one of nine panels at a time. A slot id comes in
 * through ShowWhitchInfoItem, the item is fetched from MergeData, ShowItem picks a panel by status
 * and kind, and ShowOnly switches the panels over. The buttons act on _curSlotId, so it is stored
 * before a panel is filled. Sales, deletions and undo are passed on as events, and the undo panel
 * then reads the removed item back from MergeData. Showing another panel ends that undo.
 */
#include "merge/scene/MergeBottomLayer.h"

#include "app/time/TimeUtil.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/chess/RequirementProduceItem.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/CollectChessConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/items/BatteryChessData.h"
#include "merge/items/FuncChessData.h"
#include "merge/items/RequirementProduceData.h"
#include "merge/scene/CellActions.h"
#include "merge/scene/MergeScene.h"
#include "merge/scene/WareHouseButton.h"
#include "merge/state/MergeData.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

constexpr const char* kDefault = "DefaultInfo";
constexpr const char* kNormal = "NorMalInfoItem";
constexpr const char* kDelete = "DeleteItem";
constexpr const char* kSell = "SellItem";
constexpr const char* kUndo = "WithDrawSell";
constexpr const char* kOffline = "OffLineInfoItem";
constexpr const char* kRequire = "RequireInfoItem";
constexpr const char* kBubble = "BubbleInfoItem";
constexpr const char* kMultiRequire = "MultiRequirementInfoItem";
// A new panel must be listed here too: ShowOnly hides nothing outside this list, and Init wires
// the shared buttons by it.
constexpr const char* kPanels[] = {kDefault, kNormal,  kDelete, kSell,        kUndo,
                                   kOffline, kRequire, kBubble, kMultiRequire};

constexpr const char* kPiece = "Checkerboard.Piece";
constexpr const char* kGenerator = "Checkerboard.Generator";

/// Most descriptions have a second wording for the top of a chain.
std::string ByLevel(const std::string& key, const ChessBaseData& item) {
    // For a top-level item "Checkerboard.Piece" becomes "Checkerboard.Piecemax"; below the top the
    // key is used as it stands.
    return BoardFeedback::Text(item.IsMaxLevel() ? key + "max" : key);
}

// In ShowSellOrDelete and on the requirement panels a price below 1 means the item can only be
// deleted.
int PriceOf(const ChessBaseData& item) {
    return ChessConf::Get().GetChessPrice(item.Id);
}

void SetText(const GameObject& panel, std::string_view path, std::string_view text) {
    panel.Child<Text>(path)->SetText(text);
}

}  // namespace

void MergeBottomLayer::Init() {
    OnClick("WareHouse", Bind(this, &MergeBottomLayer::OnClickWareHouseBtn));
    OnClick("ReturnHome", &MergeScene::ReturnHome);
    // The button shows where it leads.
    if (const Ref<Image> icon = Find<Image>("ReturnHome/Icon")) {
        icon->SetSprite(Sprite::Load(MergeScene::CameFromTown() ? "icon_town" : "icon_home"));
    }
    // Each name is taken as a std::string so that a button's path can be joined on with +, which
    // two character pointers do not allow.
    for (const std::string panel : kPanels) {
        OnClick(panel + "/DeleteBtn", Bind(this, &MergeBottomLayer::DeleteCurChess));
        OnClick(panel + "/SellBtn", Bind(this, &MergeBottomLayer::SellCurChess));
        OnClick(panel + "/TitleBg/ChessInfoBtn", Bind(this, &MergeBottomLayer::ShowCurChessInfoView));
    }
    OnClick("WithDrawSell/WithDrawBtn", Bind(this, &MergeBottomLayer::WithDrawCurChess));
    for (const std::string group : {"NoAds", "Ads", "NormalRoot"}) {
        // The slot is read when the button is pressed, not when it is wired, so one handler serves
        // whichever bubble is selected by then.
        OnClick(fmt::format("{}/{}/PokeBtn", kBubble, group),
                Bind(this, [this] { CellActions::PokeBubble(_curSlotId); }));
    }
    for (const std::string group : {"NoAds", "Ads"}) {
        OnClick(fmt::format("{}/{}/CoinBtn", kBubble, group), Bind(this, &MergeBottomLayer::BuyBubbleChess));
    }
    // The number is a place in _requireChessIds, which ShowRequireInfoItem fills: 0 for the first
    // wanted item, 1 for the second choice.
    OnClick("RequireInfoItem/NeedChess", Bind(this, [this] { ShowRequireChessInfoView(0); }));
    OnClick("MultiRequirementInfoItem/NeedChess1", Bind(this, [this] { ShowRequireChessInfoView(0); }));
    OnClick("MultiRequirementInfoItem/NeedChess2", Bind(this, [this] { ShowRequireChessInfoView(1); }));
    // This goes through ShowOnly, so an undo still held in MergeData when the bar is set up is
    // dropped and saved as gone.
    ShowDefaultInfoItem();
    WareHouseTF()->SetActive(MergeHelper::IsOpenMergeStoreHouse());
}

/// Not every panel has every button.
void MergeBottomLayer::OnClick(std::string_view path, Action<> action) {
    // A path that leads to no button is passed over quietly, so a mistyped one shows up only as a
    // button that does nothing.
    if (const Ref<ZDButton> button = Find<ZDButton>(path)) {
        button->OnClickedEvent += std::move(action);
    }
}

Ref<WareHouseButton> MergeBottomLayer::GetWareHouseButton() const {
    return Child<WareHouseButton>("WareHouse");
}

void MergeBottomLayer::ShowWhitchInfoItem(int slotId) {
    const ChessPtr item = MergeData::Current().GetChessData(slotId);
    if (item && !ChessConf::Get().IsErrorChess(item->Id)) {
        // Only a valid item moves the selection. When the default panel is shown instead, the
        // former id stays, so the id alone does not tell whether something is selected.
        _curSlotId = slotId;
        ShowItem(*item);
    } else {
        ShowDefaultInfoItem();
    }
}

// For changes that may concern another cell: the bar is redrawn only if the changed cell is the
// selected one.
void MergeBottomLayer::JudgeSplashCurBottomInfo(int slotId) {
    if (slotId == _curSlotId) {
        SplashCurBottomInfo();
    }
}

// The item is looked up again by its slot, so a cell that was emptied or refilled since the last
// draw gives the default panel or the new item.
void MergeBottomLayer::SplashCurBottomInfo() {
    // With nothing selected there is nothing to refresh, and an offer to undo must survive a neighbour's product.
    if (!Child(kDefault)->IsActiveSelf() && !Child(kUndo)->IsActiveSelf()) {
        ShowWhitchInfoItem(_curSlotId);
    }
}

void MergeBottomLayer::ShowOnly(std::string_view panel) {
    for (const std::string_view name : kPanels) {
        Child(name)->SetActive(name == panel);
    }
    // A slot of -1 means that no undo is pending, and then nothing is saved. The undo panel is
    // exempt because WithDrawCurChess still needs the removed item in MergeData.
    if (MergeData& merge = MergeData::Current(); panel != kUndo && merge.CurDeleteSlotId != -1) {
        merge.ClearDeleteChess();
        merge.Save();
    }
}

void MergeBottomLayer::ShowNotice(std::string_view key) {
    ShowOnly(kDefault);
    Child<ZDLocalizedText>("DefaultInfo/Text")->SetLocalizedKey(key);
}

// The panel must have a ShowText of its own. The bubble panel keeps its text deeper, under
// NormalRoot, and so uses ShowTitled directly.
GameObject& MergeBottomLayer::Show(std::string_view panel, const ChessBaseData& item, std::string_view description) {
    GameObject& shown = ShowTitled(panel, item);
    SetText(shown, "ShowText", description);
    return shown;
}

GameObject& MergeBottomLayer::ShowTitled(std::string_view panel, const ChessBaseData& item) {
    ShowOnly(panel);
    GameObject& shown = *Child(panel);
    SetText(shown, "TitleBg/TitleTxt",
            ZDLocalizedString::Localized(MergeHelper::GetNameKey(item.Id), "ChessNameText/ChessNameText.xml") +
                Strings::Format(BoardFeedback::Text("Checkerboard.Title"), item.Level));
    return shown;
}

// The order of the checks matters. A hidden item comes first, so that its name is not given away.
// Bubbles and locked items come before the kinds, so a locked producer gets the plain piece text
// and not its producer panel. Collected items that are building material fall through to the last
// branch.
void MergeBottomLayer::ShowItem(const ChessBaseData& item) {
    const bool isCollected = item.As<CollectItemData>() != nullptr;
    if (item.Status == ChessItemStatus::Hide) {
        ShowNotice("Checkerboard.Lockedbox");
    } else if (item.IsBubble()) {
        ShowBubbleInfoItem(item);
    } else if (item.Status == ChessItemStatus::Lock || MergeHelper::IsMaxLevelBuildObj(&item)) {
        Show(kNormal, item, ByLevel(kPiece, item));
    } else if (item.As<FuncChessData>()) {
        ShowFuncChessInfoItem(item);
    } else if (item.As<BatteryChessData>()) {
        Show(kDelete, item,
             ZDLocalizedString::Localized("Information.Battery_2", "InformationText/InformationText.xml"));
    } else if (const auto* producer = item.As<ProduceItemData>()) {
        ShowProducer(*producer);
    } else if (isCollected && !MergeHelper::IsBuildMaterial(item.Type)) {
        ShowRewardInfoItem(item);
    } else {
        ShowSellOrDelete(item);
    }
}

void MergeBottomLayer::ShowBubbleInfoItem(const ChessBaseData& item) {
    // A bubble with a negative deadline gets the default panel. At a deadline equal to the present
    // second the bubble still counts as whole.
    if (item.BubbleDeadLine < 0) {
        ShowDefaultInfoItem();
        return;
    }
    const GameObject& panel = ShowTitled(kBubble, item);
    // A burst bubble keeps the line it had.
    if (TimeUtil::Now() <= item.BubbleDeadLine) {
        SetText(panel, "NormalRoot/ShowText", BoardFeedback::Text("Checkerboard.Bubbletext_1"));
    }
    // Each way to buy says what it costs; the first keep is free.
    const bool isFree = MergeData::Current().CouldFreeBuyBubble();
    for (const std::string group : {"NoAds", "Ads"}) {
        const GameObject& pay = *panel.Child(group + "/CoinBtn");
        pay.Child("FreeTxt")->SetActive(isFree);
        pay.Child("Num")->SetActive(!isFree);
        pay.Child("Icon")->SetActive(!isFree);
        SetText(pay, "Num", std::to_string(CellActions::BubblePrice(item.Id)));
    }
}

void MergeBottomLayer::BuyBubbleChess() {
    CellActions::BuyBubbleChess(_curSlotId);
    // The cell is read again because its content depends on how the purchase went, and the panel
    // must show what is there now.
    ShowWhitchInfoItem(_curSlotId);
}

void MergeBottomLayer::ShowFuncChessInfoItem(const ChessBaseData& item) {
    // Of the functional items that get this far, only scissors are offered for sale.
    if (item.Type == EChessType::Scissors) {
        ShowSellItem(item);
    } else {
        Show(kNormal, item, ByLevel(item.As<FuncChessData>()->IsItemBox() ? kGenerator : kPiece, item));
    }
}

// Kinds with wording of their own are settled first, then whatever needs feeding, then the clock,
// and only then the question of selling. Moving a later check up would hide the wanted item behind
// a general text.
void MergeBottomLayer::ShowProducer(const ProduceItemData& item) {
    const auto* choosy = item.As<MultiRequirementProduceData>();
    // Waiting takes both: the cooldown still runs and no uses are left. A producer with uses left
    // is not waiting, even during a cooldown.
    const bool isWaiting = !item.ReturnCdFinish() && !item.IsHaveUseNum();
    if (item.Type == EChessType::EveryDayGift) {
        Show(kNormal, item, ByLevel("Checkerboard.Gift", item));
    } else if (item.Type == EChessType::TreasurePot) {
        // The task is done but there is nothing to take yet, so the pot is shown as opening.
        const bool isOpening = item.IsFinishTask && !item.IsHaveUseNum();
        Show(kNormal, item,
             isOpening ? BoardFeedback::Text("Checkerboard.Safeopen") : ByLevel("Checkerboard.Safe", item));
    } else if (item.Type == EChessType::PizzaMealBag || item.Type == EChessType::BurgerMealBag) {
        // What a meal bag takes follows from its type alone, and it is always shown as fed.
        ShowRequireInfoItem(item, {item.Type == EChessType::PizzaMealBag ? ChessIds::kPizzaKit : ChessIds::kBurgerKit},
                            true);
    } else if (item.As<TapConsumeProductData>()) {
        Show(kDelete, item, BoardFeedback::Text(kGenerator));
    } else if (item.CurNeedRequirement != 0) {
        ShowRequireInfoItem(item, {item.CurNeedRequirement}, item.IsGetRequirement);
    } else if (choosy && !choosy->AllRequirementIds().empty()) {
        // Nothing has been settled on yet, so the possible choices are shown. The last argument
        // has no effect here, since the choice panel has no mark for being fed.
        ShowRequireInfoItem(item, choosy->AllRequirementIds(), false);
    } else if (item.IsUtcTime() && !ZDDateOnline::IsUpdated()) {
        // An item that runs on UTC time needs the online date, so until that has been updated the
        // offline panel stands in for its state.
        Show(kOffline, item, BoardFeedback::Text("Checkerboard.Offline"));
    } else if (isWaiting || MergeHelper::IsFreeBox(item.Type) || WarehouseStorageConf::Get().IsMainProduct(item.Type)) {
        // These are not offered for sale. With no product to give, the plain piece text is used,
        // even at the top level.
        Show(kNormal, item, item.ProductMoreThan0() ? ByLevel(kGenerator, item) : BoardFeedback::Text(kPiece));
    } else {
        ShowSellOrDelete(item);
    }
}

// The list must not be empty, since its front is read unchecked. The callers pass either a single
// id or a list they have found to be filled.
void MergeBottomLayer::ShowRequireInfoItem(const ChessBaseData& item, std::vector<int> wanted, bool isFed) {
    const bool isChoice = item.As<MultiRequirementProduceData>() != nullptr;
    const GameObject& panel = Show(isChoice ? kMultiRequire : kRequire, item, ByLevel(kGenerator, item));
    if (isChoice) {
        panel.Child<ChessWebpImage>("NeedChess1/Img")->SetChessId(wanted.front());
        // With {7, 9} the second picture shows 9; with {7} alone both pictures show 7.
        panel.Child<ChessWebpImage>("NeedChess2/Img")->SetChessId(wanted[wanted.size() > 1 ? 1 : 0]);
    } else {
        panel.Child<ChessWebpImage>("NeedChess/Img")->SetChessId(wanted.front());
        panel.Child("NeedChess/Get")->SetActive(isFed);
    }
    // One of the two buttons is shown at a time: a price of 0 gives the delete button, a price of
    // 1 the sell button.
    panel.Child("DeleteBtn")->SetActive(PriceOf(item) < 1);
    panel.Child("SellBtn")->SetActive(PriceOf(item) >= 1);
    SetText(panel, "SellBtn/Num", fmt::format("+{0}", PriceOf(item)));
    // Moved last, because the pictures above still read the list. It is kept for the presses on
    // the wanted items.
    _requireChessIds = std::move(wanted);
}

void MergeBottomLayer::ShowRewardInfoItem(const ChessBaseData& item) {
    // The list holds the prop first and its amount second. A list of {BuildGold, 50} gives the
    // banknote wording with 50 filled in, and a prop other than BuildGold and MergeEnergy gets the
    // coin wording. With fewer than two entries the key goes unused and the plain piece text is
    // shown.
    const std::vector<int>& reward = CollectChessConf::Get().GetCollectItemRewards(item.Id);
    const auto prop = static_cast<PropID>(reward.empty() ? 0 : reward[0]);
    const char* key = prop == PropID::BuildGold     ? "Checkerboard.Banknotes"
                      : prop == PropID::MergeEnergy ? "Checkerboard.Energy"
                                                    : "Checkerboard.Coin";
    Show(kNormal, item, reward.size() < 2 ? ByLevel(kPiece, item) : Strings::Format(ByLevel(key, item), reward[1]));
}

void MergeBottomLayer::ShowSellOrDelete(const ChessBaseData& item) {
    if (PriceOf(item) < 1) {
        Show(kDelete, item, ByLevel(kPiece, item));
    } else {
        ShowSellItem(item);
    }
}

void MergeBottomLayer::ShowSellItem(const ChessBaseData& item) {
    // At the top level the piece text takes over, so ByLevel is not asked here for a "max" form of
    // the click text.
    const bool growsByTaps = MergeHelper::IsTapChess(item) && !item.IsMaxLevel();
    const GameObject& panel = Show(kSell, item, ByLevel(growsByTaps ? "Checkerboard.Click" : kPiece, item));
    SetText(panel, "SellBtn/Num", fmt::format("+{0}", PriceOf(item)));
}

void MergeBottomLayer::ShowWithDrawItem() {
    // Filled by the deletion that has just run. If nothing was deleted, there is nothing to offer
    // back.
    const ChessPtr item = MergeData::Current().CurDeleteChess;
    if (!item) {
        ShowDefaultInfoItem();
        return;
    }
    ShowOnly(kUndo);
    const GameObject& panel = *Child(kUndo);
    panel.Child<ChessWebpImage>("ChessImg")->SetChessId(item->Id);
    panel.Child("WithDrawBtn/BuildCoin")->SetActive(PriceOf(*item) >= 1);
    // The price is shown as a cost: an item priced at 12 reads "-12", the amount OnWithDrawChess
    // takes. Below 1 the whole coin part is hidden.
    SetText(panel, "WithDrawBtn/BuildCoin/Num", fmt::format("-{0}", PriceOf(*item)));
}

void MergeBottomLayer::RemoveCurChess(const Event<int>& request) {
    const BoardSlot* cell = BoardSlotPageMgr::Page()->GetBoardSlot(_curSlotId);
    if (!cell) {
        Log::Info("Error!");
        return;
    }
    // While a producer reports IsInRequireFly the press is dropped, not kept for later. Items that
    // are no FedProducer pass straight on.
    if (const auto producer = cell->Chess().As<FedProducer>(); !producer || !producer->IsInRequireFly()) {
        // The request must run before the panel is shown, because ShowWithDrawItem reads the
        // removed item that it leaves in MergeData.
        request.Run(_curSlotId);
        ShowWithDrawItem();
    }
}

void MergeBottomLayer::WithDrawCurChess() {
    // The event has to come first: ShowDefaultInfoItem ends the undo through ShowOnly, and the
    // removed item would be gone before it could be put back.
    OnClickWithDrawButton.Run();
    _curSlotId = -1;
    ShowDefaultInfoItem();
}

void MergeBottomLayer::SaveChessToStore() {
    OnSaveStoreChess.Run(_curSlotId);
    ShowDefaultInfoItem();
}

void MergeBottomLayer::ShowRequireChessInfoView(size_t index) const {
    // The second choice has no entry when only one item is wanted, and before the first
    // requirement panel the list is empty.
    if (index < _requireChessIds.size()) {
        OnShowChessInfoViewByChessId.Run(_requireChessIds[index]);
    }
}

}  // namespace Game
