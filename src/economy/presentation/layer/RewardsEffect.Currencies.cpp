/*
 * Flies coins, experience, energy, stars and magic sticks into their counters, in three ways: a
 * swarm of icons, a single icon on a curve, or a burst whose icons dive one by one. A flight
 * belongs to a presentation, begun here or handed in by the caller, and reports to it through
 * `Finish` when its last icon is done. Displayed amounts and counter animations are driven by the
 * landings, so the numbers move as the icons arrive. The start points are fields of
 * `RewardsEffect`, read when a flight is set up.
 */
#include "economy/presentation/layer/RewardsEffect.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/effects/Swarm.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "engine/core/Random.h"
#include "engine/render/Pictures.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

using namespace Stagecraft;

/// Icon k appears after k steps, gathers, and dives; meanwhile its face leans aside and comes back.
struct RewardsEffect::SwarmTiming {
    // The wait between one icon's appearance and the next one's, in seconds like the other fields.
    float step;
    float gather;
    float fadeIn;
    float dive;
    // Counted from the start of the swarm, not from the icon's own appearance, so all faces turn
    // back at the same moment.
    float leanBackAt;
    float leanBack;
};

/// One icon that pops up and arcs into its counter.
struct RewardsEffect::IconFlight {
    // The views in this struct are copied into closures that run at the landing, so their text
    // must outlive the flight. The callers pass constants.
    std::string_view key;
    std::string_view effectName;
    Vec3 start;
    Ref<GameObject> target;
    /// How long it shows before it leaves.
    float hold = Frames(36);
    std::string_view clip;
    /// The curve first runs level, rather than rising at once.
    bool isLevel = false;
    // Adds a quarter turn in the first half of the curve; the turn in the second half is made by
    // all icons.
    bool spins = false;
    /// Under the other flying objects.
    bool isBehind = false;
    /// From its arrival to the callback.
    float linger = 0;
    // Runs when the icon reaches the counter, before the linger; the caller's callback comes after
    // it.
    Action<> onArrival;
};

/// An amount that bursts out of a point and flies into a counter.
struct RewardsEffect::Collect {
    PropID prop;
    Vec3 start;
    Ref<GameObject> target;
    // Only sizes the burst.
    int amount;
    bool isTopLayer = true;
    /// Never shows more icons than the amount.
    bool isExact = false;
    bool sparks = true;
    bool bounces = true;
};

namespace {

// How far to the side of the start each icon is born, by its place in the swarm.
constexpr float kBornOffsets[] = {-40, 40, -80, 80, 0, 50, -36, 36, 50, 10};
// `FlySwarm` reads the offsets without a bounds check, so its count must not go above this.
// `FlyCoinSwarm` clamps to it and `PlayExpFly` passes exactly this.
constexpr int kLargestSwarm = std::ssize(kBornOffsets);
constexpr std::string_view kCounterSparksKey = "Other/PopUIRewardSpacks";
constexpr std::string_view kStarEffect = "star";

struct Currency {
    std::string_view effectName;
    SoundEffect startSound;
    SoundEffect landingSound;
    std::string_view picture;
};

Currency CurrencyOf(PropID prop) {
    using enum SoundEffect;
    switch (prop) {
        case PropID::MergeEnergy:
            return {PlayRewardData::Record_MergeEnergy, Merge_Get, Merge_Energy, "Props/prop_energy"};
        case PropID::BuildGold:
            return {PlayRewardData::Record_BuildCoin, Merge_Get, Merge_Cash, "Props/prop_build_gold"};
        default:
            // Any other prop flies as a coin, but only gold itself starts with the coin sound.
            return {PlayRewardData::Record_Coin, prop == PropID::Gold ? Coins : Merge_Get, CoinsFly, "Props/prop_coin"};
    }
}

struct BurstShape {
    int icons;
    float hold;
};

// More icons for larger amounts: 9 gives three, 10 and 99 give five, 100 gives eight, and a single
// build gold flies alone. `PlayCollect` puts the icon count into a clip's name, so a new count
// here needs clips to match.
BurstShape BurstOf(PropID prop, int amount) {
    if (prop == PropID::BuildGold && amount == 1) {
        return {1, Frames(13)};
    }
    return amount < 10    ? BurstShape{3, Frames(16)}
           : amount < 100 ? BurstShape{5, Frames(22)}
                          : BurstShape{8, Frames(31)};
}

RuntimeData& Displays() {
    return DataManager::Instance().GetRuntimeData();
}

DisPlayMergeEnergyData& ShownEnergy() {
    return DataManager::Instance().GetDisPlayMergeEnergyData();
}

}  // namespace

