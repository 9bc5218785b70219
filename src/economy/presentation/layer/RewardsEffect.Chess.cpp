/*
 * Flies pictured items and event rewards across the reward panel to orders, boards and counters. A
 * flight places an object on the panel, lays its moves out on one schedule, and ends in a landing
 * that runs the arrival effects, then the caller's callback, and removes the object. Targets can
 * vanish while something is in the air, so the flights fall back on a stored position or skip the
 * effects, and still call back. Start points come in two kinds: local ones are used as they are,
 * others are first converted to the panel's space.
 */
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/render/Pictures.h"
#include "merge/state/MergeHelper.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

using namespace Stagecraft;

constexpr std::string_view kChessKey = "Rewards/ChessReward";
constexpr std::string_view kShopRewardKey = "Rewards/MergeShopReward";
constexpr float kMoveSeconds = 0.5f;
constexpr float kRecoilSeconds = 0.2f;
/// An item that pops up is lit after the first of these times, and leaves the second later.
constexpr float kLightAt = Frames(8);
constexpr float kShowSeconds = Frames(28);
constexpr Ease kBuyChessFlyEase = Ease::InOutQuad;
// An ease, despite its name: the item gathers speed until it lands.
constexpr Ease kChessFlyToOrder = Ease::InQuad;

/// Heads for where the target is when the move starts; for one that has gone, for where it was at the call.
Tween MoveTo(const Ref<GameObject>& item, const Ref<GameObject>& target, Ease ease, float seconds = kMoveSeconds) {
    struct Leg {
        Vec3 from, to;
    };
    // Shared by the two closures below: the start handler fills it in and each step of the tween
    // reads it. Until then `to` holds the target's position at the call, the fallback for a target
    // that goes before the move starts.
    const auto leg = std::make_shared<Leg>(Vec3(), PositionOf(target));
    return Tween::Value(item, 0.f, 1, seconds, [=](float t) { item->SetPosition(Lerp(leg->from, leg->to, t)); })
        .Ease(ease)
        .OnStart(SelfContained([=] { *leg = {item->Position(), target ? target->Position() : leg->to}; }));
}

/// Runs the arrival, then the caller's callback, and removes the item.
Action<> Landing(const Ref<GameObject>& item, Action<> callback, Action<> arrival = {}) {
    return SelfContained([item, callback = std::move(callback), arrival = std::move(arrival)] {
        arrival();
        callback();
        // Last, because an arrival may still use the item, as `BuildRewardFly` does to place its
        // sparks.
        item->Destroy();
    });
}

Action<> Light(const Ref<GameObject>& item, bool isShown = true) {
    // With `isShown` off this still returns an action, one that does nothing, so callers can put
    // it on their schedule without a test. The item is checked when the action runs, as it may
    // have gone by then.
    return SelfContained([=] {
        if (isShown && item) {
            // The sparks hang on the item's parent, so they stay behind when the item flies off,
            // and as first sibling they lie beneath it.
            Spawn("Rewards/SparksPopInUI", item->Parent(), item->Position())->SetAsFirstSibling();
        }
    });
}

Vec3 RecoilPoint(const GameObject& item, const Ref<GameObject>& target, float distance) {
    // Steps back from the target, keeping the item's own depth. An item at (0, 0) with its target
    // at (0, 4) and a distance of 1 recoils to (0, -1).
    return item.Position() + Vec3(Normalized(item.Position() - PositionOf(target)) * distance, 0);
}

}  // namespace

Ref<GameObject> RewardsEffect::NewChess(std::string_view key, Vec3 local, int chessId) {
    // `local` is in the panel's space; callers that hold another kind of point pass it through
    // `GetRewardPanelLocalPos` first.
    const Ref<GameObject> item = Place(key, local);
    // An event's own items are pictured by their event.
    const std::string event = MergeHooks::EventPicture(chessId);
    // An empty event picture means that the item belongs to no event, and its own sprite is used.
    Paint(*item, "Icon", Pictures::Get(event.empty() ? MergeHelper::GetSpritePathById(chessId) : event));
    return item;
}

