#include "merge/guides/MergeGuides.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/scene/Popups.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/board/Drag3D.h"
#include "merge/chess/ChessBase.h"
#include "merge/config/ChessIds.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/energy/EnergyAssistButton.h"
#include "merge/energy/EnergyAssistView.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/orderbar/TopRewardItem.h"
#include "merge/scene/MergeBottomLayer.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/scene/MergeScene.h"
#include "merge/scene/MergeTipRootLayer.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

using enum GuideID;

constexpr std::pair<GuideID, MergeGuideCfgPtr (GuideMainData::*)()> kGuides[] = {
    {FirstMerge, &GuideMainData::MergeGuideFirstMerge},
    {MergeOrder, &GuideMainData::MergeGuideMergeOrder},
    {MergeBackHome, &GuideMainData::MergeGuideBackHome},
    {MergeClaimReward, &GuideMainData::MergeClaimReward},
    {MergeWareHouse, &GuideMainData::MergeGuideWareHouse},
    {MergeShop, &GuideMainData::MergeGuideShop},
    {MergeBuildMaterial, &GuideMainData::MergeBuildMaterial},
    {MergeBubble, &GuideMainData::MergeGuideBubble},
    {MergeBuildCoin, &GuideMainData::MergeGuideBuildCoin},
    {MergeChessInfo, &GuideMainData::MergeGuideChessInfo},
    {MergeEnergyAssist, &GuideMainData::MergeGuideEnergyAssist},
    {MergeHighEnergyAssist, &GuideMainData::MergeGuideHighEnergyAssist},
    {MergeWareHouse_Product, &GuideMainData::MergeGuideWareHouseProduct},
    {MergeScissors, &GuideMainData::MergeGuideScissors},
    {MergeStone, &GuideMainData::MergeGuideStone},
    {MergeSailing, &GuideMainData::MergeGuideSailing},
    {MergeMushroom, &GuideMainData::MergeGuideMushroom},
};

/// Stands for the storehouse button where a step names a cell.
constexpr GuideCell kWareHouseCell{10, 8};
/// How far from a cell the explanation stands.
constexpr float kTextDistance = 250;

GuideData& Progress() {
    return DataManager::CurrentUser().GetGuideData();
}

/// For the guides that players from before they existed are spared.
bool IsNewTo(GuideID id) {
    return !MergeHelper::IsOldMergePlayerNoFuncGuide() && !Progress().IsFinishMergeFuncGuide(id);
}

bool CouldShowBubbleGuide(const ChessBaseData& item) {
    return item.IsBubble() && IsNewTo(MergeBubble);
}

/// Not in a bubble, where the tap that the guide waits for would collect nothing.
bool CouldShowMaterialGuide(const ChessBaseData& item) {
    return item.IsNormal() && MergeHelper::IsMaxLevelMaterialChess(item.Id) && IsNewTo(MergeBuildMaterial);
}

BoardSlotPage& Board() {
    return *BoardSlotPageMgr::Page();
}

OrderLayer& OrderBar() {
    return *MergeScene::Current()->GetOrderLayer();
}

/// The card of the order that the guide to item information points at; empty while it is not on the bar.
Ref<OrderItem> GetChessInfoGuideOrder() {
    constexpr int kOrderId = 30;
    const std::vector<Ref<OrderItem>> cards = OrderBar().Cards();
    const auto card =
        std::ranges::find(cards, kOrderId, [](const auto& each) { return each->GetOrderData()->OrderId; });
    return card == cards.end() ? nullptr : *card;
}

Ref<OrderItem> GetFirstOrder() {
    const std::vector<Ref<OrderItem>> cards = OrderBar().Cards();
    return cards.empty() ? nullptr : cards.front();
}

Ref<GameObject> NodeOf(const Ref<OrderItem>& card) {
    return card ? &card->Node() : nullptr;
}

/// The control that shows a finger of its own while a step is about it; null for the others.
IFingerTip* FingerOn(GuideButtonID id) {
    if (id == GuideButtonID::EnergyAssist) {
        return MergeGamePage::Instance()->GetEnergyAssistButton().Get();
    }
    if (const Ref<OrderItem> card = id == GuideButtonID::MergeChessInfo ? GetChessInfoGuideOrder() : nullptr) {
        return card->GetOrderRequireItem(0).Get();
    }
    const Ref<GameObject> box = id == GuideButtonID::MergeClaimReward ? OrderBar().GetTopRewardTF() : nullptr;
    return box ? box->Get<TopRewardItem>().Get() : nullptr;
}