void RewardsEffect::ShowPlusText(std::string_view key, int rewardNum) {
    // Floats up from where the coins start, whichever text `key` names.
    Swarm::SpawnPlusText(key, Panel(), rewardNum)->SetLocalPosition(FlyCoinStartPos);
}

void RewardsEffect::FlySwarm(std::string_view key, int count, Vec3 localStart, Vec3 localEnd, const SwarmTiming& timing,
                             const Action<int>& onLanded) {
    constexpr Vec3 kLean{25, -85, 0};
    for (int k = 0; k < count; ++k) {
        const Ref<GameObject> icon = Swarm::SpawnIcon(key, Panel());
        const Ref<GameObject> face = icon->Find("Bg");
        icon->SetLocalPosition(localStart + Vec3(kBornOffsets[k], 0, 0));
        // Each icon has a schedule of its own. With a step of 0.1, gather and fade of 0.5 and a
        // dive of 0.75, icon 2 waits until 0.2, is in place at 0.7 and reaches the end at 1.45.
        // The dive waits for the longer of gather and fade.
        Schedule()
            .AppendInterval(timing.step * static_cast<float>(k))
            .Append(Tween::LocalMove(face, kLean, timing.gather))
            .Join(Tween::Scale(icon, Swarm::kScale, timing.gather))
            .Join(Tween::Fade(icon, 1, timing.fadeIn))
            .Append(Tween::LocalMove(icon, localEnd, timing.dive).Ease(Ease::InBack))
            .Insert(timing.leanBackAt, Tween::LocalMove(face, Vec3(), timing.leanBack).Ease(Ease::InQuart))
            .OnComplete(SelfContained([=] {
                // Gone before `onLanded` runs, which gets only the icon's number, from 1 to
                // `count`.
                icon->Destroy();
                Tap();
                onLanded(k + 1);
            }));
    }
}

void RewardsEffect::FlyCoinSwarm(int addValue, int coinNum, const PlayRewardPtr& playData, const SwarmTiming& timing,
                                 Action<> then) {
    // At least one coin flies, even for a count of 0, because only a last landing finishes the
    // effect and runs `then`. A count of 25 is cut to 10.
    coinNum = std::clamp(coinNum, 1, kLargestSwarm);
    FlySwarm(Swarm::kCoinKey, coinNum, FlyCoinStartPos, FlyCoinEndPos, timing,
             Bind(this, [=, this, then = std::move(then)](int landed) {
                 // After a drop the displayed coins are left alone, but the last landing still
                 // finishes the effect and runs `then`.
                 if (!playData->IsDropped()) {
                     Displays().DisplayAddCoins(ShareOf(addValue, landed, coinNum));
                 }
                 // Whoever waits hears back inside the last landing, before its sparkle and sound.
                 if (landed == coinNum) {
                     Finish(playData, PlayRewardData::Record_Coin);
                     then();
                 }
                 CoinTopBar()->PlayIconSpacks();
                 Play(SoundEffect::CoinsFly);
             }));
}

void RewardsEffect::PlayCoinFly(int addValue, const PlayRewardPtr& playData, int coinNum) {
    constexpr SwarmTiming kLeisurely{0.05f, 0.5f, 0.75f, 1, Frames(95), Frames(10)};
    // The end is a point of the panel, which may have moved under another root since it was set.
    SetFlyCoinEndPos(PositionOf(CoinTopBar()->IconGo()));
    Log::Info("PlayCoinFly!!!!");
    PlayGoldText(addValue);
    // The presentation is the caller's here, not begun by this method. A start point set for this
    // flight lasts until its last landing, then the default returns.
    FlyCoinSwarm(addValue, coinNum, playData, kLeisurely, Bind(this, [this] {
                     Log::Info("SetEffectFinish Coin!!!!");
                     FlyCoinStartPos = FlyCoinStartDefault;
                 }));
}