void RewardsEffect::FlyToOrder(Vec2 startPos, int chessId, const Ref<GameObject>& endTF, Action<> onArrival) {
    const Ref<GameObject> item = NewChess(kChessKey, GetRewardPanelLocalPos({startPos, 0}), chessId);
    // The item swells to 1.5 and shrinks back, 10 frames each way, while the half-second move
    // inserted at 0 runs alongside. The move's end is read here, once, so a target that shifts
    // during the flight is not followed.
    Schedule()
        .Append(Tween::Scale(item, Vec2(1.5f), Frames(10)))
        .Append(Tween::Scale(item, Vec2(1), Frames(10)))
        .Insert(0, Tween::Move(item, PositionOf(endTF), kMoveSeconds).Ease(kChessFlyToOrder))
        .OnComplete(Landing(item, std::move(onArrival)));
}

void RewardsEffect::OrderChessFlyToRequire(const std::vector<OrderDelivery>& items, Action<> callBack) {
    // Without items there would be no landing to trigger the callback, so it runs at once.
    if (items.empty()) {
        return callBack();
    }
    // One action shared by the whole row. Each landing calls it once, so the count must equal the
    // number of flights started below.
    const Action<> onLanded = AfterAll(static_cast<int>(items.size()), std::move(callBack));
    for (const OrderDelivery& item : items) {
        // The target is copied into the closure, because `item` refers to the caller's list, which
        // may be gone when the flight lands.
        FlyToOrder(item.Start, item.ChessId, item.Target, SelfContained([target = item.Target, onLanded] {
                       EffectMgr::Instance().CreateMediumSparks(target);
                       onLanded();
                   }));
    }
}

void RewardsEffect::RequireChessFlyToProduct(Vec2 startPos, int chessId, const Ref<GameObject>& endTF,
                                             Action<> callBack) {
    // The same flight as to an order, but without sparks at the end.
    FlyToOrder(startPos, chessId, endTF, std::move(callBack));
}

void RewardsEffect::OrderRewardChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, float delayTime,
                                        bool showLight, Action<> callback) {
    const Ref<GameObject> item = NewChess(kShopRewardKey, GetRewardPanelLocalPos({startPos, 0}), chessId);
    // Stays hidden while the delay runs; the start handler shows it.
    item->SetActive(false);
    Schedule()
        .Delay(delayTime)
        .OnStart(SelfContained([item] { item->SetActive(true); }))
        .InsertCallback(kLightAt, Light(item, showLight))
        .Insert(kLightAt + kShowSeconds, MoveTo(item, endTF, kBuyChessFlyEase))
        .OnComplete(Landing(item, std::move(callback)));
}

void RewardsEffect::PlayMergeChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, int num,
                                      Action<> callback) {
    const Ref<GameObject> item =
        NewChess("Rewards/MergeActivityReward", GetRewardPanelLocalPos({startPos, 0}), chessId);
    // A count below 1 leaves the text as the prefab has it.
    if (num >= 1) {
        Write(*item, "Num", fmt::format("x{}", num));
    }
    Schedule()
        .InsertCallback(kLightAt, Light(item))
        .Insert(kLightAt + kShowSeconds, MoveTo(item, endTF, kBuyChessFlyEase))
        .OnComplete(Landing(item, std::move(callback)));
}

void RewardsEffect::ShopChessFly(Vec2 startPos, int chessId) {
    // There is no target here: the item rises 3 units from its start and fades out. The fade
    // begins 0.3 seconds into the half-second rise and takes 0.3 seconds, so the landing comes 0.6
    // seconds after the item leaves, 0.1 after it stops rising.
    constexpr float kLeaves = kLightAt + kShowSeconds;
    const Ref<GameObject> item = NewChess(kShopRewardKey, GetRewardPanelLocalPos({startPos, 0}), chessId);
    Schedule()
        .InsertCallback(kLightAt, Light(item))
        .Insert(kLeaves, Tween::MoveY(item, startPos.y + 3, kMoveSeconds).Ease(kBuyChessFlyEase))
        .Insert(kLeaves + 0.3f, Tween::Fade(item->Find("Icon"), 0, 0.3f))
        .OnComplete(Landing(item, {}));
}

void RewardsEffect::BuildRewardFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, Action<> callback) {
    const Ref<GameObject> item = NewChess(kShopRewardKey, GetRewardPanelLocalPos({startPos, 0}), chessId);
    // No light is shown here, so the item leaves 8 frames sooner than those that have one.
    Schedule()
        .Insert(kShowSeconds, MoveTo(item, endTF, kBuyChessFlyEase))
        .OnComplete(Landing(item, std::move(callback), Bind(this, [=, this] {
                                Thump(SoundEffect::Merge_BuildTool);
                                CreateMediumSparks(item);
                            })));
}

