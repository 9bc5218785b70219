/*
 * Keeps the analytics service informed about the player and sends the main events. State holds a
 * copy of the values last sent; launch, resume, payment and level end compare new values with it,
 * send the differences as user properties and save the copy to disk. That copy exists only after
 * Init has succeeded, so public methods check for it before reading it, and helpers such as
 * SaveTAData and AddLastGameTime rely on those checks. AppLaunch runs Init itself, and AppResume
 * does nothing until AppLaunch has finished.
 */
#include "services/analytics/TAManager.h"

#include <optional>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Global.h"
#include "engine/core/Saturate.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "framework/platform/ZDDeviceHelper.h"
#include "framework/platform/ZDFileHelper.h"
#include "framework/time/ZDDate.h"
#include "services/analytics/TAData.h"
#include "services/analytics/TAProperty.h"
#include "services/analytics/TAReport.h"

namespace Game {
using namespace Engine;
using namespace Zendal3D;
using namespace TAProperty;
namespace {

/// Empty until the service has been started.
std::optional<TAData>& State() {
    return Global<std::optional<TAData>>();
}

std::string StateFile() {
    return ZDFileHelper::DocumentPath() + "/tadata.bin";
}

// Dereferences State, so it may be called only once the service has been started.
void SaveTAData() {
    ZDKeyedArchiver::ArchiveObjectToFile(*State(), StateFile(), "");
}

// The cast drops any fraction of the timestamp.
AnalyticsPort::LocalTime Now() {
    return {static_cast<int64_t>(ZDDate::Timestamp())};
}

/// The time of the last game is reported once a day.
void AddLastGameTime(TAReport& changes, bool force = false) {
    // Forcing covers the first report. Otherwise a time already recorded today adds nothing, which
    // can leave the report empty.
    if (force || !TAData::IsToday(State()->LastGameTime)) {
        State()->LastGameTime = ZDDate::Timestamp();
        changes.With(TA_USER_PROPERTY_LAST_GAME_TIME, Now());
    }
}

// An empty report skips both the sending and the file write. A change made to State without a
// matching property is therefore not saved here.
void SendChanges(const TAReport& changes) {
    if (!changes.IsEmpty()) {
        changes.UserSet();
        SaveTAData();
    }
}

template <class T>
void SendWhenChanged(const char* name, T value, T TAData::* lastSent) {
    // T{} is 0 for a number and None for the A/B enums, so None and Unknow (-1) are never sent.
    // WithChange also records the new value in State, which is why the save in SendChanges follows
    // it.
    if (State() && value > T{}) {
        SendChanges(TAReport().WithChange(name, value, *State().*lastSent));
    }
}

void TrackStart(bool isFirstTime, bool isResume) {
    // AppResume measures its cooldown from this time, so a reported resume starts a new cooldown
    // as well.
    State()->EventLastAppStartTime = ZDDate::Timestamp();
    TAReport()
        .With(TA_EVENT_PROPERTY_IS_FIRST_TIME, isFirstTime)
        .With(TA_EVENT_PROPERTY_IS_RESUME, isResume)
        .Track(TA_EVENT_APP_START);
}

void TrackPay(const TAEventPay& pay, float money) {
    TAReport report;
    report.With(TA_EVENT_PROPERTY_PRODUCT_ID, pay.ProductID)
        .With(TA_EVENT_PROPERTY_IS_FIRST_PAY, pay.IsFirstPay)
        .With(TA_EVENT_PROPERTY_PAY_MONEY, money)
        .With(TA_EVENT_PROPERTY_USER_LEVEL, pay.UserLevel)
        .WithPositive(TA_EVENT_PROPERTY_TOWN_LEVEL, pay.TownLevel);
    // A purchase made outside a level has type None and carries no level properties. The round is
    // added for treasure levels alone.
    if (pay.LevelType != TALevelType::None) {
        report.With(TA_EVENT_PROPERTY_LEVEL_TYPE, pay.LevelType).With(TA_EVENT_PROPERTY_LEVEL_ID, pay.LevelID);
    }
    if (pay.LevelType == TALevelType::TreasureChallenge) {
        report.With(TA_EVENT_PROPERTY_ROUND_ID, pay.LevelRound);
    }
    int coins = pay.PayCoins * pay.Quantity;
    // Scales the coins by the extra percentage and drops the fraction: 1000 coins, quantity 2 and
    // 25 percent give 1.25 * 2000 = 2500.
    if (pay.Discount > 0) {
        coins = static_cast<int>((1 + static_cast<float>(pay.Discount) / 100) * static_cast<float>(coins));
    }
    report.With(TA_EVENT_PROPERTY_PAY_SCENE, pay.PayScene)
        .With(TA_EVENT_PROPERTY_USER_COINS, pay.UserCoins)
        .WithPositive(TA_EVENT_PROPERTY_PAY_DISCOUNT, pay.Discount)
        .With(TA_EVENT_PROPERTY_PAY_COINS, coins)
        .Track(TA_EVENT_PAY);
}

// Treasure levels differ in two ways: they add round and join number, and they go out under their
// own event name. The counters and flags go through WithPositive, so a level without continues or
// shuffles sends no properties for them.
void TrackLevel(const TAEventLevel& level) {
    const bool isTreasure = level.LevelType == TALevelType::TreasureChallenge;
    TAReport report;
    report.With(TA_EVENT_PROPERTY_LEVEL_TYPE, level.LevelType).With(TA_EVENT_PROPERTY_LEVEL_ID, level.LevelID);
    if (isTreasure) {
        report.With(TA_EVENT_PROPERTY_ROUND_ID, level.LevelRound).With(TA_EVENT_PROPERTY_JOIN_NUM, level.JoinNum);
    }
    report.WithPositive(TA_EVENT_PROPERTY_IS_FIRST_TRY, level.IsFirstTry)
        .WithPositive(TA_EVENT_PROPERTY_IS_SUPER_LIGHT_BALL, level.IsSuperLightBall)
        .WithPositive(TA_EVENT_PROPERTY_PLAYON_NUM, level.PlayOnNum)
        .WithPositive(TA_EVENT_PROPERTY_PLAYON_FREE, level.PlayOnFree)
        .WithPositive(TA_EVENT_PROPERTY_PLAYON_DISPLAY, level.PlayOnDisplayNum)
        .WithPositive(TA_EVENT_PROPERTY_PLAYON_FREE_DISPLAY, level.PlayOnFreeDisplayNum)
        .WithPositive(TA_EVENT_PROPERTY_PLAYON_MORE_DISPLAY, level.PlayOnMoreDisplayNum)
        .WithPositive(TA_EVENT_PROPERTY_USE_COINS, level.UsedCoins)
        .WithPositive(TA_EVENT_PROPERTY_SHUFFLE_NUM, level.ShuffleNum)
        .WithPositive(TA_EVENT_PROPERTY_END_STATUS, level.EndStatus)
        .WithPositive(TA_EVENT_PROPERTY_WIN_STREAK_NUM, level.WinStreakNum)
        .Track(isTreasure ? TA_EVENT_TC_LEVEL_END : TA_EVENT_LEVEL_END);
}

}  // namespace

void TAManager::Init() {
    // A second call returns early and keeps the live state. With TestPlayer set to 1 the state
    // stays empty, so IsInited remains false.
    if (IsInited() || PlayerPrefs::GetInt("TestPlayer") == 1) {
        return;
    }
    const auto saved = ZDKeyedArchiver::UnarchiveObjectWithFile<TAData>(StateFile(), "");
    // Without a readable file the defaults apply, and their IsFirstLaunched makes AppLaunch treat
    // this as the first report.
    State() = saved ? *saved : TAData();
    const Settings& settings = Ports::GetSettings();
    TAReport::Service().Start(settings.Text("analytics.app_id"), settings.Text("analytics.receiver_url"));
}

bool TAManager::IsInited() {
    return State().has_value();
}

// Gives an empty string until the service has been started, so callers must allow for having no
// ID.
std::string TAManager::GetDistinctId() {
    return IsInited() ? TAReport::Service().GetDistinctId() : "";
}

void TAManager::AppLaunch(bool isFirstLaunch, ZDLanguageType gameLanguage, int unlockLevel, int userCoins) {
    Init();
    if (!IsInited()) {
        return;
    }
    TAData& data = *State();
    // Reads the flag and clears it in one step. It differs from the isFirstLaunch argument:
    // someone who played before anything was reported has isFirstReport true and isFirstLaunch
    // false, and so is marked as a previous player.
    const bool isFirstReport = std::exchange(data.IsFirstLaunched, false);
    if (isFirstReport) {
        TAReport()
            .With(TA_USER_PROPERTY_CHANNEL, ZDDeviceHelper::Market)
            .With(TA_USER_PROPERTY_IS_PREVIOUS, !isFirstLaunch)
            .With(TA_USER_PROPERTY_FIRST_GAME_TIME, Now())
            .UserSetOnce();
    }
    // The first report sends every value even if it equals its default; 0 coins would otherwise
    // look unchanged. A language still stored as None is sent again for the same reason.
    const bool lacksLanguage = isFirstReport || data.GameLanguage == ZDLanguageType::None;
    TAReport changes;
    changes.WithChange(TA_USER_PROPERTY_UNLOCK_LEVEL, unlockLevel, data.UnlockLevel, isFirstReport)
        .WithChange(TA_USER_PROPERTY_LANGUAGE, gameLanguage, data.GameLanguage, lacksLanguage)
        .WithChange(TA_USER_PROPERTY_COINS, userCoins, data.Coins, isFirstReport);
    // On a first report this always adds a property, so SendChanges is sure to save the cleared
    // IsFirstLaunched flag.
    AddLastGameTime(changes, isFirstReport);
    SendChanges(changes);
    TrackStart(isFirstLaunch, false);
    data.EventIsAppLaunched = true;
}

void TAManager::AppResume() {
    if (!IsInited() || !State()->EventIsAppLaunched) {
        return;
    }
    const double lastStart = State()->EventLastAppStartTime;
    // Both conditions must hold to skip the report. A start at 23:59 followed by a resume at 00:01
    // is reported, even inside the cooldown, because the day has changed.
    if (TAData::IsToday(lastStart) && ZDDate::Timestamp() - lastStart < TA_APP_LAUNCH_COOL_TIME) {
        return;
    }
    TAReport changes;
    AddLastGameTime(changes);
    SendChanges(changes);
    TrackStart(false, true);
}

void TAManager::Pay(const TAEventPay& eventPay) {
    if (!IsInited()) {
        return;
    }
    const float money = eventPay.PriceInUSD * static_cast<float>(eventPay.Quantity);
    // UserAdd increases running totals, so a purchase with no price adds neither money nor a
    // payment count.
    if (eventPay.PriceInUSD > 0) {
        TAReport().With(TA_USER_PROPERTY_PAY_TOTAL, money).With(TA_USER_PROPERTY_PAY_TIMES, 1).UserAdd();
    }
    if (eventPay.IsFirstPay) {
        TAReport()
            .With(TA_USER_PROPERTY_FIRST_PAY_LEVEL, eventPay.UserLevel)
            .With(TA_USER_PROPERTY_FIRST_PAY_TIME, Now())
            .With(TA_USER_PROPERTY_FIRST_PAY_PRODUCT, eventPay.ProductID)
            .UserSetOnce();
    }
    // Must be copied before WithChange below overwrites State()->Coins; the comparison at the end
    // needs the old value to decide whether to save.
    const int coinsBefore = State()->Coins;
    const int coinsAfter = SaturatingAdd(eventPay.UserCoins, eventPay.PayCoins * eventPay.Quantity);
    TAReport()
        .With(TA_USER_PROPERTY_LAST_PAY_LEVEL, eventPay.UserLevel)
        .With(TA_USER_PROPERTY_LAST_PAY_TIME, Now())
        .WithChange(TA_USER_PROPERTY_COINS, coinsAfter, State()->Coins)
        .UserSet();
    TrackPay(eventPay, money);
    if (coinsAfter != coinsBefore) {
        SaveTAData();
    }
}

void TAManager::LevelEnd(const TAEventLevel& eventLevel, int userCoins, int unlockLevel) {
    if (!IsInited()) {
        return;
    }
    TAReport changes;
    // A treasure level leaves the unlock level alone, since that value follows the main levels.
    // Coins and last game time are updated for any type.
    if (eventLevel.LevelType == TALevelType::Main) {
        changes.WithChange(TA_USER_PROPERTY_UNLOCK_LEVEL, unlockLevel, State()->UnlockLevel);
    }
    changes.WithChange(TA_USER_PROPERTY_COINS, userCoins, State()->Coins);
    AddLastGameTime(changes);
    SendChanges(changes);
    if (eventLevel.LevelType != TALevelType::None) {
        TrackLevel(eventLevel);
    }
}

void TAManager::VideoAdCompleted(const TAEventVideoAd& eventVideoAd) {
    // The IsInited test comes first because the exchange needs a live State. After the first video
    // the flag stays true, so the user property is set once while the event below goes out for
    // each video.
    if (IsInited() && !std::exchange(State()->IsVideoCompleted, true)) {
        TAReport().With(TA_USER_PROPERTY_IS_VIDEO_COMPLETED, true).UserSetOnce();
        SaveTAData();
    }
    TAReport()
        .With(TA_EVENT_PROPERTY_VIDEO_SCENE, eventVideoAd.VideoScene)
        .With(TA_EVENT_PROPERTY_TODAY_COMPLETED, eventVideoAd.TodayCompleted)
        .WithPositive(TA_EVENT_PROPERTY_ROOM_ID, eventVideoAd.RoomID)
        .WithPositive(TA_EVENT_PROPERTY_LEVEL_TYPE, eventVideoAd.LevelType)
        .Track(TA_EVENT_VIDEO_COMPLETED);
}

void TAManager::CoinsChanged(const TAEventCoins& eventCoins) {
    constexpr int kMostCoins = 100000;
    // Accepts 1 to 100000 inclusive; 0, negative amounts and 100001 are dropped without a report.
    if (eventCoins.Coins < 1 || eventCoins.Coins > kMostCoins) {
        return;
    }
    TAReport report;
    // Scene property and event name both follow IsConsumed, which the TAEventCoins constructor
    // sets, so the two cannot disagree.
    if (eventCoins.IsConsumed) {
        report.With(TA_EVENT_PROPERTY_CONSUME_SCENE, eventCoins.ConsumeScene);
    } else {
        report.With(TA_EVENT_PROPERTY_BONUS_SCENE, eventCoins.BonusScene);
    }
    report.With(TA_EVENT_PROPERTY_COINS, eventCoins.Coins)
        .Track(eventCoins.IsConsumed ? TA_EVENT_COINS_CONSUME : TA_EVENT_COINS_BONUS);
}

void TAManager::TownLevelUp(int townLevel) {
    SendWhenChanged(TA_USER_PROPERTY_TOWN_LEVEL, townLevel, &TAData::TownLevel);
}

void TAManager::ABTestStart(ABTestTag tagValue) {
    SendWhenChanged(TA_USER_PROPERTY_AB_TEST, tagValue, &TAData::ABTestTag);
}

// The enum needs its Game:: prefix because the method's own name hides it inside the class.
void TAManager::ABTestLevel(Game::ABTestLevel eventABLevel) {
    SendWhenChanged(TA_USER_PROPERTY_AB_TEST_LEVEL, eventABLevel, &TAData::ABTestLevel);
}

void TAManager::ABTestFuncStart(ABTestFunc funcValue) {
    SendWhenChanged(TA_USER_PROPERTY_AB_TEST_FUNC, funcValue, &TAData::ABTestFunc);
}

void TAManager::ABTestFunc3Start(ABTestFunc3 func3Value) {
    SendWhenChanged(TA_USER_PROPERTY_AB_TEST_FUNC3, func3Value, &TAData::ABTestFunc3);
}

}  // namespace Game
