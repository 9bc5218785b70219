/*
 * Plays a grant of rewards: a life, coins and merge energy are started at once, while props pop up
 * one after another in the panel and then fly to their targets. `PlayRewards` opens a presentation
 * on which the life, the coins and the props are recorded as effects, and `Finish` ends each
 * effect when its flight lands. An effect has to be recorded before the last running one ends, or
 * the presentation would be over too early. `CreateRewardProp` stores the objects by index, and
 * `PropFlyTo` later picks them up by the same index. `FullLifeFly` and `PlayRewards` share the
 * flight in `PlayLifePropFly`.
 */
#include "economy/presentation/layer/RewardsEffect.h"
#include "app/data/DataConstant.h"
#include "app/util/CommonUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/LivesData.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {
namespace {

using namespace Stagecraft;

/// Keeps a presentation open until its props have been recorded, and ends one that has nothing else to wait for.
constexpr std::string_view kOpening = "opening";
constexpr int kCoinsOfAGrant = 10;
constexpr float kPropInterval = 0.2f;

constexpr Vec2 kTenPlaces[] = {{-8.4f, -74.5f}, {110, -31.9f}, {-132, -13.9f}, {99, 154},   {-124, 149},
                               {-13.5f, 239},   {-117, 340},   {117, 340},     {-292, -59}, {273, -59}};
constexpr Vec2 kThreePlaces[] = {{-8.4f, 360}, {110, 210}, {-132, 210}};

Vec3 GetRewardsPos(int index, RewardsEffect::PosGroupType groupType) {
    const auto places =
        groupType == RewardsEffect::PosGroupType::Group2 ? std::span<const Vec2>(kThreePlaces) : kTenPlaces;
    // The index wraps around, so Group2 puts props 0 to 2 on its three places and prop 3 on the
    // first again, over prop 0.
    return {places[static_cast<size_t>(index) % places.size()], 0};
}

/// The order of take-off. Props beyond those that a row names follow by index.
std::vector<int> GetFlyQueue(int count) {
    // The row number is the count of props, and each row holds every index below its own length
    // exactly once. The loop below relies on that, because it appends the current size as the next
    // index.
    const std::vector<int> kOpenings[] = {{}, {}, {}, {1, 0, 2}, {1, 2, 0, 3}, {2, 3, 1, 0, 4}, {2, 3, 0, 5, 1, 4}};
    // Counts from 6 to 10 share the last row: 8 props leave as 2, 3, 0, 5, 1, 4, 6, 7. Above ten
    // the empty row is taken, which gives the plain order 0, 1, 2 and so on.
    std::vector<int> order = kOpenings[count > std::ssize(kTenPlaces) ? 0 : std::min(count, 6)];
    while (std::ssize(order) < count) {
        order.push_back(static_cast<int>(order.size()));
    }
    return order;
}

/// Props leave in pairs.
float PauseAfterTakeOff(int position) {
    // The pause follows even positions only. Five props of `StartFly` therefore leave at 0, 0.1,
    // 0.1, 0.2 and 0.2 seconds: the first alone, then two at a time.
    return position % 2 == 0 ? 0.1f : 0;
}

// Seconds before the first prop appears, which leave room for the flights that start at once. The
// first match decides and nothing is added up: energy together with coins waits 1 second, coins
// without energy 2.
float PropsDelay(const PropClassify& classify) {
    return classify.HasMergeEnergy() ? 1 : classify.HasCoins() ? 2 : classify.HasUnlimitedLife() ? 1 : 0;
}

}  // namespace

PlayRewardPtr RewardsEffect::PlayRewards(const std::vector<int>& rewards, PosGroupType groupType) {
    return rewards.empty() ? nullptr : PlayRewards(PropClassify(rewards), groupType);
}

PlayRewardPtr RewardsEffect::PlayRewards(const PropClassify& classify, PosGroupType groupType) {
    // The opening effect stays running until the props have been created, so a life or coins that
    // land earlier can't end the presentation.
    const PlayRewardPtr playData = BeginPresentation(kOpening);
    // The callbacks below run after this call has returned, so they read the rewards from
    // `playData` and not from the argument.
    playData->Rewards = classify;
    if (classify.HasUnlimitedLife()) {
        playData->RecordEffect(PlayRewardData::Record_Life);
        playData->LiveTF = NewLife("Other/RewardLife", Panel(), classify.UnlimitedLifeTime);
        PlayLifeFly(playData, &RefreshLives);
    }
    if (classify.HasCoins()) {
        playData->RecordEffect(PlayRewardData::Record_Coin);
        PlayCoinFly(classify.CoinsCount, playData, kCoinsOfAGrant);
    }
    if (classify.HasMergeEnergy()) {
        // This flight isn't given `playData`, so the presentation doesn't wait for it.
        PlayBuyMergePropFly(classify.MergeEnergy);
    }

    // With coins and three props, the props appear at 2.0, 2.2 and 2.4 seconds, and the take-off
    // is prepared at 2.6.
    const Tween steps = Schedule().AppendInterval(PropsDelay(classify));
    for (int index = 0; classify.HasProp(index); ++index) {
        steps.AppendCallback(Bind(this, [=, this] { CreateRewardProp(playData, index, groupType); }))
            .AppendInterval(kPropInterval);
    }
    steps.OnComplete(Bind(this, [=, this] {
        // `StartFly` only schedules the flights. By now each prop has recorded its own effect, so
        // ending the opening effect leaves those running; without props, life or coins it ends the
        // whole presentation.
        StartFly(playData);
        Finish(playData, kOpening);
    }));
    return playData;
}

