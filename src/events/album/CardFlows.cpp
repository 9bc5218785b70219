/*
 * Chains the views that follow opened packs by callbacks, since a view stays up long after the
 * call that showed it has returned. OpenCardPacks draws the cards and hands them to
 * ShowCardPackOpen, which pays finished groups and shows the packs; their dismissal starts
 * PopCardGroupFinishView, which calls itself with a shorter list. When that list is empty, a due
 * album is completed, and its free pack enters ShowCardPackOpen again. `done` is handed down the
 * chain, and a view that fails to open is skipped so that `done` is still reached.
 */
#include "events/album/CardFlows.h"

#include "app/views/AlertManager.h"
#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "events/album/CardGroupFinishView.h"
#include "events/album/CardPackOpenView.h"

namespace Game::CardFlows {
namespace {

constexpr int kFreePack = 2;

CardPackData& Album() {
    return CardPackData::Current();
}

/// The album is done: its reward plays, the next round's start view opens, and then its free pack.
void CompleteAlbum(Game::CardType cardType, Action<> done) {
    // By the time the effect plays, the album already belongs to the next round, so the rewards
    // shown must be this copy.
    const std::vector<int> rewards = FinishAlbum(cardType);
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.PlayCardFinalRewards(
        rewards, SelfContained([cardType, done = std::move(done)] {
            std::vector<CardPackRewards> free = DrawFreePack();
            const Ref<BaseView> start =
                AlertManager::Instance().PopView(CardHelper::GetCardStartAlertType(Album().CardType));
            if (!start) {
                done();
                return;
            }
            // The lambda is mutable because it moves the drawn cards out, so it serves a single
            // dismissal.
            start->OnAlertDidDismiss += SelfContained([cardType, free = std::move(free), done](BaseView*) mutable {
                ShowCardPackOpen(cardType, std::move(free), done);
            });
        }));
}

}  // namespace

void OpenCardPacks(const std::vector<int>& cardPackIds, CardPackSource source, Action<> done) {
    std::vector<CardPackRewards> opened;
    for (const int pack : cardPackIds) {
        // A pack that yields no cards is left out: if packs 1 and 3 are opened and 3 gives
        // nothing, one entry is shown.
        if (std::optional<std::vector<CardItemData>> cards = Album().UnpackCardPack(pack, source)) {
            opened.emplace_back(pack, std::move(*cards));
        }
    }
    ShowCardPackOpen(Album().CardType, std::move(opened), std::move(done));
}

void ShowCardPackOpen(Game::CardType cardType, std::vector<CardPackRewards> cardPackRewardsList, Action<> done) {
    if (cardPackRewardsList.empty()) {
        done();
        return;
    }
    // The groups are listed before they are claimed, and this copy later drives the finish views.
    // Claiming comes before any view, so the payment does not depend on the player closing one.
    std::vector<int> groups = Album().GetWaitClaimRewardCardGroupList();
    for (const int group : groups) {
        Album().ClaimCardGroupReward(group);
    }
    const auto finish = [cardType, groups, done = std::move(done)] {
        PopCardGroupFinishView(cardType, groups, SelfContained([done] {
                                   Log::Info("CardPackRewards CallBack!!!!!!!!");
                                   done();
                               }));
    };
    const Ref<CardPackOpenView> view = AlertManager::Instance().PopView<CardPackOpenView>(AlertType::CardPackOpenView);
    if (!view) {
        finish();
        return;
    }
    view->InitCardPackRewardsData(std::move(cardPackRewardsList));
    view->OnAlertDidDismiss += SelfContained([finish](BaseView*) { finish(); });
}

void PopCardGroupFinishView(Game::CardType cardType, std::vector<int> cardGroupList, Action<> onFinishCallBack) {
    // End of the recursion, also reached directly when no group was finished.
    if (cardGroupList.empty()) {
        if (IsAlbumDue()) {
            CompleteAlbum(cardType, std::move(onFinishCallBack));
        } else {
            onFinishCallBack();
        }
        return;
    }
    const int group = cardGroupList.front();
    cardGroupList.erase(cardGroupList.begin());
    // For groups 3 and 7, the view shows 3 and this step holds 7; the call after that gets an
    // empty list.
    const auto next = [cardType, rest = cardGroupList, onFinishCallBack] {
        PopCardGroupFinishView(cardType, rest, onFinishCallBack);
    };
    const Ref<CardGroupFinishView> view =
        AlertManager::Instance().PopView<CardGroupFinishView>(AlertType::CardGroupFinishView);
    if (!view) {
        next();
        return;
    }
    view->Init(group, cardType);
    view->OnGiftEndCallBack += SelfContained(next);
}

bool IsAlbumDue() {
    return Album().IsFinishAllCardGroup() && !Album().IsClaimedFinalRewards;
}

std::vector<int> FinishAlbum(Game::CardType cardType) {
    // Read before the next round starts, because these are the rewards of the album that is
    // ending.
    std::vector<int> rewards = Album().GetFinalRewards();
    Album().ClaimFinalRewards();
    Album().NextRoundCardPackData();
    ReleaseAlbumViews(cardType);
    return rewards;
}

std::vector<CardPackRewards> DrawFreePack() {
    std::vector<CardPackRewards> free;
    if (std::optional<std::vector<CardItemData>> cards = Album().UnpackCardPack(kFreePack, CardPackSource::Match)) {
        free.emplace_back(kFreePack, std::move(*cards));
    }
    // Marked claimed even when the draw gave no cards.
    Album().ClaimNewCardPack();
    return free;
}

void ReleaseAlbumViews(Game::CardType cardType) {
    for (const AlertType type : {CardHelper::GetCardMainAlertType(cardType), AlertType::CardPageView}) {
        ResManager::ReleaseInstantiate(PrefabFile::GetAlertPrefabFile(type));
    }
}

}  // namespace Game::CardFlows