void ShowFinger(GuideButtonID id, bool shown) {
    if (IFingerTip* control = FingerOn(id)) {
        shown ? control->ShowTip() : control->HidenTip();
    }
}

/// The first event's guide to its item that is due.
const MergeHooks::EntryGuide* DueEntryGuide() {
    for (const MergeHooks::EntryGuide& entry : MergeHooks::Instance().EntryGuides) {
        if (!Progress().IsFinishMergeFuncGuide(entry.Guide) && entry.IsDue()) {
            return &entry;
        }
    }
    return nullptr;
}

/// The first building's gift is out of the reward box and on the board, not yet merged into its twin on `twinSlot`.
bool IsGiftOnBoard(int twinSlot) {
    const MergeData& merge = MergeData::Current();
    const std::vector<int> held = merge.ReturnIdsInChessMap(GuideConstant::MergeClaimRewardChessID);
    return merge.GetNewRewardId() == -1 && std::ranges::any_of(held, [twinSlot](int slot) { return slot != twinSlot; });
}

Vec2 TowardsMiddle(float height) {
    return {0, height < 0 ? height + kTextDistance : height - kTextDistance};
}

}  // namespace

bool MergeGuides::IsRunningAnyOf(std::initializer_list<GuideID> ids) {
    return std::ranges::any_of(ids, [](GuideID id) { return GuideMainData::Instance().HasMergeGuide(id); });
}

void MergeGuides::FinishStepOf(std::initializer_list<GuideID> ids) {
    if (IsRunningAnyOf(ids)) {
        GuideMainData::Instance().GuideFinish(GuideMainData::Instance().RunningGuide()->ID);
    }
}

void MergeGuides::HandOverToStorehouse() {
    MergeHelper::RunFlags& flags = MergeHelper::Flags();
    flags.MergeStoreGuideInAlert = IsRunningAnyOf({MergeWareHouse});
    flags.MergeMaterialGuideInAlert = IsRunningAnyOf({MergeBuildMaterial});
    flags.MergeWareHouseProductGuideInAlert = IsRunningAnyOf({MergeWareHouse_Product});
    if (!IsRunningAnyOf({MergeWareHouse, MergeBuildMaterial, MergeWareHouse_Product})) {
        return;
    }
    // Every step of these guides on the board leads into the storehouse. A player who opens it before the guide asks
    // (with a tap on the lit button instead of the drag) has found the way in: the board's part is over, whichever
    // step it was at, and the storehouse goes on with its own step, or ends the guide when it has nothing to show.
    const Ref<MergeScene> scene = MergeScene::Current();
    if (const Ref<MergeGuideLayer> layer = scene && scene->Guides() ? scene->Guides()->_mergeGuideLayer : nullptr) {
        layer->EndGuide();
    } else {
        GuideMainData::Instance().EndGuide();
    }
}

bool MergeGuides::IsFirstBuildingOpen() {
    constexpr int kTutorialTask = 40010101;
    return MergeData::Current().IsFinishBuildTask(MergeBuildingTaskConf::Get().GetBuildId(kTutorialTask),
                                                  kTutorialTask);
}

void MergeGuides::SettleFirstBuilding() {
    GuideData& progress = Progress();
    if (progress.MergeGuideID == UnlockBuild && IsFirstBuildingOpen()) {
        progress.NextMegerGuide();
        DataManager::SaveUserData();
    } else if (progress.MergeGuideID == MergeClaimReward && !IsFirstBuildingOpen() &&
               MergeData::Current().MergeLevel == 1) {
        // The gift comes of the repair: with the building still closed, its guide would find nothing in the box and
        // end, and the building's own guide would never come again. Past merge level 1 the building's guide is no
        // longer shown, and the chain goes on from the gift as before.
        progress.MergeGuideID = UnlockBuild;
        DataManager::SaveUserData();
    }
}

