#include "playtest/soak/Journey.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "engine/input/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "home/screen/HomeView.h"
#include "home/story/StoryData.h"
#include "merge/scene/MergeScene.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/level/LevelPlayer.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr float kGlanceSeconds = 0.4f;
/// A super hard level may take thirty tries.
constexpr double kStuckSeconds = 3 * 3600;
constexpr int kActsBeforeFumbling = 25;
constexpr int kLevelsBetweenMergeVisits = 3;
constexpr int kMergeMovesOfAVisit = 120;

/// The buttons that lead on, whichever popup they are on. The first that can be reached is pressed.
constexpr const char* kWaysOn[] = {
    "HelpSelectUI/Tool2", "QuitLevelView/QuitBtn", "QuitLevelViewHard/QuitBtn", "QuitLevelViewSuperHard/QuitBtn",
    "SkipBtn", "SkipBonusMoves", "SkinRoot/OK", "ClaimBtn", "ContinueBtn", "OkBtn", "OKBtn", "ConfirmBtn",
    // The race's views, whose way on is their close, the gift's tap and the help's mask.
    "RaceAirshipView/Container/GameObject/Close", "RaceBalloonView/Container/GameObject/Close", "RaceGift/GetGiftBtn",
    "RaceAirshipHelpView/BlackMask", "RaceBalloonHelpView/BlackMask"};
constexpr const char* kBuildButtons[] = {"ClearBtn", "HelpBuildBtn", "BuildBtn"};
constexpr const char* kPlayButtons[] = {"PlayBtn", "PlayBtn1"};
/// What a spender presses on an event's popup before the ways on: the store's own sheet first.
constexpr const char* kBuyButtons[] = {"StoreSheet/Buy", "UnlockPassBtn", "BuyBtn", "BuyBtn2", "BuyAllBtn"};
/// A poked event's popup may open a few frames later.
constexpr int kFramesForAPokeToShow = 3;
/// Popups that ask for money, which this player has none of.
constexpr const char* kOffers[] = {"PlayOnView", "ShopView", "BuyLifeView"};

Ref<GuideMainView> ShownHomeGuide() {
    const Ref<GameObject> node = Driver::Find("GuideMainView");
    const Ref<GuideMainView> guide = node ? node->Get<GuideMainView>() : nullptr;
    return guide && (guide->GetBindGuideBtn() || Driver::Find("GuideMainView/ExplainBg")) ? guide : nullptr;
}

int TasksBuiltIn(StoryBuildingType house, const RoomData& newest) {
    int count = 0;
    for (int roomId = 1; roomId <= newest.RoomID; ++roomId) {
        count += (house == StoryBuildingType::Help ? DataManager::GetHelpRoomData : DataManager::GetRoomData)(
                     house, newest.BuildingID, roomId)
                     .ReturnFinishTaskNum();
    }
    return count;
}

}  // namespace

Journey::Standing Journey::Standing::Now() {
    const RoomData& main = DataManager::GetCurMainMaxRoom();
    const RoomData& help = DataManager::GetCurHelpMaxRoom();
    return {DataManager::CurrentUser().UnlockedLevelID, MergeData::Current().MergeLevel,
            TasksBuiltIn(main.BuildingType, main) + TasksBuiltIn(help.BuildingType, help)};
}

Journey::Journey(Driver& driver, uint64_t seed) : _driver(driver), _mergeBot(driver), _dice(seed) {
    Log::OnMessage() += Bind(this, [this](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error && std::ranges::count(_errors, message) == 0) {
            _errors.emplace_back(message);
        }
    });
}

void Journey::PlayUntil(int level) {
    PlayWhile([level] { return Standing::Now().Level >= level; });
}

void Journey::PlayFor(double seconds) {
    const double end = _driver.SecondsPlayed() + seconds;
    PlayWhile([this, end] { return _driver.SecondsPlayed() >= end; });
}

void Journey::PlayUntilHome(double mostSeconds) {
    const double end = _driver.SecondsPlayed() + mostSeconds;
    PlayWhile([this, end] {
        const Ref<HomeView> home = HomeView::Instance();
        return _driver.SecondsPlayed() >= end || (home && home->HasHotButtons() && !LoadingScene::IsLoadingActive() &&
                                                  !AlertManager::Instance().IsHavePopView());
    });
}

