#include "playtest/merge/MergeBot.h"

#include <fmt/ranges.h>

#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/coding/Coding.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/scene/MergeScene.h"
#include "merge/scene/MergeTipRootLayer.h"
#include "merge/state/MergeHelper.h"
#include "merge/storehouse/ProductStoreItem.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"

namespace Playtest {
using namespace Game;
namespace {

/// So many acts without an order served or a task done, and the player would have given up.
constexpr int kStrandedAfter = 4000;
constexpr float kSettleSeconds = 0.2f;
constexpr float kDeliverySeconds = 1.5f;
/// How long a guide may take to move on once its step has been answered: the unlocking of a building plays out first.
constexpr int kGuideAnswerFrames = 10 * 60;
/// How often running the game may answer a step without its guide moving on before the step counts as holding the
/// player.
constexpr int kMostAnswersOfAStep = 10;

/// The buttons that get a player through the popups, in the order of preference.
constexpr const char* kAnswers[] = {"MergeThreeChoiceBoxView/ConfirmBtn",
                                    "MergeThreeChoiceBoxView/Result1",
                                    "FinishOrderView/PlayBtn",
                                    "MergePlotView/SkipBtn",
                                    "MergePlotView/FinishBtn",
                                    "MergePlotView/CloseBtn",
                                    "MergeUpgradeItemView/UpgradeBtn",
                                    "AirDropEndView/PlayBtn"};
constexpr const char* kBuildButtons[] = {"UnlockBtn", "UpgradeBtn"};
constexpr const char* kWaysToBoard[] = {"MergeBtn", "Root/Container/Close"};
constexpr const char* kSellButtons[] = {"MergeBottomLayer/SellBtn", "MergeBottomLayer/DeleteBtn"};
constexpr const char* kStorehouseButtons[] = {"MergeBottomLayer/WareHouse"};

int Energy() {
    return DataManager::CurrentUser().GetMergeEnergyData().RealMergeEnergy();
}

/// What a crash must not take from the player. Bubbles and auto producers go on by themselves, so the board is not
/// compared cell by cell.
std::string Holdings() {
    const MergeData& merge = MergeData::Current();
    const BagData& bag = DataManager::GetBagData();
    return fmt::format("level {}+{}, {} bricks, {} coins, {} rewards, {} items", merge.MergeLevel, merge.CurExp,
                       bag.GetPropCount(PropID::BuildGold), bag.GetPropCount(PropID::Gold), merge.GetTopRewardsNum(),
                       merge.ChessMap.size() + merge.StoreChessDic.size());
}

/// The orders and what the storehouse holds, for a stranded bot's report.
std::string Situation() {
    const MergeData& merge = MergeData::Current();
    std::string text = "orders";
    for (const OrderPtr& order : merge.OrderList) {
        text += fmt::format(" [{}]", fmt::join(order->Requirements, " "));
    }
    text += "; stored";
    for (const auto& [slot, item] : merge.StoreChessDic) {
        text += fmt::format(" {}", item->Id);
    }
    for (const auto& [slot, item] : merge.ProductStoreDic) {
        text += fmt::format(" {}", item->Id);
    }
    text += "; board";
    for (const auto& [cell, item] : merge.ChessMap) {
        text += fmt::format(" {}:{}", cell, item->Id);
    }
    const MergeMove plan = MergePlanner::Plan();
    text += fmt::format("; planned {} on {} to {}", ToInt(plan.What), plan.Cell, plan.Target);
    if (const BoardSlot* cell =
            BoardSlotPageMgr::Page() ? BoardSlotPageMgr::Page()->GetBoardSlot(plan.Cell) : nullptr) {
        text += fmt::format(" (chosen {}, in flight {}, empty {})", cell->IsChosen, cell->IsFly(), cell->IsEmpty());
    }
    return text;
}

}  // namespace

bool MergeBot::IsAtBoard() {
    return MergeScene::Current() && !LoadingScene::IsLoadingActive() && !AlertManager::Instance().IsHavePopView();
}

void MergeBot::Begin() {
    Progress::SkipTo(GuideConstant::OpenMergeLevel());
    _driver.UntilScene(SceneType::Room);
}

void MergeBot::PlayUntil(const std::function<bool()>& isDone) {
    while (!isDone()) {
        if (++_actsSinceProgress > kStrandedAfter) {
            throw std::runtime_error(fmt::format("stranded at {}; {}", Holdings(), Situation()));
        }
        ActAndCheck();
        _driver.Wait(kSettleSeconds);
    }
}

bool MergeBot::Act() {
    if (LoadingScene::IsLoadingActive() || !EventSystem::Current()) {
        return false;
    }
    if (GuideMainData::Instance().HasMergeGuide() && !IsAskedOverGuide()) {
        return FollowGuide();
    }
    if (AlertManager::Instance().IsHavePopView()) {
        return AnswerPopup();
    }
    if (!MergeScene::Current()) {
        return RunErrandsInTown();
    }
    if (++_tally.Moves; RestartEvery > 0 && _tally.Moves % RestartEvery == 0) {
        KillAndResume();
        return true;
    }
    CheckOrders();
    Make(MergePlanner::Plan());
    return true;
}

bool MergeBot::ActAndCheck() {
    const bool acted = Act();
    if (acted) {
        CheckRoundTrip();
    }
    return acted;
}

bool MergeBot::FollowGuide() {
    const Ref<GameObject> node = Driver::Find("MergeGuideLayer");
    const Ref<MergeGuideLayer> layer = node ? node->Get<MergeGuideLayer>() : nullptr;
    if (!layer || !layer->ShownStep()) {
        return false;
    }
    const GuideStepConfig step = *layer->ShownStep();
    if (OnGuideStep) {
        OnGuideStep(step);
    }
    const MergeGuideCfgPtr guide = GuideMainData::Instance().RunningGuide();
    const size_t stepsLeft = guide ? guide->Steps.size() : 0;
    // A producer that the step asks to tap takes energy. Short of it, the tap brings up the energy store over the
    // guide, where a player who pays buys some; the bot on its own waits for it.
    const bool isShortOfEnergy =
        step.OpType == GuideOpType::CellClick &&
        MergeHelper::IsProductChess(MergeData::Current().GetChessIdBySlotId(step.TargetCell.Slot())) && Energy() == 0;
    if (isShortOfEnergy && !BuysEnergy) {
        WaitForEnergy();
        return true;
    }
    const size_t itemsBefore = MergeData::Current().ChessMap.size();
    if (!AnswerGuideStep(*layer, step)) {
        return false;
    }
    if (isShortOfEnergy) {
        if (!BuysEnergy()) {
            WaitForEnergy();
        }
        return true;
    }
    // The answer counts where the guide took it. It counts too where the game answered it without the guide moving
    // on yet: a popup put over the guide (the energy store for a tap that wants energy), or a new item that a tapped
    // producer made, where the step waits for one in a certain cell; but only so many times running, for a step that
    // stays holds a player as surely as one that refuses.
    const auto hasMovedOn = [&] {
        return GuideMainData::Instance().RunningGuide() != guide || !guide || guide->Steps.size() != stepsLeft;
    };
    const auto fault = [&] {
        return std::runtime_error(fmt::format(
            "the guide {} stays at its step \"{}\" (kind {}, cells {} to {}) after it was answered; at {}; {}",
            ToInt(guide->ID), step.GuideContent, ToInt(step.OpType), step.BeginCell.Slot(), step.TargetCell.Slot(),
            Holdings(), Situation()));
    };
    for (int frame = 0; !hasMovedOn(); _driver.Step()) {
        if (IsAskedOverGuide() || MergeData::Current().ChessMap.size() > itemsBefore) {
            const std::pair<const void*, size_t> answered{guide.get(), stepsLeft};
            _answersOfStep = std::exchange(_answeredStep, answered) == answered ? _answersOfStep + 1 : 1;
            if (_answersOfStep > kMostAnswersOfAStep) {
                throw fault();
            }
            return true;
        }
        if (++frame > kGuideAnswerFrames) {
            throw fault();
        }
    }
    _answersOfStep = 0;
    return true;
}

bool MergeBot::IsAskedOverGuide() {
    const Ref<GameObject> layer = Driver::Find("MergeGuideLayer");
    const Ref<GameObject>& popups = AlertManager::Instance().AlertTransform();
    if (!layer || !popups) {
        return false;
    }
    const auto& open = popups->Children();
    const auto top =
        std::ranges::find_if(open.rbegin(), open.rend(), [](const auto& each) { return each->IsActive(); });
    return top != open.rend() && *top != layer;
}

bool MergeBot::AnswerGuideStep(MergeGuideLayer& layer, const GuideStepConfig& step) {
    switch (step.OpType) {
        case GuideOpType::ClickButton: {
            const Ref<GameObject> button = layer.GetGuideButton(step.ButtonID);
            return button && PressInside(*button);
        }
        case GuideOpType::DragToTarget:
            _driver.Drag(MergePlayer::PointOf(layer.GetCellPosition(step.BeginCell)),
                         MergePlayer::PointOf(layer.GetCellPosition(step.TargetCell)));
            return true;
        case GuideOpType::CellClick:
            // A producer makes something at the second tap, the first choosing it; any other item answers the first.
            if (MergeHelper::IsProductChess(MergeData::Current().GetChessIdBySlotId(step.TargetCell.Slot()))) {
                _player.UseCell(step.TargetCell.Slot());
            } else {
                _player.TapCell(step.TargetCell.Slot());
            }
            return true;
        default:
            _driver.Tap(MergePlayer::PointOf(Vec2(layer.Node().ToWorld(step.MaskClickArea.Center()))));
            return true;
    }
}

/// Presses the first button on or below a node that a finger can reach.
bool MergeBot::PressInside(const GameObject& node) {
    const Ref<GameObject> serve = node.Find("Finish");
    for (const Ref<ZDButton>& button : (serve && serve->IsActive() ? *serve : node).GetAllInChildren<ZDButton>()) {
        if (const std::optional<Vec2> point = Inspector::TapPoint(button->Node())) {
            _driver.Tap(*point);
            return true;
        }
    }
    return false;
}

bool MergeBot::PressAnyOf(std::span<const char* const> paths) {
    return std::ranges::any_of(paths, [this](const char* path) {
        return std::ranges::any_of(Inspector::Matching(path), [this](const auto& node) { return PressInside(*node); });
    });
}

bool MergeBot::AnswerPopup() {
    if (PressAnyOf(kAnswers)) {
        return true;
    }
    // "Leave them behind?" comes at every close of an event that still holds something: the player who closed it
    // means it. Going back would only return to the event, which asks again.
    const auto& open = AlertManager::Instance().AlertTransform()->Children();
    if (const Ref<GameObject> top = open.empty() ? nullptr : open.back(); top && top->Name().ends_with("RemainView")) {
        if (const Ref<GameObject> confirm = top->Find("Container/ConfirmBtn"); confirm && PressInside(*confirm)) {
            return true;
        }
    }
    _driver.Back();
    return true;
}

bool MergeBot::RunErrandsInTown() {
    const int progressBefore = MergeData::Current().CurExp + MergeData::Current().MergeLevel;
    if (PressAnyOf(kBuildButtons)) {
        if (progressBefore != MergeData::Current().CurExp + MergeData::Current().MergeLevel) {
            _actsSinceProgress = 0;
        }
        return true;
    }
    return PressAnyOf(kWaysToBoard);
}

/// A tip floats over the cells above the item that it belongs to, and takes their taps; a tap on an empty cell puts
/// it away, as a player would.
void MergeBot::PutTipAway(int cell) {
    const Ref<GameObject> node = Driver::Find("MergeTipRootLayer");
    const Ref<MergeTipRootLayer> tips = node ? node->Get<MergeTipRootLayer>() : nullptr;
    if (!tips || !node->IsActive() || tips->CurSlotId() < 0 || tips->CurSlotId() == cell) {
        return;
    }
    for (int empty = MergeHelper::kSlotCount - 1; empty >= 0; --empty) {
        if (!MergeData::Current().GetChessData(empty)) {
            _player.TapCell(empty);
            _driver.Wait(kSettleSeconds);
            return;
        }
    }
}

void MergeBot::Make(const MergeMove& move) {
    const int energyBefore = Energy();
    PutTipAway(move.Cell);
    switch (move.What) {
        using enum MergeMove::Kind;
        case Serve:
            PressOnOrderBar("Finish");
            _driver.Wait(kDeliverySeconds);
            ++_tally.Orders;
            _actsSinceProgress = 0;
            break;
        case Build: PressOnOrderBar("BuildItem"); break;
        case Claim: PressOnOrderBar("RewardIcon"); break;
        case Merge:
        case Feed: _player.DragCell(move.Cell, move.Target); break;
        case Upgrade:
            // The dialog is answered once it has opened.
            _player.DragCell(move.Cell, move.Target);
            _driver.Wait(1);
            break;
        case Fetch: FetchFromStorehouse(move.Cell); break;
        case FetchProducer: FetchFromShelf(move.Cell); break;
        case Use: _player.UseCell(move.Cell); break;
        case Store: _player.DragToStorehouse(move.Cell); break;
        case Sell:
            _player.SelectCell(move.Cell);
            if (!PressAnyOf(kSellButtons)) {
                // The cell may count as chosen while the bar shows another item; a touch shows it again.
                _player.TapCell(move.Cell);
                _driver.Wait(kSettleSeconds);
                _tally.Sold += PressAnyOf(kSellButtons);
            } else {
                ++_tally.Sold;
            }
            break;
        case Wait: WaitForEnergy(); break;
    }
    _tally.Energy += std::max(energyBefore - Energy(), 0);
}

/// Opens the storehouse and takes out what one slot holds; the popup is put away by the next act.
void MergeBot::FetchFromStorehouse(int slot) {
    constexpr int kSlotsPerRow = 4;
    PressAnyOf(kStorehouseButtons);
    _driver.Wait(kSettleSeconds);
    const std::string path = fmt::format("MergeStorehouseView/StoreRow{}/{}/ChessRoot", (slot - 1) / kSlotsPerRow + 1,
                                         (slot - 1) % kSlotsPerRow + 1);
    const char* const paths[] = {path.c_str()};
    PressAnyOf(paths);
    _driver.Wait(kSettleSeconds);
}

/// Opens the storehouse, unfolds its shelves of producers and takes out the one that a shelf holds; the popup is put
/// away by the next act.
void MergeBot::FetchFromShelf(int shelf) {
    constexpr const char* kUnfold[] = {"MergeStorehouseView/Container/Bg/UnfoldBtn"};
    // The view's buttons take no tap while it opens.
    constexpr float kOpeningSeconds = 1;
    PressAnyOf(kStorehouseButtons);
    _driver.Wait(kOpeningSeconds);
    PressAnyOf(kUnfold);
    _driver.Wait(kSettleSeconds);
    const auto shelfPoint = [shelf]() -> std::optional<Vec2> {
        for (const auto& node : Inspector::Matching("MergeStorehouseView/AllProductStoreRoot/Root/ProductStoreItem")) {
            const Ref<ProductStoreItem> place = node->Get<ProductStoreItem>();
            if (const Ref<GameObject> icon = place && place->Index() == shelf ? node->Find("IconRoot/Icon") : nullptr) {
                return Inspector::TapPoint(*icon);
            }
        }
        return std::nullopt;
    };
    // The lower shelves come into reach as the list is pushed up.
    constexpr int kMostSwipes = 6;
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec2 reach(0, Screen::Size().y / 5.0f);
    std::optional<Vec2> point = shelfPoint();
    for (int swipe = 0; swipe < kMostSwipes && !point; ++swipe) {
        _driver.Drag(middle - reach, middle + reach);
        _driver.Wait(kSettleSeconds);
        point = shelfPoint();
    }
    if (point) {
        _driver.Tap(*point);
    }
    _driver.Wait(kSettleSeconds);
}

/// Swipes the bar back to its start, and then along it, until the button is in reach.
void MergeBot::PressOnOrderBar(const std::string& path) {
    constexpr int kSwipesEachWay = 4;
    constexpr float kSwipeSeconds = 1;
    const std::string fullPath = "OrderLayer/" + path;
    const char* const paths[] = {fullPath.c_str()};
    const Vec2 middle = MergePlayer::PointOf(Vec2(Driver::Find("OrderLayer")->Position()));
    // A swipe begins and ends on the bar: one that begins beside it, as a sixth of a wide screen's width from the
    // middle does, scrolls nothing.
    const Ref<GameObject> viewport = Driver::Find("OrderLayer/Viewport");
    const float most = viewport ? RectUtility::ScreenBounds(*viewport).Width() / 3 : Screen::Size().x / 6;
    // Each swipe stops before the finger lifts, so the bar moves by the swipe and no further: flung, it runs on to
    // its end, and a card in the middle of a bar longer than two screens of it is never shown.
    constexpr float kHoldSeconds = 0.5f;
    for (int swipe = 0; swipe < 2 * kSwipesEachWay && !PressAnyOf(paths); ++swipe) {
        const Vec2 reach(std::min(Screen::Size().x / 6, most) * (swipe < kSwipesEachWay ? 1 : -1), 0);
        _driver.Drag(middle - reach, middle + reach, false);
        _driver.Wait(kHoldSeconds);
        _driver.Lift(middle + reach);
        _driver.Wait(kSwipeSeconds);
    }
}

void MergeBot::WaitForEnergy() {
    constexpr int kMinutes = 30;
    constexpr int kCountsAs = 20;
    _driver.Rest(kMinutes * 60);
    _driver.Wait(1);
    _tally.MinutesWaited += kMinutes;
    _actsSinceProgress += kCountsAs;
}

void MergeBot::CheckOrders() const {
    const MergeData& merge = MergeData::Current();
    for (const OrderPtr& order : merge.OrderList) {
        if (order->Requirements.empty() || std::ranges::any_of(order->Requirements, [](int chessId) {
                return ChessConf::Get().IsErrorChess(chessId);
            })) {
            throw std::runtime_error(fmt::format("an order of kind {} asks for nothing real", ToInt(order->Type)));
        }
    }
}

/// What is in the files must be what is in memory, and reading it must give it back whole. A record that changed
/// and was not saved, or that does not read back, would be lost to a crash. Of the player's record only the wallet
/// and the energy belong to the merge game.
void MergeBot::CheckRoundTrip() {
    const auto readBack = []<class Record>(const Record& current, const char* what) -> std::unique_ptr<Record> {
        if (!current.HasArchive()) {
            return nullptr;
        }
        auto saved =
            ZDKeyedArchiver::UnarchiveObjectWithFile<Record>(current.DataFileName(), FileConfig::GameEncryptKey());
        if (!saved) {
            throw std::runtime_error(fmt::format("the {} cannot be read back", what));
        }
        return saved;
    };
    const auto compare = [](const auto& inMemory, const auto& onFile, const char* what) {
        const std::string expected = ZDEncoder::ToJson(inMemory);
        if (const std::string found = ZDEncoder::ToJson(onFile); found != expected) {
            throw std::runtime_error(
                fmt::format("the {} on file differs from the game's\n{}\non file:\n{}", what, expected, found));
        }
    };
    if (const auto merge = readBack(MergeData::Current(), "merge state")) {
        compare(MergeData::Current(), *merge, "merge state");
    }
    const UserData& user = DataManager::CurrentUser();
    if (const auto saved = readBack(user, "player's record")) {
        // Energy comes back with time, and is counted up whenever it is read.
        user.GetMergeEnergyData().UpdateEnergyReal();
        saved->GetMergeEnergyData().UpdateEnergyReal();
        compare(user.GetBagData(), saved->GetBagData(), "wallet");
        compare(user.GetMergeEnergyData(), saved->GetMergeEnergyData(), "energy");
    }
}

void MergeBot::KillAndResume() {
    const std::string before = Holdings();
    _driver.Kill();
    _driver.Restart();
    _driver.UntilScene(SceneType::Room);
    if (Holdings() != before) {
        throw std::runtime_error(fmt::format("a crash turned {} into {}", before, Holdings()));
    }
}

}  // namespace Playtest