void RewardsEffect::CreateRewardProp(const PlayRewardPtr& playData, int index, PosGroupType groupType) {
    const Prop& prop = playData->Rewards.Props[index];
    const Vec3 place = GetRewardsPos(index, groupType);
    const Ref<GameObject> object = Place("Other/ImageFlyProp", place);
    object->SetName(fmt::format("P{}", index));
    playData->SetPropObject(index, object);
    // Recorded as soon as the prop is visible; `PropFlyTo` ends the effect under the same index.
    playData->RecordEffect(PlayRewardData::PropEffect(index));

    const auto view = PropFactory::NewUIPropView(object, prop.Id, prop.Num);
    view->SetActive(true);
    view->ShowShadow();
    Thump(SoundEffect::BuildSlot);
    Schedule().InsertCallback(0.25f, Bind(this, [=, this] { Sparkle("Other/PropBornStarsUI", place, 2); }));
}

// A single prop rests half a second so that it can be seen before it leaves. An empty list is
// fine: the sequence then starts no flight.
void RewardsEffect::StartFly(const PlayRewardPtr& playData) {
    const std::vector<int> order = GetFlyQueue(static_cast<int>(playData->Rewards.Props.size()));
    const Tween steps = Schedule().AppendInterval(order.size() == 1 ? 0.5f : 0);
    for (int position = 0; const int index : order) {
        steps.AppendCallback(Bind(this, [=, this] { PropFlyTo(index, playData, 1.4f); }));
        steps.AppendInterval(PauseAfterTakeOff(position++));
    }
}

// Flies the props from the last to the first with a smaller swell than `StartFly`. The pause
// depends on the index here, so four props leave as 3 and 2 together, then 1 and 0 a tenth of a
// second later.
void RewardsEffect::StartFlyReverse(const PlayRewardPtr& playData) {
    const int count = static_cast<int>(playData->Rewards.Props.size());
    const Tween steps = Schedule().AppendInterval(count == 1 ? 0.2f : 0);
    for (int index = count - 1; index >= 0; --index) {
        steps.AppendCallback(Bind(this, [=, this] { PropFlyTo(index, playData, 1.1f); }));
        steps.AppendInterval(PauseAfterTakeOff(index));
    }
}

// Whatever happens to the flight, `announce` runs, because an effect that never ends would keep
// the layer busy.
void RewardsEffect::PropFlyTo(int index, const PlayRewardPtr& playData, float scaleSize) {
    const PropID id = playData->Rewards.Props[index].Id;
    const Action<> announce = Bind(this, [=, this] {
        ZDEventCenter::Instance().PostEvent(DataConstant::Event_PropUpdate, id, 0);
        if (id == PropID::Merge_DessertShovel) {
            ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertUpdateShovel);
        }
        // Ends the effect only while it is running, so a presentation that isn't waiting for this
        // prop is left alone.
        if (const std::string effect = PlayRewardData::PropEffect(index); playData->IsRunning(effect)) {
            Finish(playData, effect);
        }
    });
    const Ref<GameObject> prop = playData->GetPropTF(index);
    // The target is looked up at take-off, so a resolver added while the props were still popping
    // up counts.
    const Ref<GameObject> target = prop ? GetFlyEndTF(id) : nullptr;
    if (target) {
        PropFlight(prop, target, scaleSize, 0.65f, announce);
        return;
    }
    // Without a target nothing can fly: the prop goes and its arrival is announced at once.
    if (prop) {
        prop->Destroy();
    }
    announce();
}

Tween RewardsEffect::PropFlight(const Ref<GameObject>& prop, const Ref<GameObject>& target, float peakScale,
                                float endScale, Action<> then) {
    // The end point is fixed here, so a target that moves during the flight isn't followed.
    const Vec3 end = GetFlyEndPos(target);
    return Schedule()
        .Append(Tween::Scale(prop, peakScale, 0.45f))
        .Append(Tween::Scale(prop, endScale, 0.35f))
        .Insert(0, Tween::LocalMove(prop, end, 0.8f).Ease(Ease::InQuart))
        .OnComplete(Bind(this, [=, this, then = std::move(then)] {
            prop->Destroy();
            Thump(SoundEffect::BuildSlot);
            EffectMgr::Bounce(target);
            Sparkle("Other/GetSparks_Tiny_PropUI", end);
            then();
        }));
}