void RewardsEffect::PlayGameCoinFly(int addValue, Action<> callback) {
    PlayGameCoinFlyByNum(addValue, 3, std::move(callback));
}

void RewardsEffect::PlayGameCoinFlyByNum(int addValue, int coinNum, Action<> callback) {
    constexpr SwarmTiming kBrisk{0.1f, 0.5f, 0.5f, 0.75f, Frames(65), Frames(5)};
    FlyCoinSwarm(addValue, coinNum, BeginPresentation(PlayRewardData::Record_Coin), kBrisk, std::move(callback));
}

void RewardsEffect::PlayExpFly(int, const Ref<GameObject>& endTF, Action<> callBack) {
    constexpr SwarmTiming kTiming{0.1f, 0.75f, 0.75f, 1, Frames(95), Frames(10)};
    const PlayRewardPtr playData = BeginPresentation(PlayRewardData::Record_MergeExp);
    // The amount is ignored: the swarm is always the largest one.
    FlySwarm("Common/UI/ExpUI", kLargestSwarm, FlyExpStartPos, GetFlyEndPos(endTF), kTiming,
             Bind(this, [=, this, callBack = std::move(callBack)](int landed) {
                 if (endTF) {
                     Spawn(kCounterSparksKey, endTF);
                     EffectMgr::Bounce(endTF);
                     Play(SoundEffect::Merge_Exp);
                 }
                 // The level bar is told at the first landing, so it can move while the other
                 // icons are still arriving.
                 if (endTF && landed == 1) {
                     ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_UpdateLevelBar);
                 }
                 if (landed == kLargestSwarm) {
                     // Before `Finish`, the reverse of the order in `FlyCoinSwarm`.
                     callBack();
                     Finish(playData, PlayRewardData::Record_MergeExp);
                 }
             }));
}

void RewardsEffect::FlyIcon(const IconFlight& flight, Action<> callback) {
    constexpr float kStarFlyTime = 0.7f;
    constexpr float kStarBoundTime = 0.35f;
    constexpr float kStarTarilAt = 0.22f;
    constexpr float kStarZoomoutTime = 0.5f;
    constexpr float kStarZoomoutSize = 0.6f;
    const PlayRewardPtr playData = BeginPresentation(flight.effectName);
    const Ref<GameObject> icon = Place(flight.key, flight.start);
    if (flight.isBehind) {
        icon->SetAsFirstSibling();
    }
    PlayClip(*icon, ".", flight.clip);
    // On a schedule of its own, so the sparkle comes at 8 frames whatever the hold is.
    Schedule().InsertCallback(Frames(8),
                              Bind(this, [=, this] { Sparkle(EffectMgr::kMediumUISparksKey, flight.start); }));

    const Vec3 end = GetFlyEndPos(flight.target);
    // A control point lies at a share of the panel's width and climbs that share of the height
    // difference. With a width of 900, a start at y = -100 and an end at y = 500, a third gives
    // (300, 100) and a half gives (450, 200). A level curve keeps both at height 0.
    const auto control = [&](float share) {
        const float height = flight.isLevel ? 0 : flight.start.y + std::abs(flight.start.y - end.y) * share;
        return Vec3(Panel()->GetRectTransform()->Width() * share, height, end.z);
    };
    // The curve takes its end first, then its two control points.
    const Tween path =
        Tween::LocalPath(icon, {end, control(1 / 3.f), control(1 / 2.f)}, kStarFlyTime, PathType::CubicBezier);
    // Times count from the end of the hold. The second turn runs from 0.35 and the shrinking from
    // 0.5, each for what is left of the 0.7 seconds, so both end as the icon arrives.
    Schedule()
        .Delay(flight.hold)
        .Append(path.Ease(Ease::InQuad))
        .Join(flight.spins ? Tween::Rotate(icon, -90, kStarBoundTime) : Tween())
        .Insert(kStarBoundTime, Tween::Rotate(icon, -360, kStarFlyTime - kStarBoundTime))
        .InsertCallback(kStarTarilAt, SelfContained([icon] { Show(*icon, "Trail"); }))
        .Insert(kStarZoomoutTime, Tween::Scale(icon, kStarZoomoutSize, kStarFlyTime - kStarZoomoutTime))
        .AppendCallback(Bind(this,
                             [=, this] {
                                 // Only the picture is hidden at the arrival; the object itself
                                 // stays until the linger is over.
                                 Place(EffectMgr::kMediumUISparksKey, end);
                                 EffectMgr::ParentBounce(flight.target);
                                 flight.onArrival();
                                 Show(*icon, "Icon", false);
                                 Thump(SoundEffect::StarGameFall);
                             }))
        .AppendInterval(flight.linger)
        .OnComplete(Bind(this, [=, this, callback = std::move(callback)] {
            icon->Destroy();
            Finish(playData, flight.effectName);
            callback();
        }));
}

