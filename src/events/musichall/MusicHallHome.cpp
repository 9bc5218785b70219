#include "events/musichall/MusicHallHome.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "events/musichall/MusicHallViews.h"
#include "events/musichall/MusicTreasureData.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/scene/RoomParams.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "home/story/StoryData.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/LevelConstant.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

using namespace Stagecraft;

namespace {

constexpr int kOrder = 240;
constexpr const char* kTexts = "TreasureText/TreasureText.xml";

MusicTreasureData& Treasure() {
    return MusicTreasureData::Current();
}

int Keys() {
    return DataManager::CurrentUser().GetBagData().GetPropCount(PropID::TreasureKey);
}

void OnClick(GameObject& root, std::string_view path, Action<> click) {
    if (const Ref<ZDButton> button = root.Find<ZDButton>(path)) {
        button->OnClickedEvent.Add(std::move(click));
    }
}

Ref<MusicBtnRoot> Bar() {
    const Ref<HomeView> home = HomeView::Instance();
    return home ? home->Find<MusicBtnRoot>("BottomNode/MusicBtnRoot") : nullptr;
}

/// The finish popup once the time is over, else `action`.
void UnlessTimeEnded(const Action<>& action) {
    if (Treasure().IsOpenTreasure && Treasure().IsTreasureTimeEnd()) {
        AlertManager::Instance().PopView(AlertType::TreasureFinishView);
    } else {
        action();
    }
}

void EnterMainHouse() {
    ZDEventCenter::Instance().PostEvent(DataConstant::RoomEvent_Enter,
                                        std::any(RoomParams{EnterRoomSource::RoomListToHome, StoryBuildingType::Main,
                                                            DataManager::CurrentUser().GetStoryData().RoomID}),
                                        0);
}

void LeaveMusicHall() {
    Treasure().IsInTreasureRoom = false;
    DataManager::SaveUserData();
    EnterMainHouse();
    if (const Ref<HomeView> home = HomeView::Instance()) {
        home->JudgeTreasureOpen();
    }
}

void RegisterStartPlaces() {
    HomeHooks& hooks = HomeHooks::Instance();
    // Outside: the way in, for a player past the last level while the season runs or the treasure is open.
    hooks.StartPlaces.Add(
        kOrder, {.IsShown =
                     [] {
                         return !Treasure().IsInTreasureRoom && DataManager::CurrentUser().IsPassedAllLevels() &&
                                (Treasure().IsOpenTreasure || TreasureHelper::HasSeason());
                     },
                 .TemplateKey = "Musichall/MusicAreaButton",
                 .Init =
                     [](GameObject& place) {
                         if (!Treasure().IsOpenTreasure) {
                             Treasure().EndTime = TreasureHelper::SeasonEnd();
                             DataManager::SaveUserData();
                         }
                         OnClick(place, ".", [] {
                             UnlessTimeEnded([] { AlertManager::Instance().PopView(AlertType::EnterMusicAreaView); });
                         });
                     }});
    // Inside: the round, the way out, the chest's keys and the time.
    hooks.StartPlaces.Add(
        kOrder + 1, {.IsShown = [] { return Treasure().IsInTreasureRoom; },
                     .TemplateKey = "Musichall/MusicBtnRoot",
                     .Init =
                         [](GameObject& place) {
                             place.SetName("MusicBtnRoot");
                             // The way home stands where the house's decorating buttons do.
                             for (const char* decorate : {"../BuildBtn", "../HelpBuildBtn", "../RebuildBtn"}) {
                                 Show(place, decorate, false);
                             }
                             OnClick(place, "PlayBtn",
                                     [] { UnlessTimeEnded([] { HomeView::Instance()->OnStartGameByEvent(); }); });
                             OnClick(place, "ReturnBtn", [] { UnlessTimeEnded(&LeaveMusicHall); });
                             OnClick(place, "Time", [] { AlertManager::Instance().PopView(AlertType::MusicHelpView); });
                             OnClick(place, "Gift", [] { AlertManager::Instance().PopView(AlertType::MusicHelpView); });
                         }});
}

/// Back from a won round, the key it earned flies into the chest's progress.
void RegisterGameBack() {
    HomeHooks::Instance().GameBacks.Add(
        kOrder,
        {.IsDue =
             [] {
                 return Treasure().IsInTreasureRoom && DataManager::CurrentUser().GetPlayData().HasTreasurePlayReward();
             },
         .Play =
             [](const Action<>& done) {
                 Log::Info("MainTaskTreasureGameBack Run!!!");
                 UserData& user = DataManager::CurrentUser();
                 const int keys = user.GetPlayData().PlayKeyCount;
                 // The key lands in the bag and leaves the play record in one frame.
                 user.GetBagData().Add(PropID::TreasureKey, keys);
                 user.GetPlayData().ClearTreasureRewards();
                 DataManager::SaveUserData();
                 const Ref<MusicBtnRoot> bar = Bar();
                 if (!bar || !bar->KeyTarget()) {
                     done();
                     return;
                 }
                 RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
                 RewardsEffect::Instance().PlayGetKey(Vec3(0, 0, 0), bar->KeyTarget(), keys, SelfContained([done] {
                                                          if (const Ref<MusicBtnRoot> shown = Bar()) {
                                                              SoundManager::PlayEffect(SoundEffect::BuildSlotProgress);
                                                              shown->UpdateGiftProgress(done);
                                                          } else {
                                                              done();
                                                          }
                                                      }));
             }});
}

void OpenDueChest(Action<> complete) {
    Log::Info("MainTaskTreasureGift Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    const auto done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
        EventSystemHelper::SetTouchEnable(true, 30);
        Log::Info("MainTaskTreasureGift OnDismiss!!!");
        complete();
    }));
    MusicTreasureData& treasure = Treasure();
    if (treasure.GetKeyProgress() <= 99) {
        done();
        return;
    }
    const std::optional<std::vector<int>> contents =
        ConfigManager::GetConfig<TreasureRewardsConfig>().ReturnCurGiftRewards(treasure.GiftAwardLevel);
    if (const MusicHouseResource* hall = MusicHouseResource::Current(); hall && hall->Root()) {
        if (const Ref<TreasureMgr> stand = hall->Root()->Get<TreasureMgr>()) {
            stand->SetActiveBox(false);
        }
    }
    const Ref<MusicGift> view = AlertManager::Instance().PopView<MusicGift>(AlertType::MusicGift);
    if (!view) {
        done();
        return;
    }
    view->SetTreasureBox(treasure.GiftAwardLevel);
    view->SetRewardsList(contents.value_or(std::vector<int>{}));
    view->SetCallBack(SelfContained([done] {
        if (const Ref<MusicBtnRoot> bar = Bar()) {
            bar->Refresh();
        }
        done();
    }));
}

