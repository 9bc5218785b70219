#include "playtest/soak/Journey.h"

#include <map>

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/input/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "home/screen/HomeView.h"
#include "home/story/StoryData.h"
#include "match3/popups/PlayOnConfig.h"
#include "merge/scene/MergeScene.h"
#include "playtest/GuideAnswer.h"
#include "playtest/HomeScreen.h"
#include "playtest/Inspector.h"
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
constexpr const char* kBuildButtons[] = {"ClearButton", "HelpBuildBtn", "BuildBtn"};
constexpr const char* kPlayButtons[] = {"PlayBtn", "PlayBtn1"};
/// Where the home screen's two columns of event buttons hold them, and the merge board's row of events and orders
/// holds its events' buttons, each named "Top...".
constexpr std::string_view kButtonColumn = "MaskNode/Viewport/Content/";
constexpr std::string_view kMergeEventRow = "OrderLayer/Viewport/Content/Top";
/// The other buttons that open an event or what sells: the coin bars, the merge board's shop and its energy's
/// button, and the boards that the events lay over the home screen and the scenes.
constexpr std::string_view kEntrances[] = {"TopNode/TopGold",     "MergeTopNode/TopGold",   "MergeTopNode/Shop",
                                           "TopMergeEnergy/Add",  "TopAirDropItem",         "TopHamburgerItem",
                                           "SuperLightBallPanel", "MusicGiftBtn",           "MiddleNode/Gift",
                                           "OrderItem_Hairy",     "WinStreakInLevelVeiw/Bg"};
/// What the controls that sell, or open what sells, are called on a popup: its buy buttons (a pack's, a pass's, a
/// bank's, the shop's rows), the coupon's activation, the buttons that open a gift's or a pack's popup, and an event's
/// start, which opens the board that holds them.
constexpr std::string_view kSales[] = {"Buy",        "UnlockPass", "Activate", "GiftButton",
                                       "PackButton", "MoreOffers", "OpenBtn"};
/// What leads on from a popup that has sold, or from a bank that is not full yet, even below a buy button.
constexpr std::string_view kNotSales[] = {"SuccessView", "PlayBtn", "ContinueBtn"};
/// On the popups that sell a ladder of cards (the mini pack, the infinite gift), a card's own button, with no name of
/// its own, buys it.
constexpr std::string_view kCardButton = "/Btn";
/// A shop's list holds more than the screen: a spender scrolls it now and then, a fifth of the screen at a time.
constexpr float kScrollChance = 0.3f;
/// Popups that ask for money, which this player has none of.
constexpr const char* kOffers[] = {"PlayOnView", "ShopView", "BuyLifeView"};

/// The button that a control on show belongs to, when it opens an event or the shop; empty otherwise.
std::string EntranceOf(std::string_view path) {
    const auto buttonAfter = [path](std::string_view column, size_t kept) -> std::string {
        const size_t at = path.find(column);
        if (at == std::string_view::npos) {
            return "";
        }
        const std::string_view button = path.substr(at + column.size() - kept);
        return std::string(button.substr(0, button.find('/')));
    };
    if (std::string button = buttonAfter(kButtonColumn, 0); !button.empty()) {
        return button;
    }
    if (std::string button = buttonAfter(kMergeEventRow, std::string_view("Top").size()); !button.empty()) {
        return button;
    }
    for (const std::string_view entrance : kEntrances) {
        if (const size_t at = path.find(entrance);
            at != std::string_view::npos && (at == 0 || path[at - 1] == '/') &&
            (at + entrance.size() == path.size() || path[at + entrance.size()] == '/')) {
            return std::string(entrance);
        }
    }
    return "";
}

