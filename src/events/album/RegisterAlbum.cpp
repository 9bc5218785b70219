/*
 * Ties the card album to the rest of the game by adding callbacks to shared registries: saved
 * data, home buttons, match rewards, the order bar, the merge board and deep links. The callbacks
 * run later and reach the album through Album(), so each one sees the record and season of that
 * moment. An order's pack is chosen in two places, when the order is created and when its card is
 * shown, and both write CardPackRewardChessId. There 0 means not settled yet, -1 means no pack,
 * and a positive value is the item to draw.
 */
#include "events/album/RegisterAlbum.h"

#include "app/data/DataHooks.h"
#include "app/data/MissionProgress.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/EventRewards.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/album/AlbumTasks.h"
#include "events/album/CardButton.h"
#include "events/album/CardConfigs.h"
#include "events/album/CardFlows.h"
#include "events/album/CardGroupFinishView.h"
#include "events/album/CardMainView.h"
#include "events/album/CardPackOpenView.h"
#include "events/album/CardPageView.h"
#include "events/album/CardRowLayout.h"
#include "events/album/CardStarShopView.h"
#include "events/album/CardStyleView.h"
#include "framework/util/ZDVersion.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/tasks/DeepLinks.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHelper.h"
#include "merge/state/MergeHooks.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

// The four data hooks below share this place in the order of their lists.
constexpr int kOrder = 0;
/// Below the events that end sooner, in the left column.
constexpr int kButtonOrder = 450;
/// The pack that a timed order brings, the best there is.
constexpr int kLimitOrderPack = 5;

// Asks for the record on each call. A reference kept across a reset would point at a record that
// the WasReset hook has unloaded.
CardPackData& Album() {
    return CardPackData::Current();
}

void RegisterRecord() {
    DataHooks& hooks = DataHooks::Instance();
    hooks.Saved.Add(kOrder, [](DataManager&) { CardPackData::SaveIfLoaded(); });
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        // The old record goes first, so that Album() on the next line does not save the progress
        // from before the reset.
        CardPackData::Unload();
        Album().Save();
    });
    // Older versions ran Christmas out of the alternation of themes.
    hooks.Migrating.Add(kOrder, [](DataManager&, const ZDVersion& from) {
        // The comparison is strict: a save from 1.30.0 itself keeps its card type.
        if (from.IsSmallerThan(ZDVersion(1, 30, 0))) {
            Album().ResetCardType();
        }
    });
    // The flag that the hook passes is neither read nor changed.
    hooks.Settled.Add(kOrder, [](bool&) { Album().TakeBackItsOwnEnd(); });
}

// Handed to the hot button as a function, so the key follows the card type at the time it is asked
// for. Types without a case of their own share the plain button.
std::string ButtonTemplate() {
    switch (Album().CardType) {
        case CardType::Europe: return "Common/Button/CardButton_Europe";
        case CardType::Christmas: return "Common/Button/CardButton_Christmas";
        default: return "Common/Button/CardButton";
    }
}

/// The season's start that waits for the album, behind the guide to its button, goes on.
void EndCardGuide() {
    // The exchange empties the stored callback before it runs. A second call then does nothing,
    // and a callback stored anew while this one runs is not wiped.
    if (Action<> guided = std::exchange(Cache::Instance().CardGuideCallBack, {})) {
        guided();
    }
}

// Pops up the main view of the current card type. `closed` is called on both paths, after the
// guide's callback, so whatever waits for the album goes on even when no view came up.
void OpenAlbum(const Action<>& closed) {
    const Ref<BaseView> album = AlertManager::Instance().PopView(CardHelper::GetCardMainAlertType(Album().CardType));
    if (!album) {
        EndCardGuide();
        closed();
        return;
    }
    // `closed` is captured by copy, since the caller's reference may be gone by the time the view
    // is dismissed.
    album->OnAlertDidDismiss += SelfContained([closed](BaseView*) {
        EndCardGuide();
        closed();
    });
}

/// The album's button in the left column, there while a season is open.
HotButton CardHotButton() {
    // The condition, the key and the click are functions, so a season that opens or closes later
    // needs no new registration.
    return {.Type = HomeButtonType::Card,
            .Side = HotButton::Column::Left,
            .IsEnable = [] { return Album().IsOpen; },
            .AddressableKey = ButtonTemplate,
            .OnClick = OpenAlbum};
}

