#include "events/album/AlbumTasks.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "events/album/CardFlows.h"
#include "events/album/CardGroupFinishView.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeButtonType.h"
#include "home/screen/HomeView.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;
constexpr int kFreePack = 2;

CardPackData& Album() {
    return CardPackData::Current();
}

/// What a task writes when it runs and when it ends.
struct TaskLog {
    const char* Run;
    const char* Dismiss;
};

constexpr TaskLog kStartLog{"MainTaskCardPackStart Run!!!!!", "MainTaskCardPackStart OnDiss!!!!!"};
constexpr TaskLog kNewRoundLog{"MainTaskCardPackNewRound Run!!!!!", "MainTaskCardPackNewRound OnDiss!!!!!"};
constexpr TaskLog kRewardsLog{"MainTaskCardPackRewards Run!!!!!", "MainTaskCardPackRewards OnDiss!!!!!"};

void Begin(const TaskLog& log) {
    EventSystemHelper::SetTouchEnable(true, kTouchRelease);
    Log::Info("{}", log.Run);
}

/// Ends a task once, whatever path gets there first.
Action<> Ending(const TaskLog& log, Action<> complete) {
    return EventPopups::Once(SelfContained([dismiss = log.Dismiss, complete = std::move(complete)] {
        Log::Info("{}", dismiss);
        complete();
    }));
}

/// Opens a view and runs `then` once it has gone, or at once when it cannot open.
void PopThen(AlertType type, const Action<>& then) {
    const Ref<BaseView> view = AlertManager::Instance().PopView(type);
    if (!view) {
        then();
        return;
    }
    view->OnAlertDidDismiss += SelfContained([then](BaseView*) { then(); });
}

/// Sets the album up so that a season may open now: unlocked, closed, and this window not played yet.
void StageNewSeason() {
    if (!CardHelper::IsConfigOpen()) {
        const std::vector<int> unlock =
            ConfigManager::GetConfig<GlobalConf>().GetArray(GlobalConfig::CardPackOpenLevel);
        UserData& user = DataManager::CurrentUser();
        user.UnlockedLevelID = std::max(user.UnlockedLevelID, unlock.empty() ? 1 : unlock[0]);
        DataManager::SaveUserData();
    }
    Album().IsOpen = false;
    Album().FinishCardEndTimeList.clear();
    Album().FinishCardList.clear();
    Album().Save();
}

/// A season running, with no reward due.
void StageRunningSeason() {
    if (!Album().IsOpen) {
        StageNewSeason();
        Album().OpenCardPack();
    }
    for (const int group : Album().GetWaitClaimRewardCardGroupList()) {
        Album().ClaimCardGroupReward(group);
    }
    Album().Save();
}

/// Owns every card of the first group not paid yet, whose reward is then due.
void StageFinishedGroup() {
    if (!Album().IsOpen) {
        StageNewSeason();
        Album().OpenCardPack();
    }
    int group = 1;
    while (group <= CardHelper::CardGroupNum && Album().IsClaimedRewardCardGroup(group)) {
        ++group;
    }
    if (group > CardHelper::CardGroupNum) {
        Album().NextRoundCardPackData();
        group = 1;
    }
    for (int index = 1; index <= CardHelper::CardNumEachGroup; ++index) {
        Album().AddGroupCardData(CardHelper::GetCardIdByGroupAndIndex(group, index));
    }
    Album().Save();
}

/// The start of a season, and the end of the one before.
class MainTaskCardPackStart {
public:
    bool IsEnable() {
        _freeCardPackRewardsList.clear();
        _popCloseView = false;
        if (!CardHelper::IsConfigOpen()) {
            return false;
        }
        if (Album().CouldCloseCardPack()) {
            const CardType closed = Album().CardType;
            Album().CloseCardPack();
            CardFlows::ReleaseAlbumViews(closed);
            _cardType = closed;
            _popCloseView = true;
        }
        if (!Album().CouldOpenCardPack()) {
            return false;
        }
        Album().OpenCardPack();
        if (std::optional<std::vector<CardItemData>> cards = Album().UnpackCardPack(kFreePack, CardPackSource::Match)) {
            _freeCardPackRewardsList.emplace_back(kFreePack, std::move(*cards));
        }
        Album().ClaimNewCardPack();
        return true;
    }

    void Run(Action<> complete) {
        Begin(kStartLog);
        _onDismiss = Ending(kStartLog, std::move(complete));
        // The closed season's button still wears its theme, and says it has finished: the new season brings its own.
        if (const Ref<HomeView> home = HomeView::Instance(); _popCloseView && home && home->HasHotButtons()) {
            home->HotButtons().DisableHotButton(HomeButtonType::Card);
        }
        EventPopups::ShowButton(HomeButtonType::Card);
        if (std::exchange(_popCloseView, false)) {
            PopThen(CardHelper::GetCardEndAlertType(_cardType), SelfContained([this] { PopStartView(); }));
        } else {
            PopStartView();
        }
    }

private:
    void PopStartView() {
        const CardType current = Album().CardType;
        const Action<> next = SelfContained([this] { Next(); });
        const Ref<BaseView> start = AlertManager::Instance().PopView(CardHelper::GetCardStartAlertType(current));
        if (start) {
            start->OnAlertDidDismiss += SelfContained([current, list = _freeCardPackRewardsList, next](BaseView*) {
                CardFlows::ShowCardPackOpen(current, list, next);
            });
        }
        ZDEventCenter::Instance().PostEvent(DataConstant::CardPackOpen);
        if (!start) {
            next();
        }
    }