void RewardsEffect::PlayFlyToMiddle(const Ref<GameObject>& flyTF, Action<> callBack) {
    if (!flyTF) {
        return callBack();
    }
    // Read before the parent changes, and set again as a local position afterwards, so that the
    // object keeps its place on the screen.
    const Vec3 start = GetFlyEndPos(flyTF);
    flyTF->SetParent(Panel());
    flyTF->SetLocalPosition(start);
    PropFlight(flyTF, GetFlyEndTF(PropID::Shuffle), 1.2f, 0.45f, std::move(callBack));
}

Ref<GameObject> RewardsEffect::NewLife(std::string_view key, const Ref<GameObject>& parent, int unlimitedTime) {
    const Ref<GameObject> life = Spawn(key, parent);
    Paint(*life, "Icon", PropFactory::GetPropSprite(PropID::InfiniteLife));
    Show(*life, "LimitBg");
    Show(*life, "Limit");
    Write(*life, "Limit/Time", StringUtil::NumToString(unlimitedTime));
    return life;
}

void RewardsEffect::FullLifeFly(Action<> callback) {
    // The life is the only effect, so the presentation ends when it lands.
    const PlayRewardPtr playData = BeginPresentation(PlayRewardData::Record_Life);
    playData->LiveTF = Place("Other/RewardLife", {});
    Paint(*playData->LiveTF, "Icon", PropFactory::GetPropSprite(PropID::Life));
    Write(*playData->LiveTF, "Num", fmt::format("x{}", LivesData::MaxLives()));
    PlayLifeFly(playData, std::move(callback));
}

void RewardsEffect::PlayLifeFly(const PlayRewardPtr& playData, Action<> callback) {
    Log::Info("PlayBegin life: {}", Time::RealNow());
    Schedule().InsertCallback(Frames(8), Bind(this, [this] { Sparkle("Rewards/SparksPopInUI", {}); }));
    PlayLifePropFly(playData, Frames(36), 1.5f, std::move(callback));
}

void RewardsEffect::PlayLifePropFly(const PlayRewardPtr& playData, float delay, float zoom, Action<> callback) {
    constexpr float kLiftFlyTime = 0.6f;
    constexpr float kLiftZoomInTime = 0.3f;
    constexpr float kLiftZoomOutTime = 0.45f;
    constexpr float kTrailAt = 0.15f;
    const Ref<GameObject> life = playData->LiveTF;
    // Counter and end point are taken before the delay, so a counter that is set during the wait
    // doesn't redirect this life.
    const Ref<GameObject> counter = LifeTopBar();
    const Ref<GameObject> heart = counter->Find("Life");
    const Vec3 start = life->LocalPosition();
    const Vec3 end = GetFlyEndPos(heart ? heart : counter);
    // Lies below the end by an eighth of the vertical distance, whichever of the two points is
    // higher: from y 0 to y 800 it is at 700.
    const Vec3 bend(0, end.y - std::abs(start.y - end.y) / 8, end.z);

    Schedule()
        .Delay(delay)
        .Append(Tween::LocalPath(life, {end, start, bend}, kLiftFlyTime, PathType::CubicBezier).Ease(Ease::InQuart))
        .Join(Tween::Scale(life, zoom, kLiftZoomInTime))
        .InsertCallback(kTrailAt, SelfContained([life] { Show(*life, "StarSparks"); }))
        .Insert(kLiftZoomOutTime, Tween::Scale(life, 0.8f, kLiftFlyTime - kLiftZoomOutTime))
        .OnComplete(Bind(this, [=, this, callback = std::move(callback)] {
            CreateMediumSparks(end);
            EffectMgr::Bounce(counter);
            life->Destroy();
            Thump(SoundEffect::StarGameFall);
            // The caller hears back before the life effect ends, so the presentation still counts
            // as running inside the callback.
            callback();
            ZDEventCenter::Instance().PostEvent(DataConstant::UpdateLifeBar);
            Finish(playData, PlayRewardData::Record_Life);
            Log::Info("PlayEnd life: {}", Time::RealNow());
        }));
}

void RewardsEffect::GetEnergyFly(const Ref<GameObject>& src, const Ref<GameObject>& target, int addValue,
                                 const Action<>& callBack) {
    // Recorded as a life, so a `Clear` during the flight brings the display of lives up to date.
    const PlayRewardPtr playData = BeginPresentation(PlayRewardData::Record_Life);
    const Action<> onLanded = Bind(this, [=, this] {
        callBack();
        Finish(playData, PlayRewardData::Record_Life);
    });
    EffectMgr::GetEnergyFly(src, target, addValue, onLanded, Panel());
}

}  // namespace Game