void RewardsEffect::FlyStar(Action<> callback) {
    const Ref<TopBar> bar = StarTopBar();
    // The star count is updated at the arrival, not after the 0.3 seconds of linger.
    FlyIcon({.key = "Rewards/RewardStar",
             .effectName = kStarEffect,
             .start = FlyStarPos,
             .target = bar->IconGo(),
             .spins = true,
             .linger = 0.3f,
             .onArrival = Bind(bar, &TopBar::UpdateNum)},
            std::move(callback));
}

void RewardsEffect::FlyPLCoin(Action<> callback) {
    // No arrival action is set, so this landing doesn't add to the displayed coins, unlike those
    // of `FlyCoinSwarm`.
    FlyIcon({.key = "Rewards/RewardCoin",
             .effectName = PlayRewardData::Record_Coin,
             .start = FlyCoinStartPos,
             .target = CoinTopBar()->IconGo(),
             .isLevel = true},
            std::move(callback));
}

void RewardsEffect::FlyMergeEnergy(Action<> callback) {
    FlyIcon({"Rewards/RewardEnergy", PlayRewardData::Record_MergeEnergy, FlyMergeEnergyPos, GetEnergyBar()->IconGo()},
            std::move(callback));
}

void RewardsEffect::FlyMagicStick(int num, const Action<>& callback) {
    constexpr float kInterval = 0.3f;
    // No stick will land, so the caller is answered at once.
    if (num < 1) {
        return callback();
    }
    // The first stick leaves now, the others 0.3 seconds apart. Of three, the third leaves at 0.6
    // and is the one marked last; a single stick is both alone and last.
    FlyMagicStickIcon(num == 1, num == 1, callback);
    const Tween steps = Schedule();
    for (int i = 1; i < num; ++i) {
        steps.AppendInterval(kInterval).AppendCallback(
            Bind(this, [=, this] { FlyMagicStickIcon(false, i == num - 1, callback); }));
    }
}

void RewardsEffect::FlyMagicStickIcon(bool isAlone, bool isLast, Action<> callback) {
    if (!isAlone) {
        Log::Info("FlyMagicStickMore!!!!");
    }
    // Sticks before the last add 1 to the display as they land; the last refreshes it instead of
    // adding.
    const Action<> count =
        SelfContained([isLast] { isLast ? Displays().UpdateDisplayMagicStick() : Displays().DisPlayAddMagic(1); });
    // One of a row shows for half as long as a lone stick. Only the last is given the callback, so
    // it runs once for the whole row.
    FlyIcon({.key = "Rewards/RewardMagicStick",
             .effectName = PlayRewardData::Record_MagicStick,
             .start = FlyMagicStickPos,
             .target = MagicStickBar()->IconGo(),
             .hold = Frames(isAlone ? 36 : 18),
             .clip = isAlone ? "Bounce" : "MagicStickBounce",
             .isBehind = !isAlone,
             .onArrival = count},
            isLast ? std::move(callback) : nullptr);
}

void RewardsEffect::PlayBuyMergePropFly(int num) {
    // Where the panel has no such object, the energy starts from the experience's start point.
    const Ref<GameObject> start = Find("EnergyStartTF");
    PlayMergePropFlyTopLayer(PropID::MergeEnergy, start ? PositionOf(start) : FlyExpStartPos, GetEnergyBar()->IconGo(),
                             num);
}

void RewardsEffect::PlayMergePropFly(PropID propId, Vec3 startPos, const Ref<GameObject>& endTF, int rewardNum,
                                     Action<> callback) {
    // The last `false` takes the burst off the top layer, which also leaves out the start sound.
    PlayCollect({propId, startPos, endTF, rewardNum, false}, std::move(callback));
}