    void Next() {
        // In a season's first round the guide points at the album's button, and the task ends when the album that
        // the button opens has closed; the popups after it follow then.
        if (const Ref<HomeView> home = HomeView::Instance();
            Album().RoundId == 1 && home && home->HasHotButtons() && home->ShowCardPackGuide()) {
            Cache::Instance().CardGuideCallBack = _onDismiss;
            return;
        }
        _onDismiss();
    }

    std::vector<CardPackRewards> _freeCardPackRewardsList;
    bool _popCloseView = false;
    CardType _cardType = CardType::Asia;
    Action<> _onDismiss;
};

/// A new round's free pack.
class MainTaskCardPackNewRound {
public:
    bool IsEnable() {
        if (!Album().IsOpen || Album().IsClaimedNewCardPack || Album().GetCurAllCardNum() != 0) {
            return false;
        }
        _cardType = Album().CardType;
        return true;
    }

    void Run(Action<> complete) {
        Begin(kNewRoundLog);
        const Action<> done = Ending(kNewRoundLog, std::move(complete));
        if (_cardType != Album().CardType) {
            done();
            return;
        }
        std::vector<CardPackRewards> packs = CardFlows::DrawFreePack();
        const Ref<BaseView> start = AlertManager::Instance().PopView(CardHelper::GetCardStartAlertType(_cardType));
        if (!start) {
            done();
            return;
        }
        start->OnAlertDidDismiss += SelfContained([type = _cardType, packs = std::move(packs), done](BaseView*) {
            CardFlows::ShowCardPackOpen(type, packs, done);
        });
    }

private:
    CardType _cardType = CardType::Asia;
};

/// The rewards of finished groups and of a finished album.
class MainTaskCardPackRewards {
public:
    bool IsEnable() {
        _waitClaimRewardCardGroupList.clear();
        _finalRewards.clear();
        if (!Album().IsOpen) {
            return false;
        }
        _waitClaimRewardCardGroupList = Album().GetWaitClaimRewardCardGroupList();
        _cardType = Album().CardType;
        for (const int group : _waitClaimRewardCardGroupList) {
            Album().ClaimCardGroupReward(group);
        }
        if (!CardFlows::IsAlbumDue()) {
            return !_waitClaimRewardCardGroupList.empty();
        }
        // The next round's free pack is the new-round task's, which the queue asks next.
        _finalRewards = CardFlows::FinishAlbum(_cardType);
        return true;
    }

    void Run(Action<> complete) {
        Begin(kRewardsLog);
        // The bars wait while the rewards fly to them; set here, so that a queue cleared before this runs leaves
        // them alone.
        Cache::Instance().StopUpdateTopBar = true;
        _onDismiss = Ending(kRewardsLog, SelfContained([complete = std::move(complete)] {
                                Cache::Instance().StopUpdateTopBar = false;
                                complete();
                            }));
        if (!_waitClaimRewardCardGroupList.empty()) {
            PopCardGroupFinishView(_waitClaimRewardCardGroupList);
        } else {
            ShowFinalRewards();
        }
    }

private:
    void PopCardGroupFinishView(std::vector<int> groups) {
        if (groups.empty()) {
            ShowFinalRewards();
            return;
        }
        const int group = groups.front();
        groups.erase(groups.begin());
        const Action<> next = SelfContained([this, rest = std::move(groups)] { PopCardGroupFinishView(rest); });
        const Ref<CardGroupFinishView> view =
            AlertManager::Instance().PopView<CardGroupFinishView>(AlertType::CardGroupFinishView);
        if (!view) {
            next();
            return;
        }
        view->Init(group, _cardType);
        view->OnGiftEndCallBack += next;
    }

    void ShowFinalRewards() {
        if (_finalRewards.empty()) {
            _onDismiss();
            return;
        }
        RewardsEffect& layer = RewardsEffect::Instance();
        layer.SetRoot(EffectMgr::GetTopTransform());
        layer.PlayCardFinalRewards(_finalRewards, _onDismiss);
    }

    CardType _cardType = CardType::Asia;
    std::vector<int> _waitClaimRewardCardGroupList;
    std::vector<int> _finalRewards;
    Action<> _onDismiss;
};

template <class Task>
MainTask Describe(EMainTaskType type, const std::function<void(TaskStage)>& stage) {
    const auto task = std::make_shared<Task>();
    return {.TaskType = type,
            .IsEnable = [task] { return task->IsEnable(); },
            .Run = [task](Action<> complete) { task->Run(std::move(complete)); },
            .IsForce = true,
            .IsMustShow = true,
            .Stage = std::move(stage)};
}

}  // namespace

void RegisterAlbumTasks() {
    MainTaskFactory::Register(Describe<MainTaskCardPackRewards>(EMainTaskType::CardPackRewards, [](TaskStage stage) {
        // With nothing to pay, a running season whose finished sets are all paid: a set finished here would be
        // left for the next visit home to pay.
        if (stage == TaskStage::EmptyRewards) {
            StageRunningSeason();
        } else {
            StageFinishedGroup();
        }
    }));
    MainTaskFactory::Register(Describe<MainTaskCardPackNewRound>(EMainTaskType::CardPackNewRound, [](TaskStage) {
        if (!Album().IsOpen) {
            StageNewSeason();
            Album().OpenCardPack();
        }
        Album().NextRoundCardPackData();
    }));
    MainTaskFactory::Register(
        Describe<MainTaskCardPackStart>(EMainTaskType::CardPackStart, [](TaskStage) { StageNewSeason(); }));
}

}  // namespace Game