void FinishShown(Action<> complete) {
    Log::Info("MainTaskTreasureFinish Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    const auto done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
        Log::Info("MainTaskTreasureFinish OnDismiss!!!");
        complete();
    }));
    const Ref<TreasureFinishView> view =
        AlertManager::Instance().PopView<TreasureFinishView>(AlertType::TreasureFinishView);
    if (!view) {
        done();
        return;
    }
    view->MainTaskCallBack = done;
    view->OnAlertDidDismiss.Add(SelfContained(done));
}

/// Sets up a player inside the music hall, for the tests and the gallery.
void StageInside() {
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, LevelConstant::MaxLevelCount + 1);
    TreasureHelper::InitEndTime();
    Treasure().OpenMusicTreasure();
    Treasure().IsInTreasureRoom = true;
    DataManager::SaveUserData();
}

void RegisterTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::TreasureGift,
                               .IsEnable =
                                   [] {
                                       return Treasure().IsInTreasureRoom &&
                                              (Treasure().GetKeyProgress() > 99 ||
                                               DataManager::CurrentUser().GetPlayData().HasTreasurePlayReward());
                                   },
                               .Run = OpenDueChest,
                               .IsMustShow = true,
                               .Stage =
                                   [](TaskStage) {
                                       StageInside();
                                       DataManager::CurrentUser().GetBagData().Add(PropID::TreasureKey,
                                                                                   Treasure().ReturnTreasureKeyNeed());
                                       DataManager::SaveUserData();
                                   }});
    MainTaskFactory::Register({.TaskType = EMainTaskType::TreasureFinish,
                               .IsEnable = [] { return Treasure().IsOpenTreasure && Treasure().IsTreasureTimeEnd(); },
                               .Run = FinishShown,
                               .Stage =
                                   [](TaskStage) {
                                       StageInside();
                                       Treasure().IsInfinityTime = false;
                                       Treasure().EndTime = UtcTimeUtil::Now() - 1;
                                       DataManager::SaveUserData();
                                   }});
}

/// After a won round, the key it earned.
void RegisterLevelStep() {
    LevelHooks::Instance().AfterSuccess.Add(
        kOrder, {.IsDue = [](GameData& level) { return !level.IsMainLevel(); },
                 .Show =
                     [](GameData&, const Action<>& done) {
                         const Ref<BaseView> view = AlertManager::Instance().PopView(AlertType::TreasureSuccess);
                         if (!view) {
                             done();
                             return;
                         }
                         view->OnAlertDidDismiss.Add(SelfContained(done));
                     }});
}