void RewardsEffect::SellChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, const Action<>& callback) {
    // This closure is the callback of the withdrawal flight, so it runs after that flight's own
    // landing sound. If the target has gone, the sparks and the spring are skipped, but the caller
    // still hears back.
    WithDrawChessFly(startPos, endTF, chessId, Bind(this, [=, this] {
                         Tap();
                         if (endTF) {
                             CreateLargeSparks(endTF);
                             Spring(endTF->Parent(), 0.8f, Frames(3));
                         }
                         callback();
                     }));
}

void RewardsEffect::WithDrawChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, Action<> callback) {
    const Ref<GameObject> item = NewChess(kChessKey, GetRewardPanelLocalPos({startPos, 0}), chessId);
    // The item rests for 10 frames, then speeds up towards the target's position at that moment.
    Schedule()
        .Insert(Frames(10), MoveTo(item, endTF, kChessFlyToOrder))
        .OnComplete(Landing(item, std::move(callback), [] { Play(SoundEffect::OpenBuildBox); }));
}

void RewardsEffect::ChessRewardFlyToMergeGame(Vec2 localStart, const Ref<GameObject>& endTF, int chessId,
                                              Action<> callback) {
    // Without the `endSpark` argument the item recoils 5 units and sparkles on landing.
    RecoilAndFly(localStart, endTF, chessId, 5, true, std::move(callback));
}

void RewardsEffect::ChessRewardFlyToMergeGame(Vec2 localStart, const Ref<GameObject>& endTF, int chessId, bool endSpark,
                                              Action<> callback) {
    // With the `endSpark` argument the recoil is only 1 unit, so the two overloads differ in more
    // than the sparks.
    RecoilAndFly(localStart, endTF, chessId, 1, endSpark, std::move(callback));
}

void RewardsEffect::RecoilAndFly(Vec2 localStart, const Ref<GameObject>& endTF, int chessId, float recoil,
                                 bool endSpark, Action<> callback) {
    const Ref<GameObject> item = NewChess(kShopRewardKey, {localStart, 0}, chessId);
    // The recoil point is worked out now, while the item still stands at its start. The flight
    // that follows reads its own start when it begins, so it sets off from the recoil point
    // without a jump.
    Schedule()
        .Insert(kShowSeconds, Tween::Move(item, RecoilPoint(*item, endTF, recoil), kRecoilSeconds))
        .Append(MoveTo(item, endTF, kBuyChessFlyEase))
        .OnComplete(Landing(item, std::move(callback), Bind(this, [=, this] {
                                Thump(SoundEffect::OpenBuildBox);
                                if (endSpark) {
                                    CreateLargeSparks(item);
                                }
                            })));
}

void RewardsEffect::ActivityChessRewardFlyToMergeGame(Vec2 localStart, const Ref<GameObject>& endTF, int chessId,
                                                      Action<> callback) {
    const Ref<GameObject> item = NewChess("Rewards/FlyActivityChess", {localStart, 0}, chessId);
    const Vec3 end = PositionOf(endTF);
    // Bends the curve: the midpoint is shifted 2 units sideways, to the right for a start left of
    // the panel's origin and to the left otherwise, and 1 unit down. With a negative local x, an
    // item at (-4, 0) and an end at (4, 6), the midpoint (0, 3) becomes (2, 2).
    const Vec3 middle = (item->Position() + end) / 2.f + Vec3(localStart.x < 0 ? 2 : -2, -1, 0);
    // After the delay the recoil takes 0.2 seconds and the curve 0.5. The scaling starts at 0.45
    // and takes 0.25, so it ends at 0.7, just as the item arrives.
    Schedule()
        .Delay(kShowSeconds)
        .Append(Tween::Move(item, RecoilPoint(*item, endTF, 5), kRecoilSeconds))
        .Append(Tween::Path(item, {middle, end}, kMoveSeconds, PathType::CatmullRom).Ease(kBuyChessFlyEase))
        .Insert(0.45f, Tween::Scale(item, 1, 0.25f).Ease(Ease::OutBack))
        .OnComplete(Landing(item, std::move(callback), Bind(this, [=, this] {
                                // Only the sound and sparks depend on the target; the landing
                                // calls back and removes the item either way.
                                if (endTF) {
                                    Thump(SoundEffect::OpenBuildBox);
                                    CreateLargeSparks(endTF);
                                }
                            })));
}