/// Whether an order brings a card pack is settled the first time its card shows in a season, and stays so (an item,
/// or -1 for none) until the season closes.
void SplashCardPackReward(OrderData& order) {
    if (!order.CouldAddCardPackReward()) {
        return;
    }
    // Outside a season the choice goes back to 0, also from -1, so the order is settled afresh in
    // the next season.
    if (!Album().IsOpen) {
        order.CardPackRewardChessId = 0;
        return;
    }
    // Both a chosen item and -1 stop here, so showing the card again cannot change the outcome.
    if (order.CardPackRewardChessId != 0) {
        return;
    }
    switch (order.Type) {
        case OrderType::Beginner: {
            const OrderBeginnerConf& table = OrderBeginnerConf::Get();
            // With no rows loaded the order stays at 0, and the next showing tries again instead
            // of fixing it at none.
            if (table.DicItems().empty()) {
                return;
            }
            // The first card reward in the list decides the pack; further entries are not used.
            const std::vector<int>& cards = table.GetCardRewards(order.OrderId);
            order.CardPackRewardChessId =
                cards.empty() ? -1 : MergeHelper::GetCardPackChessId(static_cast<PropID>(cards.front()));
            return;
        }
        case OrderType::Limit: order.CardPackRewardChessId = MergeHelper::GetCardPackChessId(kLimitOrderPack); return;
        case OrderType::Normal: {
            const MergeOrderCardPackConf& table = MergeOrderCardPackConf::Get();
            if (table.DicItems().empty()) {
                return;
            }
            // The order's power is worked out from its requirements here, whereas the OrderCreated
            // hook is handed it.
            const int chess = table.GetCardPackChessId(PowerOf(order.Requirements));
            if (chess > 0) {
                Log::Info("OrderFactory CreateNormalOrderData cardPackChessId: {0}", chess);
            }
            // A result of 0 is stored as -1, because 0 would count as not settled and be looked up
            // at the next showing.
            order.CardPackRewardChessId = chess > 0 ? chess : -1;
            return;
        }
        default: return;  // daily and clear-out orders settle theirs as they are made
    }
}

void RegisterPacks() {
    EventRewards::Instance().Packs = {
        .IsOpen = [] { return Album().IsOpen; },
        .Unpack = [](int stars) -> std::optional<CardPackRewards> {
            // When nothing is unpacked the caller gets nullopt, not a pack without cards.
            if (auto cards = Album().UnpackCardPack(stars, CardPackSource::Match)) {
                return CardPackRewards(stars, std::move(*cards));
            }
            return std::nullopt;
        },
        .Show = [](std::vector<CardPackRewards> packs,
                   Action<> done) { CardFlows::ShowCardPackOpen(Album().CardType, std::move(packs), std::move(done)); },
    };
    // Packs in the merge board's reward box open as they are taken.
    OrderBarHooks::Instance().CardPacksClaimed +=
        [](const std::vector<int>& packs) { CardFlows::OpenCardPacks(packs, CardPackSource::Merge, [] {}); };
    // This hook may write to the order and settles its pack, while ShowExtras below gets it const
    // and just draws the outcome.
    OrderBarHooks::Instance().ShowingExtras += [](OrderData* order) {
        if (order) {
            SplashCardPackReward(*order);
        }
    };
    OrderBarHooks::Instance().ShowExtras += [](const OrderData& order, GameObject& card) {
        const auto pack = card.Child<ChessWebpImage>("ActivityRewardRoot/CardPackRewards");
        // The test for a positive id hides the picture both for 0 and for -1. The node is set
        // either way, so a card that showed a pack before does not keep it.
        pack->Node().SetActive(order.CardPackRewardChessId > 0);
        if (order.CardPackRewardChessId > 0) {
            pack->SetChessId(order.CardPackRewardChessId);
        }
    };
    // Settles the pack as the order is made. When it returns early the field is left alone, and
    // SplashCardPackReward can still settle beginner, limit and normal orders at their first
    // showing.
    MergeHooks::Instance().OrderCreated += [](OrderData* order, int power) {
        if (!order || !Album().IsOpen || !CardHelper::IsConfigOpen() || !order->CouldAddCardPackReward()) {
            return;
        }
        if (order->Type == OrderType::Limit) {
            order->CardPackRewardChessId = MergeHelper::GetCardPackChessId(kLimitOrderPack);
            return;
        }
        const MergeOrderCardPackConf& table = MergeOrderCardPackConf::Get();
        if (table.DicItems().empty()) {
            return;
        }
        int chess = table.GetCardPackChessId(power);
        // Clear-out orders never bring the best pack.
        if (order->Type == OrderType::Expired && chess == MergeHelper::GetCardPackChessId(kLimitOrderPack)) {
            // A draw of pack 5 becomes pack 4 here; lower draws pass unchanged.
            chess = MergeHelper::GetCardPackChessId(kLimitOrderPack - 1);
        }
        if (chess > 0 && order->Type == OrderType::Normal) {
            Log::Info("OrderFactory CreateNormalOrderData cardPackChessId: {0}", chess);
        }
        order->CardPackRewardChessId = chess > 0 ? chess : -1;
    };
}

}  // namespace

// Makes the album's views known to the component registry and hooks the album into the shared
// registries. The hooks are added with += or Add, so a second call would add them again.
void RegisterAlbum() {
    WeeklyMission::MissionProgress::Declare(WeeklyMission::WeeklyMissionTaskType::CollectCard);
    RegisterComponents<CardStartView, CardEndView, HelpCardView, CardCollectView, CardPackInformationView, CardMainView,
                       CardGroupItem, CardPageView, SwipeDetector, CardStyleView, CardCollectItem, CardGroupFinishView,
                       CardPackOpenView, CardRowLayout, CardStarShopView, CardButton, CardButton_Europe,
                       CardButton_Christmas>();
    Global<ComponentRegistry>().Add<CardViews::CardRewardItem>("CardRewardItem");
    RegisterRecord();
    RegisterAlbumTasks();
    HotButtonController::Registry().Add(kButtonOrder, CardHotButton());
    RegisterPacks();
    // A link to the album opens it while a season is open.
    DeepLinks::Events()["christmas"] = [](Action<> closed) { Album().IsOpen ? OpenAlbum(closed) : closed(); };
}

}  // namespace Game