void OnFinished(bool wasInside) {
    Treasure().FinishTreasure();
    if (wasInside) {
        EnterMainHouse();
    }
    if (const Ref<HomeView> home = HomeView::Instance()) {
        home->JudgeTreasureOpen();
    }
}

void RegisterRoom() {
    auto& places = IResources::Factories();
    places[StoryBuildingType::Main] = [house = places[StoryBuildingType::Main]]() -> std::shared_ptr<IResources> {
        if (Treasure().IsInTreasureRoom) {
            return std::make_shared<MusicHouseResource>();
        }
        return house ? house() : nullptr;
    };
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::FinishMusicInTreasure, Action<>([] { OnFinished(true); }));
    bus.AddListener(DataConstant::FinishMusicInRoom, Action<>([] { OnFinished(false); }));
}

}  // namespace

Routine MusicHouseResource::LoadRoomAsync() {
    if (!_root) {
        _root = Instantiate("MusicHall/MusicBoxObj");
        if (_root) {
            _root->SetActive(false);
        }
    }
    co_return;
}

void MusicHouseResource::Show(const Ref<GameObject>& parent) {
    if (!_root) {
        return;
    }
    _root->SetName("Root");
    _root->SetParent(parent);
    _root->SetActive(true);
    if (const Ref<TreasureMgr> stand = _root->Get<TreasureMgr>()) {
        stand->ShowTreasureBox(Treasure().GiftAwardLevel);
        stand->SetActiveBox(true);
    }
}

void MusicHouseResource::Destory() {
    if (_root) {
        _root->Destroy();
    }
    _root = nullptr;
}

void MusicBtnRoot::OnEnable() {
    Refresh();
    ZDEventCenter::Instance().AddListener(MusicTreasureData::UpdateEvent, Bind(this, &MusicBtnRoot::Refresh));
    SecClock::AddListener(Bind(this, &MusicBtnRoot::UpdataTimeTxt));
}

void MusicBtnRoot::OnDisable() {
    ZDEventCenter::Instance().RemoveListener(MusicTreasureData::UpdateEvent, Bind(this, &MusicBtnRoot::Refresh));
    SecClock::RemoveListener(Bind(this, &MusicBtnRoot::UpdataTimeTxt));
}

void MusicBtnRoot::Refresh() {
    const MusicTreasureData& treasure = Treasure();
    Write(Node(), "PlayBtn/Text",
          fmt::format(fmt::runtime(ZDLocalizedString::Localized("TreasureText.Round", kTexts)), treasure.GiftLevel));
    _shownKeys = Keys();
    ShowProgress(static_cast<float>(_shownKeys));
    UpdataTimeTxt();
}

void MusicBtnRoot::ShowProgress(float keys) {
    const int need = Treasure().ReturnTreasureKeyNeed();
    const float share = need > 0 ? std::clamp(keys / static_cast<float>(need), 0.0f, 1.0f) : 0.0f;
    if (const Ref<GameObject> fill = Find("Gift/Progress/Fill")) {
        fill->SetLocalScale({share, 1, 1});
    }
    Write(Node(), "Gift/Text", fmt::format("{}/{}", static_cast<int>(keys), need));
}

void MusicBtnRoot::UpdateGiftProgress(Action<> done) {
    constexpr float kSeconds = 0.5f;
    const int from = std::max(0, _shownKeys);
    const int to = Keys();
    _shownKeys = to;
    Tween::Value(this, static_cast<float>(from), static_cast<float>(to), kSeconds, [this](float keys) {
        ShowProgress(keys);
    }).OnComplete(std::move(done));
}

void MusicBtnRoot::UpdataTimeTxt() {
    const MusicTreasureData& treasure = Treasure();
    const bool timed = !treasure.IsInfinityTime;
    Show(Node(), "Time", timed);
    if (!timed) {
        return;
    }
    const bool ended = treasure.IsTreasureTimeEnd();
    Show(Node(), "Time/Text", !ended);
    Show(Node(), "Time/FinishTxt", ended);
    if (!ended) {
        Write(Node(), "Time/Text", TimeUtil::SecStringFormat_Activity(treasure.EndTime - UtcTimeUtil::Now()));
    } else if (treasure.State != TreasureState::Finished) {
        Treasure().SetTreasureState(TreasureState::Finished);
    }
}

void RegisterMusicHallHome() {
    RegisterComponents<EnterMusicAreaView, HelpMusicView, TreasureSuccessView, TreasureFinishView, OpenMusicGift,
                       MusicGift, TreasureMgr, MusicBtnRoot>();
    RegisterStartPlaces();
    RegisterGameBack();
    RegisterTasks();
    RegisterLevelStep();
    RegisterRoom();
}

}  // namespace Game