void RewardsEffect::ActivityRewardChessFly(Vec3 localStart, const Ref<GameObject>& endTF, int chessId, int num,
                                           bool showLight, float delayTime, Action<> callback) {
    // Differs from `ActivityRewardFlyToTopItem` only in the object: a fixed prefab painted with
    // the item's picture, where that one shows the caller's prefab as it is.
    const Ref<GameObject> reward = NewChess("Rewards/ActivityReward", localStart, chessId);
    Write(*reward, "Num", fmt::format("+{}", num));
    ActivityRewardFlyAnimation(reward, endTF, showLight, delayTime, std::move(callback));
}

void RewardsEffect::ActivityRewardFlyToTopItem(std::string_view prefabName, Vec3 localStart,
                                               const Ref<GameObject>& endTF, int num, bool showLight, float delayTime,
                                               Action<> callback) {
    const Ref<GameObject> reward = Place(prefabName, localStart);
    Write(*reward, "Num", fmt::format("+{}", num));
    ActivityRewardFlyAnimation(reward, endTF, showLight, delayTime, std::move(callback));
}

void RewardsEffect::ActivityRewardFlyAnimation(const Ref<GameObject>& reward, const Ref<GameObject>& endTF,
                                               bool showLight, float delayTime, Action<> callback) {
    // No size yet, so nothing shows during the delay, although the object is active.
    reward->SetLocalScale(0.f);
    // After the delay the reward pops up in 0.3 seconds while it rises 150 units from where it
    // stands, then flies for 0.8 seconds. The flight takes its start from the raised place,
    // because `MoveTo` reads it only when the move begins.
    Schedule()
        .Delay(delayTime)
        .AppendCallback(Light(reward, showLight))
        .Append(Tween::Scale(reward, 1, 0.3f).Ease(Ease::OutBack))
        .Join(Tween::LocalMoveY(reward, 150, 0.3f).Relative())
        .Append(MoveTo(reward, endTF, kBuyChessFlyEase, 0.8f))
        .OnComplete(Landing(reward, std::move(callback)));
}

void RewardsEffect::FlyHamburgerToTopItem(Vec3 localStart, Vec3 localTarget, int num, Action<> callBack) {
    const Ref<GameObject> reward = Place("Rewards/MergeHamburgerReward", localStart);
    Write(*reward, "Num", fmt::format("+{}", num));
    reward->SetLocalScale(0.5f);
    // First to the panel's origin, growing from 0.5 to 1.2, then a rest, then to the target while
    // shrinking to 0.8: 0.25 + 0.25 + 0.5, one second in all.
    Schedule()
        .Append(Tween::LocalMove(reward, Vec3(), 0.25f))
        .Join(Tween::Scale(reward, 1.2f, 0.25f))
        .AppendInterval(0.25f)
        .Append(Tween::LocalMove(reward, localTarget, kMoveSeconds).Ease(Ease::InQuad))
        .Join(Tween::Scale(reward, 0.8f, kMoveSeconds).Ease(Ease::InQuad))
        .OnComplete(Landing(reward, std::move(callBack)));
}

void RewardsEffect::FlyHamburgerIcon(Vec3 localStart, Vec3 localTarget, Vec3 endScale, Action<> callBack) {
    const Ref<GameObject> icon = Place("Other/HamburgerFlyIcon", localStart);
    icon->SetLocalScale(0.5f);
    // The landing is a step on the schedule here, not its end: at 1 second (0.3 + 0.1 + 0.6) the
    // icon sparkles and goes, and the caller hears back 0.2 seconds later.
    Schedule()
        .Append(Tween::Scale(icon, 1.5f, 0.3f).Ease(Ease::OutBack))
        .AppendInterval(0.1f)
        .Append(Tween::LocalMove(icon, localTarget, 0.6f).Ease(Ease::InQuart))
        .Join(Tween::Scale(icon, endScale, 0.6f).Ease(Ease::InQuart))
        .AppendCallback(Landing(icon, Bind(this, [=, this] { CreateMediumSparks_OverView(localTarget); })))
        .AppendInterval(0.2f)
        .OnComplete(std::move(callBack));
}