GuideStepConfig* MergeGuides::CheckGuide(GuideID guideID) {
    if (Progress().MergeGuideID == OpenMerge) {
        Progress().NextMegerGuide();
    }
    // The town's guide saves as it ends: a game closed after the repair but before the guide's last tap comes to the
    // board with the building open, and the tutorial goes on from its gift here as it would in the town.
    SettleFirstBuilding();
    const bool isDue =
        guideID < MergeWareHouse ? guideID == Progress().MergeGuideID : !Progress().IsFinishMergeFuncGuide(guideID);
    const auto* guide = std::ranges::find(kGuides, guideID, [](const auto& entry) { return entry.first; });
    if (!isDue || guide == std::end(kGuides)) {
        return nullptr;
    }
    if (!_mergeGuideLayer) {
        CreateLayer(guideID);
    }
    const MergeGuideCfgPtr config = (GuideMainData::Instance().*guide->second)();
    // The words are placed for the design's screen; on a taller one they go down with the board. A step that places
    // them by a cell does so again when it shows.
    for (GuideStepConfig& step : config->Steps) {
        step.ContentPositon.y -= MergeScene::Current()->BoardDrop();
    }
    if (guideID == MergeClaimReward && config->Steps.size() > 1 && IsGiftOnBoard(config->Steps[1].TargetCell.Slot())) {
        // The gift was taken from the box before the guide was seen done (the game closed as it flew): the guide
        // goes on from the merge that it asks for next.
        config->Steps.pop_front();
    }
    _mergeGuideLayer->SetGuideConfig(config);
    // These point at a card or an item on the order bar, which must stay where the finger is.
    if (guideID == MergeMushroom || guideID == MergeSailing || guideID == MergeChessInfo) {
        OrderBar().SetScrollEnabled(false);
        _orderBarHeld = true;
    }
    _mergeGuideLayer->StartGuide();
    return &config->Steps.front();
}

void MergeGuides::CreateLayer(GuideID guideID) {
    _mergeGuideLayer = AlertManager::Instance().CreateMergeGuide(guideID);
    MergeGuideLayer& layer = *_mergeGuideLayer;
    Board().Child<Drag3D>(".")->AddGuideTouch(layer);
    layer.OnDidEndGuide += Bind(this, [this] {
        _mergeGuideLayer = nullptr;
        if (std::exchange(_orderBarHeld, false)) {
            OrderBar().SetScrollEnabled(true);
        }
    });
    layer.GetGuideButton = Bind(this, &MergeGuides::GetGuideButton);
    layer.OnShowGuideButton += [](GuideButtonID id) { ShowFinger(id, true); };
    layer.OnHidenGuideButton += [](GuideButtonID id) { ShowFinger(id, false); };
    layer.GetCellPosition = &GetCellPosition;
    layer.HasStepTarget = Bind(this, &MergeGuides::HasStepTarget);
    layer.IsStepMoot = &IsStepMoot;
    layer.GetStartDragPosition = &GetStartDragPosition;
    layer.GetCellPicture = [](GuideCell cell) -> SpritePtr {
        const BoardSlot* slot = Board().GetBoardSlot(cell.Slot());
        if (!slot || !slot->Chess()) {
            return nullptr;
        }
        const Ref<SpriteRenderer> picture = slot->Chess()->Child<SpriteRenderer>("Picture");
        return picture ? picture->GetSprite() : nullptr;
    };
    layer.DoShowHandClicked += [](GuideCell cell) {
        if (BoardSlot* slot = Board().GetBoardSlot(cell.Slot())) {
            slot->ShowTip(IsRunningAnyOf({MergeBuildMaterial}) ? "TopLayer" : "OverGameAlert");
        }
    };
}

Ref<GameObject> MergeGuides::GetGuideButton(GuideButtonID id) const {
    const MergeScene& scene = *MergeScene::Current();
    switch (id) {
        case GuideButtonID::OrderFinish: return NodeOf(GetFirstOrder());
        case GuideButtonID::MergeClaimReward: return OrderBar().GetTopRewardTF();
        case GuideButtonID::MergeChessInfo: return NodeOf(GetChessInfoGuideOrder());
        case GuideButtonID::MergeBackBtn: return scene.GetMergeBottomLayer()->ReturnHomeTF();
        case GuideButtonID::MergeWareHouse: return scene.GetMergeBottomLayer()->WareHouseTF();
        case GuideButtonID::MergeShop: return MergeGamePage::Instance()->MergeShopBarTF();
        case GuideButtonID::EnergyAssist: return MergeGamePage::Instance()->GetEnergyAssistButton()->Node();
        case GuideButtonID::MergeBubble: return scene.GetMergeTipRootLayer()->Node();
        default: return OrderBar().GuideItem(id);
    }
}