/// Whether a control on a popup, by its path below the popup, sells or opens what sells.
bool IsSale(std::string_view popup, std::string_view below) {
    const auto holds = [](std::string_view text) {
        return [text](std::string_view part) { return text.find(part) != std::string_view::npos; };
    };
    if (std::ranges::any_of(kNotSales, holds(popup)) || std::ranges::any_of(kNotSales, holds(below))) {
        return false;
    }
    return std::ranges::any_of(kSales, holds(below)) || below.ends_with(kCardButton);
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

Journey::Carried Journey::Carry() {
    const Carried carried{_dice.Next(), _levelOfNextMergeVisit, _mergeMovesLeft, _isAwaitingLives,
                          _idleActs,    _outOfMovesOn,          _offersOfMoves};
    GoOnFrom(carried);
    return carried;
}

void Journey::GoOnFrom(const Carried& carried) {
    _dice.Seed(carried.Dice);
    _levelOfNextMergeVisit = carried.LevelOfNextMergeVisit;
    _mergeMovesLeft = carried.MergeMovesLeft;
    _isAwaitingLives = carried.IsAwaitingLives;
    _idleActs = carried.IdleActs;
    _outOfMovesOn = carried.OutOfMovesOn;
    _offersOfMoves = carried.OffersOfMoves;
}

void Journey::PlayUntil(int level) {
    PlayWhile([level] { return Standing::Now().Level >= level; });
}

void Journey::PlayFor(double seconds) {
    const double end = _driver.SecondsPlayed() + seconds;
    PlayWhile([this, end] { return _driver.SecondsPlayed() >= end || _driver.IsBedtime(); });
}

void Journey::PlayUntilHome(double mostSeconds) {
    const double end = _driver.SecondsPlayed() + mostSeconds;
    _isHeadingHome = true;
    PlayWhile([this, end] {
        const Ref<HomeView> home = HomeView::Instance();
        // A guide on show is the game's to lead the player by first, and a panel of rewards waits for its tap.
        return _driver.SecondsPlayed() >= end || (home && home->HasHotButtons() && !LoadingScene::IsLoadingActive() &&
                                                  !AlertManager::Instance().IsHavePopView() && !ShownGuideOverlay() &&
                                                  !HomeScreen::RewardsAwaitTap() && !Driver::Find("StoreSheet"));
    });
    _isHeadingHome = false;
}

void Journey::PlayWhile(const std::function<bool()>& isDone) {
    Standing standing = Standing::Now();
    for (double advancedAt = _driver.SecondsPlayed(); !isDone() && !_isStuck;) {
        try {
            Act();
            _driver.Wait(kGlanceSeconds);
        } catch (const Interrupted& interruption) {
            // A popup that the game put up over what the player reached for: the next glance answers it.
            OnDeed(fmt::format("meet what came up: {}", interruption.what()));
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
    if (!AlertManager::Instance().IsHavePopView()) {
        _spentOn.clear();
    }
    if (BeforeGuideAnswer && ShownGuideStep() && BeforeGuideAnswer()) {
        _idleActs = 0;
        return;
    }
    if (++_idleActs > kActsBeforeFumbling) {
        Fumble();
    } else if (IsSpending && Press("StoreSheet/Buy")) {
        return;
    } else if (Press("StoreSheet/Cancel")) {
        // A store's sheet that a fumble opened: a player who did not mean to pay closes it.
        return;
    } else if (ShownGuideOverlay()) {
        // A tap counts only once the guide has moved on: one that stays as it was holds the player, a fault.
        FollowGuideOverlay(_driver, [this](const std::string& deed) { OnDeed(deed); });
    } else if (GuideMainData::Instance().HasMergeGuide() || _mergeMovesLeft > 0 || _isAwaitingLives ||
               MergeScene::Current()) {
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
    if (alive && scene.GetGameData().Status == GameStatus::Fail) {
        ++_levelsOutOfMoves;
    }
}

void Journey::AnswerPopup() {
    const Ref<GameObject> popup = AlertManager::Instance().AlertTransform()->Children().back();
    const auto isNamed = [&](std::string_view name) { return popup->Name().starts_with(name); };
    if (IsSpending && _dice.Chance(BuyChance) && Spend(*popup)) {
        return;
    }
    if (isNamed("PlayOnView") && KeepGoing(*popup)) {
        return;
    }
    // Out of lives at a level that was lost, the player leaves it for the merge board rather than ask for a retry
    // that the lives cannot pay.
    constexpr const char* kFailViews[] = {"LevelFailView", "LevelCoinsFailView"};
    if (std::ranges::any_of(kFailViews, isNamed) && HasBoardToPassTheTime()) {
        OnDeed("leave the level for the merge board: " + popup->Name());
        _driver.Back();
        return;
    }
    if (std::ranges::any_of(kOffers, isNamed)) {
        OnDeed("decline " + popup->Name());
        _driver.Back();
        // Asked to pay for a retry: a player without money comes back once the lives have grown again, or passes the
        // time on the merge board, which the lost level's view gives the way to once it is back.
        if (DataManager::CurrentUser().GetLivesData().IsEmptyReal() && !HasBoardToPassTheTime()) {
            WaitForLives();
        }
    } else if (!Press(kWaysOn) && !Press(kPlayButtons) && !World::FindFirst<GameScene>()) {
        ChooseAtHome();
    }
}

namespace {

/// Whether the room has a task that the player can pay for now. One that cannot waits for the stars or sticks that
/// levels pay: opening the decorating view for it would only hold the player there.
bool CanBuildIn(const RoomData& room) {
    const int funds = DataManager::GetBagData().GetPropCount(room.Currency());
    return std::ranges::any_of(room.Tasks(), [&room, funds](const auto& entry) {
        const auto& [id, task] = entry;
        return task.Status == TaskStatus::Unlocked && room.GetRoomConfig().GetCost(id) <= funds;
    });
}

}  // namespace

void Journey::ChooseAtHome() {
    UserData& user = DataManager::CurrentUser();
    const bool isAtRescue = user.HomePageIndex == GameConstant::HelpViewIndex;
    const bool isAtHouse = user.HomePageIndex == GameConstant::HomeViewIndex;
    // As a finger would: not while a popup is up, nor while the game holds the input for itself.
    const bool isFree = !AlertManager::Instance().IsHavePopView() && EventSystem::Current();
    if (IsSpending && isFree && _dice.Chance(PokeChance) && OpenAnEvent()) {
        return;
    }
    // The build buttons do not show under another popup than the house's own.
    const bool isBuilding = Driver::Find("BuildView") || Driver::Find("HelpBuildView");
    if ((isAtHouse || isAtRescue) && (isBuilding || !AlertManager::Instance().IsHavePopView()) && Build()) {
        return;
    }
    if (Driver::Find("BuildView") || AlertManager::Instance().IsHavePopView()) {
        Leave();
    } else if (!isAtRescue && CanBuildIn(DataManager::GetHelpCurRoom())) {
        Press("BottomBtn2");
    } else if (!isAtHouse && DataManager::GetHelpData().UnlockedRoomID > 1 && Press("BottomBtn3")) {
        return;
    } else if (user.UnlockedLevelID >= std::max(GuideConstant::OpenMergeLevel(), _levelOfNextMergeVisit)) {
        _levelOfNextMergeVisit = user.UnlockedLevelID + kLevelsBetweenMergeVisits;
        _mergeMovesLeft = kMergeMovesOfAVisit;
    } else if (HasBoardToPassTheTime() && !_isHeadingHome) {
        OnDeed("play the merge board until the lives are back");
        _isAwaitingLives = true;
        _mergeMovesLeft = std::max(_mergeMovesLeft, 1);
    } else if (user.GetLivesData().IsEmptyReal()) {
        WaitForLives();
    } else {
        Press("LevelBtn");
    }
}

bool Journey::Build() {
    const RoomData& room = DataManager::GetCurRoom();
    if (!CanBuildIn(room)) {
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
    // A spender answers what sells on the board's popups, and now and then opens one of its events or its shop.
    constexpr float kOpenChanceOnTheBoard = 0.05f;
    if (IsSpending && MergeScene::Current() && !GuideMainData::Instance().HasMergeGuide()) {
        if (AlertManager::Instance().IsHavePopView()) {
            const GameObject& popup = *AlertManager::Instance().AlertTransform()->Children().back();
            if (_dice.Chance(BuyChance) && Spend(popup)) {
                return;
            }
            // One still opening takes no tap yet: the spender gives it a few glances before the bot answers it.
            constexpr int kGlancesOfPatience = 4;
            const std::string root = popup.Path() + "/";
            const bool isTakingTaps = std::ranges::any_of(Inspector::Controls(), [&root](const Inspector::Control& c) {
                return c.Node->Path().starts_with(root);
            });
            if (!isTakingTaps && _idleActs < kGlancesOfPatience) {
                return;
            }
        } else if (EventSystem::Current() && _dice.Chance(kOpenChanceOnTheBoard) && OpenAnEvent()) {
            return;
        }
    }
    if (_isAwaitingLives) {
        // Back once the lives are, or once the player makes for home.
        LivesData& lives = DataManager::CurrentUser().GetLivesData();
        const bool areBack = lives.IsFullReal() || lives.IsInUnlimitedReal();
        _isAwaitingLives = !areBack && !_isHeadingHome && !_driver.IsBedtime();
        _mergeMovesLeft = _isAwaitingLives ? std::max(_mergeMovesLeft, 1) : 0;
    }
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

bool Journey::HasBoardToPassTheTime() const {
    return DataManager::CurrentUser().UnlockedLevelID >= GuideConstant::OpenMergeLevel() &&
           DataManager::CurrentUser().GetLivesData().IsEmptyReal();
}

void Journey::WaitForLives() {
    if (_driver.IsBedtime()) {
        return;
    }
    OnDeed("come back in two hours");
    _driver.Rest(2 * 3600);
}

bool Journey::OpenAnEvent() {
    std::vector<std::pair<std::string, Vec2>> entrances;
    for (const Inspector::Control& control : Inspector::Controls()) {
        std::string entrance = EntranceOf(control.Node->Path());
        if (!entrance.empty() &&
            std::ranges::find(entrances, entrance, &std::pair<std::string, Vec2>::first) == entrances.end()) {
            entrances.emplace_back(std::move(entrance), control.Point);
        }
    }
    if (entrances.empty()) {
        return false;
    }
    const auto& [entrance, point] = _dice.Pick(entrances);
    // A column holds more buttons than it shows: now and then the player drags it, from one of its buttons, to see
    // those below or above.
    constexpr float kColumnDragChance = 0.25f;
    constexpr float kColumnDragPixels = 450;
    if (_dice.Chance(kColumnDragChance)) {
        const std::vector<Ref<GameObject>> columns = Inspector::Matching("Viewport/Content/" + entrance);
        if (!columns.empty()) {
            OnDeed("scroll to " + entrance);
            _driver.Drag(point, point + Vec2(0, _dice.Bool() ? kColumnDragPixels : -kColumnDragPixels));
            _idleActs = 0;
            return true;
        }
    }
    OnDeed("open " + entrance);
    _driver.Tap(point);
    _idleActs = 0;
    return true;
}

bool Journey::Spend(const GameObject& popup) {
    // A few taps on one popup, so that one whose sales do not answer (a card not yet for sale) does not keep the
    // player for good.
    constexpr int kMostSalesOnAPopup = 3;
    const std::string root = popup.Path() + "/";
    if (std::exchange(_spentOn, root) != root) {
        _salesOnPopup = 0;
    }
    if (_salesOnPopup >= kMostSalesOnAPopup) {
        return false;
    }
    std::vector<Inspector::Control> sales;
    for (const Inspector::Control& control : Inspector::Controls()) {
        const std::string path = control.Node->Path();
        if (path.starts_with(root) && IsSale(popup.Name(), std::string_view(path).substr(root.size()))) {
            sales.push_back(control);
        }
    }
    if (popup.Name().starts_with("ShopView") && (sales.empty() || _dice.Chance(kScrollChance))) {
        const Vec2 low = Screen::Size() * Vec2(0.5f, 0.3f);
        const Vec2 high = Screen::Size() * Vec2(0.5f, 0.5f);
        OnDeed("scroll " + popup.Name());
        _dice.Bool() ? _driver.Drag(low, high) : _driver.Drag(high, low);
        _idleActs = 0;
        return true;
    }
    if (sales.empty()) {
        return false;
    }
    ++_salesOnPopup;
    const Inspector::Control& sale = _dice.Pick(sales);
    OnDeed("press " + sale.Node->Path());
    _driver.Tap(sale.Point);
    _idleActs = 0;
    return true;
}

bool Journey::Press(std::span<const char* const> paths) {
    // The story page's memoirs play a finished room's story again: the way on is never there, and taken for a play
    // button it replays the first memoir over and over.
    constexpr std::string_view kMemoirs = "StoryScrollView/";
    for (const char* path : paths) {
        for (const Ref<GameObject>& node : Inspector::Matching(path)) {
            if (node->Path().find(kMemoirs) != std::string::npos) {
                continue;
            }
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

bool Journey::KeepGoing(const GameObject& offer) {
    // Levels past the first few hundred can take a greedy finger a hundred tries; nobody plays them for days without
    // ever taking the moves that the coins in the bag would buy.
    constexpr int kOffersBeforePaying = 12;
    const int level = DataManager::CurrentUser().UnlockedLevelID;
    if (std::exchange(_outOfMovesOn, level) != level) {
        _offersOfMoves = 0;
    }
    const Ref<GameScene> scene = World::FindFirst<GameScene>();
    if (++_offersOfMoves < kOffersBeforePaying || !scene) {
        return false;
    }
    const PlayOnCfgItem* tier = ConfigManager::GetConfig<PlayOnConfig>().GetItemConfig(
        std::min(scene->GetGameData().PlayOnCount + 1, PlayOnConfig::kLastTier));
    if (!tier || DataManager::GetBagData().GetPropCount(PropID::Gold) < tier->Coins) {
        return false;
    }
    return Press((offer.Name() + "/Container/GoldPlayOnRoot/PlayOnBtn2").c_str());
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

std::string Journey::LeftToDo() {
    std::vector<std::string> left;
    if (DataManager::CurrentUser().UnlockedLevelID >= GuideConstant::OpenMergeLevel()) {
        using enum MergeMove::Kind;
        const MergeMove move = MergePlanner::Plan();
        // Making room (a sale, the storehouse) is no way on by itself.
        static const std::map<MergeMove::Kind, std::string_view> kWaysOnTheBoard = {
            {Serve, "an order to serve"},
            {Build, "a building to finish"},
            {Merge, "a merge"},
            {Use, "an item to tap"},
            {Claim, "a reward to take"},
            {Feed, "a producer to feed"},
            {Fetch, "a twin in the storehouse"},
            {FetchProducer, "a producer in the storehouse"},
            {Upgrade, "a producer to upgrade"}};
        if (const auto way = kWaysOnTheBoard.find(move.What); way != kWaysOnTheBoard.end()) {
            left.push_back(fmt::format("{} on the merge board, with {} energy", way->second,
                                       DataManager::CurrentUser().GetMergeEnergyData().RealMergeEnergy()));
        }
    }
    for (const RoomData* room : {&DataManager::GetCurRoom(), &DataManager::GetHelpCurRoom()}) {
        if (CanBuildIn(*room)) {
            left.push_back(
                fmt::format("a task of room {} that its {} pay for", room->RoomID, EnumName(room->Currency())));
        }
    }
    return Strings::Join(left, "; ");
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