void Journey::PlayWhile(const std::function<bool()>& isDone) {
    Standing standing = Standing::Now();
    for (double advancedAt = _driver.SecondsPlayed(); !isDone() && !_isStuck;) {
        try {
            Act();
            _driver.Wait(kGlanceSeconds);
        } catch (const std::exception& failure) {
            _errors.emplace_back(failure.what());
            return;
        }
        if (std::exchange(standing, Standing::Now()) != standing) {
            advancedAt = _driver.SecondsPlayed();
        }
        _isStuck = _driver.SecondsPlayed() - advancedAt > kStuckSeconds;
    }
}

void Journey::Act() {
    const Ref<GameScene> level = World::FindFirst<GameScene>();
    if (LoadingScene::IsLoadingActive()) {
        return;
    }
    if (++_idleActs > kActsBeforeFumbling) {
        Fumble();
    } else if (IsSpending && Press("StoreSheet/Buy")) {
        return;
    } else if (const Ref<GuideMainView> guide = ShownHomeGuide()) {
        FollowHomeGuide(guide->GetBindGuideBtn());
    } else if (GuideMainData::Instance().HasMergeGuide() || _mergeMovesLeft > 0 || MergeScene::Current()) {
        VisitMergeBoard();
    } else if (Driver::Find("LevelGuideLayer") || Driver::Find("ElementGuideView")) {
        OnDeed("follow the lesson");
        LevelPlayer(_driver).FollowGuideStep();
    } else if (AlertManager::Instance().IsHavePopView()) {
        AnswerPopup();
    } else if (level && level->GetTilePageLayer() && level->IsTakingTouches()) {
        PlayLevel(*level);
    } else if (!Press(kWaysOn) && !level) {
        ChooseAtHome();
    }
}

void Journey::PlayLevel(GameScene& scene) {
    constexpr int kLongestFrames = 30 * 60 * 60;
    OnDeed("play");
    _idleActs = 0;
    const Ref<GameScene> alive = &scene;
    LevelBot bot(alive, BotStyle::Greedy, _dice.Between(0, 1 << 30));
    for (int frame = 0; alive && scene.GetGameData().Status == GameStatus::Playing; ++frame) {
        if (frame == kLongestFrames) {
            throw std::runtime_error("the level does not end");
        }
        bot.Update();
        _driver.Step();
    }
}

void Journey::FollowHomeGuide(const Ref<GameObject>& target) {
    for (const Inspector::Control& control : Inspector::Controls()) {
        if (target && control.Node->Path().starts_with(target->Path())) {
            OnDeed("follow the guide to " + control.Node->Name());
            _driver.Tap(control.Point);
            return;
        }
    }
    OnDeed("read the guide");
    _driver.Tap(Screen::Size() / 2.f);
}

void Journey::AnswerPopup() {
    const Ref<GameObject> popup = AlertManager::Instance().AlertTransform()->Children().back();
    const auto isNamed = [&](std::string_view name) { return popup->Name().starts_with(name); };
    if (std::ranges::any_of(kOffers, isNamed)) {
        OnDeed("decline " + popup->Name());
        _driver.Back();
        // Asked to pay for a retry: a player without money comes back once the lives have grown again.
        if (DataManager::CurrentUser().GetLivesData().IsEmptyReal()) {
            WaitForLives();
        }
    } else if (IsSpending && _dice.Chance(BuyChance) && Press(kBuyButtons)) {
        return;
    } else if (!Press(kWaysOn) && !Press(kPlayButtons) && !World::FindFirst<GameScene>()) {
        ChooseAtHome();
    }
}