bool MergeGuides::HasStepTarget(const GuideStepConfig& step) const {
    switch (step.OpType) {
        // The layer looks after the buttons itself.
        case GuideOpType::ClickButton: return true;
        // A drag from a cell that was emptied (its item taken by an order or gone with its event), or a tap on one,
        // could never be done.
        case GuideOpType::DragToTarget:
        case GuideOpType::CellClick: {
            const GuideCell asked = step.OpType == GuideOpType::DragToTarget ? step.BeginCell : step.TargetCell;
            const BoardSlot* cell = Board().GetBoardSlot(asked.Slot());
            if (!cell || cell->IsEmpty()) {
                return false;
            }
            // Every drag of the board's guides is a merge, or a drop on the storehouse button: one whose target has
            // lost the twin (taken by an order, moved, merged with something else) could never be done either.
            if (step.OpType != GuideOpType::DragToTarget || step.TargetCell == kWareHouseCell) {
                return true;
            }
            const BoardSlot* target = Board().GetBoardSlot(step.TargetCell.Slot());
            const ChessPtr held = cell->Data();
            const ChessPtr twin = target && target != cell ? target->Data() : nullptr;
            return held && twin && twin->Id == held->Id;
        }
        default: return true;
    }
}

bool MergeGuides::IsStepMoot(const GuideStepConfig& step) {
    if (step.OpType != GuideOpType::ClickButton) {
        return false;
    }
    // An order that is not ready has no button to serve it: the items that the guide had the player make are not what
    // it asks for (a game closed half way through the first merges made others).
    if (step.ButtonID == GuideButtonID::OrderFinish) {
        const Ref<OrderItem> first = GetFirstOrder();
        return first && first->Node().IsActive() && !first->IsFinishOrder();
    }
    // The step to the first building's gift may be skipped: with nothing in the reward box, there is nothing to take.
    if (step.ButtonID == GuideButtonID::MergeClaimReward) {
        const Ref<GameObject> box = OrderBar().GetTopRewardTF();
        return !box || !box->IsActive();
    }
    return false;
}

Vec2 MergeGuides::GetCellPosition(GuideCell cell) {
    if (cell.Row == kWareHouseCell.Row && cell.Col == kWareHouseCell.Col) {
        // A little down and left of the button's middle, where a finger's tip looks as if it presses it.
        const Vec2 middle = MergeScene::Current()->GetMergeBottomLayer()->WareHouseTF()->Position();
        return middle + Vec2(-0.1F, -0.1F);
    }
    return Board().ReturnSlotPos(cell.Slot());
}

std::optional<Vec2> MergeGuides::GetStartDragPosition(GuideStepConfig& step) {
    const int slotId = step.BeginDragID == 0 ? -1 : MergeData::Current().ReturnIdInChessMap(step.BeginDragID);
    if (slotId == -1) {
        return std::nullopt;
    }
    step.BeginCell = GuideCell::OfSlot(slotId);
    return Board().ReturnSlotPos(slotId);
}

float MergeGuides::HeightOf(int slotId) const {
    return _mergeGuideLayer ? _mergeGuideLayer->Node().ToLocal(Board().ReturnSlotPos(slotId)).y : 0;
}

void MergeGuides::OnInitCheckMergeGuide() {
    if (_mergeGuideLayer) {
        return;
    }
    if (OrderBar().IsCreateLimitOrder()) {
        OrderBar().ShowLimitOrderOpen();
    } else if (const MergeHooks::EntryGuide* entry = DueEntryGuide()) {
        if (CheckGuide(entry->Guide)) {
            entry->Started();
        }
    } else if (CouldShowWareHouseGuide()) {
        DragToWareHouse(MergeWareHouse, Board().GetClosetWareHouseSlot()->SlotId());
    } else if (MergeHelper::CouldShowMergeShopGuide()) {
        CheckGuide(MergeShop);
    } else if (CouldShowChessInfoGuide()) {
        CheckGuide(MergeChessInfo);
    } else if (CouldShowEnergyAssistGuide()) {
        OnCheckEnergyAssistGuide();
    } else if (CouldShowHighEnergyAssistGuide()) {
        OnCheckHighEnergyAssistGuide();
    } else if (CouldShowMergeWareHouseProductGuide()) {
        PopThen(AlertType::WareHouseHelpView, Bind(this, &MergeGuides::OnCheckMergeWareHouseProductGuide));
    }
}