void RewardsEffect::FlyClockToLimitOrder(const Ref<GameObject>& endTF, Action<> callBack) {
    constexpr float kRingSeconds = 2.45f;
    constexpr float kFlySeconds = 0.8f;
    const Ref<GameObject> effect = Spawn("Merge/Effects/Merge_AlarmClock", Panel());
    const Ref<GameObject> clock = effect->Find("AlarmClockroot");
    PlayClip(*effect, ".", "Ani_Merge_AlarmClock");
    // The caller holds the input lock until it is called back, so that happens even when the order has gone.
    const Tween flight = Schedule().OnComplete(Landing(effect, std::move(callBack)));
    // With no order this step falls at 0 and adds nothing, so the schedule ends without waiting
    // out the 2.45 seconds of ringing.
    flight.InsertCallback(
        endTF ? kRingSeconds : 0, SelfContained([=] {
            // Asked again, because the order may go while the clock rings.
            if (endTF && clock) {
                // The curve's top is 5 units above the midpoint: from (0, 0) to (4, 6) it passes
                // through (2, 8).
                const Vec3 apex = (clock->Position() + endTF->Position()) / 2.f + Vec3(0, 5, 0);
                // The flight is appended to the schedule that is running this step, so its
                // completion, and with it the callback, waits for the clock to arrive. Building it
                // only now lets it start from where the ringing has left the clock.
                flight
                    .Append(Tween::Path(clock, {apex, endTF->Position()}, kFlySeconds, PathType::CatmullRom)
                                .Ease(Ease::InOutQuad))
                    .Join(Tween::Scale(clock, 0.2f, kFlySeconds).Ease(Ease::InOutQuad));
            }
        }));
}

void RewardsEffect::FlyGasolineReward(Vec3 localStart, Vec3 localEnd, int num, Action<> callBack) {
    // Appears 100 units above the given start, so it drops into the flight.
    const Ref<GameObject> icon = Place("Rewards/AirDropGasolineReward", localStart + Vec3(0, 100, 0));
    Write(*icon, "Num", fmt::format("+{}", num));
    SetOpacity(*icon, 0);
    // Ten frames to fade in, then 40 to shrink to 0.7 on the way to the end: the landing comes
    // after 50 frames.
    Schedule()
        .Append(Tween::Fade(icon, 1, Frames(10)))
        .Append(Tween::Scale(icon, 0.7f, Frames(40)).Ease(Ease::Linear))
        .Join(Tween::LocalMove(icon, localEnd, Frames(40)).Ease(Ease::InQuad))
        .OnComplete(Landing(icon, std::move(callBack)));
}

void RewardsEffect::FlyAirDropRewardWithPositions(const std::vector<Vec3>& rewardEndPosList, Vec3 startPos,
                                                  const std::vector<int>& rewardChessList, const Action<int>& onLanded,
                                                  Action<> callBack) {
    constexpr float kInterval = 0.15f;
    constexpr float kPauseAfterLanding = 0.83f;
    // Doesn't follow the game's time scale, so a slowed or paused game doesn't hold the items up.
    const Tween flight = Schedule().Unscaled();
    // Positions and items are paired by index, and the surplus of the longer list is ignored:
    // three positions and two items make two flights.
    const auto count = static_cast<int>(std::min(rewardEndPosList.size(), rewardChessList.size()));
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> item = NewChess(kChessKey, GetRewardPanelLocalPos(startPos), rewardChessList[i]);
        const float leaves = kInterval * static_cast<float>(i);
        Spawn("Other/MoveStarPopUI", item);
        item->SetLocalScale(0.3f);
        // Hidden until its turn, since the whole row is created at once.
        item->SetActive(false);
        // Item i leaves at 0.15 * i and arrives half a second later. Each one ends after those
        // before it, so the end of the schedule, where the landing is appended, is this item's own
        // arrival: item 2 leaves at 0.3 and lands at 0.8. Inserting the items in another order
        // would break that.
        flight.InsertCallback(leaves, SelfContained([item] { item->SetActive(true); }))
            .Insert(
                leaves,
                Tween::LocalMove(item, GetRewardPanelLocalPos(rewardEndPosList[i]), kMoveSeconds).Ease(Ease::InQuad))
            .Insert(leaves, Tween::Scale(item, 1, kMoveSeconds))
            .AppendCallback(Landing(item, SelfContained([=] { onLanded(i); })));
    }
    // Three items give 0.8 + 0.83 = 1.63 seconds until the callback. With none there is no pause
    // to wait for.
    flight.AppendInterval(count > 0 ? kPauseAfterLanding : 0).OnComplete(std::move(callBack));
}

}  // namespace Game