void Journey::ChooseAtHome() {
    UserData& user = DataManager::CurrentUser();
    const bool isAtRescue = user.HomePageIndex == GameConstant::HelpViewIndex;
    const bool isAtHouse = user.HomePageIndex == GameConstant::HomeViewIndex;
    // As a finger would: not while a popup is up, nor while the game holds the input for itself.
    const bool isFree = !AlertManager::Instance().IsHavePopView() && EventSystem::Current();
    if (IsSpending && isFree && _dice.Chance(PokeChance)) {
        PokeAnEvent();
        return;
    }
    if ((isAtHouse || isAtRescue) && Build()) {
        return;
    }
    if (Driver::Find("BuildView") || AlertManager::Instance().IsHavePopView()) {
        Leave();
    } else if (!isAtRescue && DataManager::GetHelpCurRoom().GetBuildingTaskCount() > 0) {
        Press("BottomBtn2");
    } else if (!isAtHouse && DataManager::GetHelpData().UnlockedRoomID > 1 && Press("BottomBtn3")) {
        return;
    } else if (user.UnlockedLevelID >= std::max(GuideConstant::OpenMergeLevel(), _levelOfNextMergeVisit)) {
        _levelOfNextMergeVisit = user.UnlockedLevelID + kLevelsBetweenMergeVisits;
        _mergeMovesLeft = kMergeMovesOfAVisit;
    } else if (user.GetLivesData().IsEmptyReal()) {
        WaitForLives();
    } else {
        Press("LevelBtn");
    }
}

bool Journey::Build() {
    const RoomData& room = DataManager::GetCurRoom();
    if (room.GetBuildingTaskCount() == 0) {
        return false;
    }
    const int funds = DataManager::GetBagData().GetPropCount(room.Currency());
    for (const auto& [id, task] : room.Tasks()) {
        const bool isAffordable = task.Status == TaskStatus::Unlocked && room.GetRoomConfig().GetCost(id) <= funds;
        if (isAffordable && Press(fmt::format("Task{}", id).c_str())) {
            return true;
        }
    }
    Press(kBuildButtons);
    return true;
}

void Journey::VisitMergeBoard() {
    if (_mergeMovesLeft == 0 && MergeBot::IsAtBoard() && !GuideMainData::Instance().HasMergeGuide()) {
        Leave();
    } else if (_mergeBot.Act()) {
        OnDeed("merge");
        _mergeMovesLeft = std::max(_mergeMovesLeft - 1, 0);
        _idleActs = 0;
    }
}

/// A popup that is still opening, or that only celebrates, does not answer the back key at once.
void Journey::Leave() {
    constexpr int kActsOfPatience = 4;
    if (_idleActs % kActsOfPatience == 0) {
        OnDeed("back");
        _driver.Back();
    }
}

void Journey::WaitForLives() {
    OnDeed("come back in two hours");
    _driver.GetHost().Clock.Advance(2 * 3600);
}

void Journey::PokeAnEvent() {
    std::vector<const EventPlugin*> events = EventPlugins::Pokable();
    for (size_t left = events.size(); left > 0; --left) {
        std::swap(events[left - 1], events[_dice.Between(0, static_cast<int>(left) - 1)]);
        const EventPlugin& event = *events[left - 1];
        const size_t before = Inspector::Fingerprint();
        OnDeed("open " + event.Name);
        event.Poke(_driver);
        _driver.Step(kFramesForAPokeToShow);
        if (Inspector::Fingerprint() != before) {
            return;
        }
    }
}

bool Journey::Press(std::span<const char* const> paths) {
    for (const char* path : paths) {
        for (const Ref<GameObject>& node : Inspector::Matching(path)) {
            if (const std::optional<Vec2> point = Inspector::TapPoint(*node)) {
                OnDeed("press " + node->Path());
                _driver.Tap(*point);
                _idleActs = 0;
                return true;
            }
        }
    }
    return false;
}

void Journey::Fumble() {
    _idleActs = 0;
    const std::vector<Inspector::Control> controls = Inspector::Controls();
    if (!controls.empty()) {
        const Inspector::Control& control = _dice.Pick(controls);
        OnDeed("fumble at " + control.Node->Path());
        _driver.Tap(control.Point);
        return;
    }
    // Nothing to press: somewhere on the screen, as on a popup that a tap beside its panel closes.
    const Vec2 point = Vec2(_dice.Value(), _dice.Value()) * Screen::Size();
    OnDeed(fmt::format("fumble at {:.0f} {:.0f}", point.x, point.y));
    _driver.Tap(point);
}

std::string Journey::ToJson() const {
    const Standing standing = Standing::Now();
    JsonData line = JsonData::NewObject();
    line.Set("level", standing.Level);
    line.Set("merge_level", standing.MergeLevel);
    line.Set("tasks_built", standing.TasksBuilt);
    line.Set("errors", JsonData::NewArray({_errors.begin(), _errors.end()}));
    line.Set("stuck", _isStuck);
    return line.ToJson();
}

}  // namespace Playtest