bool MergeGuides::CouldShowWareHouseGuide() {
    return MergeHelper::IsOpenMergeStoreHouse() && MergeHelper::IsMergeStoreGuideLevel() && IsNewTo(MergeWareHouse) &&
           Board().GetClosetWareHouseSlot();
}

bool MergeGuides::CouldShowChessInfoGuide() {
    return IsNewTo(MergeChessInfo) && GetChessInfoGuideOrder();
}

void MergeGuides::CheckChessInfoGuide() {
    if (!_mergeGuideLayer && CouldShowChessInfoGuide()) {
        CheckGuide(MergeChessInfo);
    }
}

bool MergeGuides::CouldShowEnergyAssistGuide() {
    return MergeData::Current().MergeLevel >= ConfigManager::GetGlobalConfigInt(GlobalConfig::EnergyAssistOpenLevel) &&
           !MergeHelper::IsOpenMergeEnergyAssist();
}

void MergeGuides::OnCheckEnergyAssistGuide() {
    MergeScene::Current()->CouldEscClick = false;
    MergeGamePage::Instance()->GetEnergyAssistButton()->Node().SetActive(true);
    const Action<> pointAtButton = Bind(this, [this] {
        MergeScene::Current()->CouldEscClick = true;
        CheckGuide(MergeEnergyAssist);
    });
    if (const auto view = PopThen<EnergyAssistView>(AlertType::MergeEnergyAssistView, pointAtButton)) {
        view->ShowStartBtn();
    }
}

bool MergeGuides::CouldShowHighEnergyAssistGuide() {
    const int energy = DataManager::CurrentUser().GetMergeEnergyData().RealMergeEnergy();
    return MergeHelper::IsOpenMergeEnergyAssist() && !MergeHelper::IsOpenMergeHighEnergyAssist() &&
           energy >= MergeHelper::MergeHighEnergyAssistGuideNeedEnergy;
}

void MergeGuides::OnCheckHighEnergyAssistGuide() {
    // From here the guide's one tap leads to the new mode.
    MergeData::Current().SetEnergyAssistType(EnergyAssistType::Double);
    MergeData::Current().Save();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kEnergyAssistChange);
    CheckGuide(MergeHighEnergyAssist);
}

bool MergeGuides::CouldShowMergeWareHouseProductGuide() {
    const MergeData& merge = MergeData::Current();
    if (!MergeHelper::CouldShowMergeWareHouseProductGuide() ||
        Progress().IsFinishMergeFuncGuide(MergeWareHouse_Product)) {
        return false;
    }
    return StorableTopProducer() != -1 || merge.IsInStore(ChessIds::kTopTravelBox);
}

int MergeGuides::StorableTopProducer() {
    // The guide asks for the producer to be dragged into the storehouse, which must be able to take it: into its
    // place, or into a free slot while another one holds the place.
    const MergeData& merge = MergeData::Current();
    const int slotId = merge.ReturnIdInChessMap(ChessIds::kTopTravelBox);
    return slotId != -1 && merge.IsAllowAddToStore(*merge.GetChessData(slotId)) ? slotId : -1;
}

void MergeGuides::OnCheckMergeWareHouseProductGuide() {
    if (const int slotId = StorableTopProducer(); slotId != -1) {
        DragToWareHouse(MergeWareHouse_Product, slotId);
    } else if (MergeData::Current().IsInStore(ChessIds::kTopTravelBox) && CheckGuide(MergeWareHouse_Product)) {
        // One is stored already, so the guide begins at the storehouse button.
        std::deque<GuideStepConfig>& steps = GuideMainData::Instance().RunningGuide()->Steps;
        steps.pop_front();
        steps.front().GuideContent = "TownGuide.MotherPiece_1_5";
    }
}

void MergeGuides::DragToWareHouse(GuideID guideID, int slotId) {
    if (GuideStepConfig* step = CheckGuide(guideID)) {
        step->BeginCell = GuideCell::OfSlot(slotId);
        step->TargetCell = kWareHouseCell;
        step->ContentPositon = {0, HeightOf(slotId) + kTextDistance};
    }
}

void MergeGuides::OnChessToSlot(int slotId) {
    if (!_mergeGuideLayer) {
        CheckMergeOrderGuide();
    } else if (slotId == GuideConstant::FIRST_ORDER_SLOTID && IsRunningAnyOf({FirstMerge, MergeOrder})) {
        _mergeGuideLayer->PlayDismissEndGuide(Bind(this, &MergeGuides::CheckMergeOrderGuide));
    }
}