void RewardsEffect::PlayMergePropFlyTopLayer(PropID propId, Vec3 startPos, const Ref<GameObject>& endTF, int rewardNum,
                                             Action<> callback) {
    // The second `true` is `isExact`: an amount of 2 shows two icons.
    PlayCollect({propId, startPos, endTF, rewardNum, true, true}, std::move(callback));
}

void RewardsEffect::PlayMergePropFlyTopLayer(PropID propId, Vec3 startPos, const Ref<GameObject>& endTF, int rewardNum,
                                             bool endSpark, bool parentBounce, Action<> callback) {
    // Not exact, so an amount of 2 shows three icons here.
    PlayCollect({propId, startPos, endTF, rewardNum, true, false, endSpark, parentBounce}, std::move(callback));
}

void RewardsEffect::PlayCollect(const Collect& collect, Action<> callback) {
    const Currency currency = CurrencyOf(collect.prop);
    const BurstShape shape = BurstOf(collect.prop, collect.amount);
    // An exact burst shows at least one icon and at most what its shape has: 0 gives one, 2 gives
    // two, 500 gives eight.
    const int icons = collect.isExact ? std::clamp(collect.amount, 1, shape.icons) : shape.icons;
    const PlayRewardPtr playData = BeginPresentation(currency.effectName);
    const Ref<GameObject> burst = PlaceAt(
        collect.isTopLayer ? "Merge/Effects/Merge_Collect_TopLayer" : "Merge/Effects/Merge_Collect", collect.start);
    if (collect.isTopLayer) {
        Play(currency.startSound);
    }

    const Tween flight = Schedule();
    for (int i = 0; i < icons; ++i) {
        const std::string name = fmt::format("Icon{}", i + 1);
        Paint(*burst, name, Pictures::Get(currency.picture));
        const Tween dive = Tween::Move(burst->Find(name), PositionOf(collect.target), 0.5f).Ease(Ease::InQuad);
        // Each dive ends 5 frames after the one before, so the end of the schedule, where the
        // callback is appended, is this icon's own landing.
        flight.Insert(shape.hold + Frames(5) * static_cast<float>(i), dive).AppendCallback(Bind(this, [=, this] {
            Show(*burst, name, false);
            LandCollected(collect, i + 1);
        }));
    }
    const int variant = shape.icons == 1 || Random::Decor().Bool() ? 1 : 2;
    // Named after the shape's count, not the exact one: an exact burst of two still plays a clip
    // such as "Ani_Merge_Collecting03_02".
    PlayClip(*burst, ".", fmt::format("Ani_Merge_Collecting0{}_0{}", shape.icons, variant));
    flight.OnComplete(Bind(this, [=, this, callback = std::move(callback)] {
        burst->Destroy();
        Finish(playData, currency.effectName);
        callback();
        // Comes after the callback, so the energy display is refreshed with whatever the callback
        // has changed.
        if (collect.prop == PropID::MergeEnergy) {
            ShownEnergy().SetStopSplashDisplay(false);
            ShownEnergy().UpdateDisplayEnergy();
            ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBar);
        }
    }));
}

void RewardsEffect::LandCollected(const Collect& collect, int landed) {
    Thump(CurrencyOf(collect.prop).landingSound);
    if (landed == 1 && collect.isTopLayer) {
        Log::Info("UpdateEnergyBarAni!!!!!!");
    }
    // Only the first landing stirs the counter. Energy has an event of its own; other props go to
    // the top bar with their id.
    if (landed == 1 && collect.prop == PropID::MergeEnergy) {
        // Lifted before the event is posted, so its listeners already find it lifted.
        ShownEnergy().SetStopSplashDisplay(false);
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBarAni);
    } else if (landed == 1) {
        ZDEventCenter::Instance().PostEvent(DataConstant::Event_TopBarUpdateAni, collect.prop, 0);
    }
    // The target may have gone during the flight; sound and events don't depend on it, sparks and
    // spring do.
    if (collect.target && collect.sparks) {
        Spawn(kCounterSparksKey, collect.target);
    }
    if (collect.target && collect.bounces) {
        Spring(collect.target->Parent(), 0.8f, Frames(3));
    }
}

}  // namespace Game