void MergeGuides::CheckMergeOrderGuide() {
    constexpr int kFirstProductCells[] = {31, 38, 45};
    std::vector<int> pair;
    for (const int slotId : kFirstProductCells) {
        if (Board().GetBoardSlot(slotId)->IsNormalStatusChess()) {
            pair.push_back(slotId);
        }
    }
    const MergeData& merge = MergeData::Current();
    if (pair.size() < 2 || merge.GetChessIdBySlotId(pair[0]) != merge.GetChessIdBySlotId(pair[1])) {
        return;
    }
    if (GuideStepConfig* step = CheckGuide(MergeOrder)) {
        step->BeginCell = GuideCell::OfSlot(pair[0]);
        step->TargetCell = GuideCell::OfSlot(pair[1]);
    }
}

void MergeGuides::OnOrderDelivered() {
    constexpr int kFirstTaskPrice = 5;
    // The first order's guide waits for two like items in the middle column, which a game left half way through the
    // first merges may never make again: once an order is served without it, what it teaches is done, and the
    // guides after it follow as they would have.
    if (Progress().MergeGuideID == MergeOrder) {
        Progress().NextMegerGuide();
        DataManager::SaveUserData();
    }
    if (Progress().MergeGuideID == FinishOrder && DataManager::CurrentUser().CurrentBuildCoins() >= kFirstTaskPrice) {
        Progress().NextMegerGuide();
        CheckGuide(MergeBackHome);
    }
}

void MergeGuides::OnProduceNewChessToSlot(int slotId) {
    const ChessPtr item = MergeData::Current().GetChessData(slotId);
    // One guide at a time: taking over would strand the running one half way.
    if (!item || _mergeGuideLayer) {
        return;
    }
    if (CouldShowBubbleGuide(*item)) {
        PointAt(MergeBubble, slotId);
    } else if (CouldShowMaterialGuide(*item)) {
        PointAt(MergeBuildMaterial, slotId);
    } else if (item->Id == ChessIds::kBuildCoin) {
        CheckMergeBuildCoinGuide();
    } else if (item->IsNormal() && (item->Id == ChessIds::kScissors || item->Id == ChessIds::kStone)) {
        PointAt(item->Id == ChessIds::kStone ? MergeStone : MergeScissors, slotId);
    }
}

void MergeGuides::PointAt(GuideID guideID, int slotId) {
    constexpr float kAboveBubbleTip = 700;
    GuideStepConfig* step = CheckGuide(guideID);
    if (!step) {
        return;
    }
    const float height = HeightOf(slotId);
    step->BeginCell = step->TargetCell = GuideCell::OfSlot(slotId);
    step->ContentPositon = TowardsMiddle(height);
    if (guideID == MergeBubble) {
        GuideMainData::Instance().RunningGuide()->Steps.back().ContentPositon =
            height < 0 ? Vec2(0, height + kAboveBubbleTip) : TowardsMiddle(height);
    }
}

void MergeGuides::CheckMergeBuildCoinGuide() {
    const std::vector<int> coins = MergeData::Current().ReturnIdsInChessMap(ChessIds::kBuildCoin);
    if (GuideStepConfig* step =
            coins.size() > 1 && !_mergeGuideLayer && IsNewTo(MergeBuildCoin) ? CheckGuide(MergeBuildCoin) : nullptr) {
        step->BeginCell = GuideCell::OfSlot(coins[0]);
        step->TargetCell = GuideCell::OfSlot(coins[1]);
        step->ContentPositon = {0, std::max(HeightOf(coins[0]), HeightOf(coins[1])) + kTextDistance};
    }
}

void MergeGuides::OnMerged(const BoardSlot& cell) {
    if (!IsRunningAnyOf({MergeBuildCoin})) {
        return;
    }
    GuideStepConfig& tap = GuideMainData::Instance().RunningGuide()->Steps.back();
    tap.BeginCell = tap.TargetCell = GuideCell::OfSlot(cell.SlotId());
    tap.ContentPositon = TowardsMiddle(MergeScene::Current()->Guides()->HeightOf(cell.SlotId()));
    FinishStepOf({MergeBuildCoin});
}

void MergeGuides::EndMergeBubbleGuide() {
    if (_mergeGuideLayer && IsRunningAnyOf({MergeBubble})) {
        _mergeGuideLayer->EndGuide();
    }
}

}  // namespace Game
