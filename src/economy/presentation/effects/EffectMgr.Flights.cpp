/*
 * Flies coins, reward icons and spent pieces across the screen and tells the callers when they
 * have landed. A coin flight takes its end points from SetCoinFlyPos, which therefore comes first,
 * and takes over the callbacks gathered in _awaitingCoins. Lists of rewards count their parts, the
 * prop sequence and the coins, and call back after the last. The tweens' closures own the Flight
 * objects while the manager keeps weak pointers, so a flight counts as over once its closures are
 * gone. The top, over-UI and alert layers come from AlertManager.
 */
#include "economy/presentation/effects/EffectMgr.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/RewardHome.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/Swarm.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace Game {
namespace {

using namespace Stagecraft;

constexpr float kCoinInterval = 0.15f;
constexpr float kPropInterval = 0.1f;
constexpr int kMostSpentPieces = 8;
constexpr float kSpendSeconds = 0.8f;

// Takes 1.2 s: 0.2 to appear and 1 to dive. The face slips off centre at first and returns from 1
// s on, so it is centred again just as the coin lands.
Tween CoinFlight(const Ref<GameObject>& coin, Vec3 end) {
    constexpr float kAppear = 0.2f;
    constexpr float kDive = 1;
    const Ref<GameObject> face = coin->Find("Bg");
    return Tween::Sequence(coin)
        .Append(Tween::LocalMove(face, Vec3(25, -45, 0), kAppear))
        .Join(Tween::Scale(coin, Swarm::kScale, kAppear))
        .Join(Tween::Fade(coin, 1, kAppear))
        .Append(Tween::Move(coin, end, kDive).Ease(Ease::InBack))
        .Insert(kDive, Tween::LocalMove(face, Vec3(), kAppear));
}

/// The pieces follow each other ever faster.
float PauseBeforePiece(int index) {
    const auto i = static_cast<float>(index);
    return index < 5 ? 0.22f - 0.02f * i : 0.25f - 0.025f * i;
}

// Samples a quadratic curve at t = 0.2, 0.4, 0.6, 0.8 and 1. The start itself is left out because
// the object already stands there, and the last point is exactly the end.
std::vector<Vec3> SpendPath(Vec2 start, Vec2 end) {
    constexpr int kPoints = 5;
    const Vec2 control = EffectMgr::ReturnControllPos(start, end, false);
    std::vector<Vec3> path;
    for (int i = 1; i <= kPoints; ++i) {
        const float t = static_cast<float>(i) / kPoints;
        path.emplace_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t), 0);
    }
    return path;
}

}  // namespace

Ref<GameObject> EffectMgr::GetTopTransform() {
    return AlertManager::Instance().TopTransform();
}

Ref<GameObject> EffectMgr::GetOverUITransform() {
    return AlertManager::Instance().OverUITransform();
}

Ref<GameObject> EffectMgr::GetOverAlertTransform() {
    return AlertManager::Instance().AlertTransform();
}

// Both positions are read when a flight is launched, so a later call doesn't bend coins already in
// the air.
void EffectMgr::SetCoinFlyPos(Vec3 topCoinPos, Vec3 flyStartPos) {
    _topCoinsPos = topCoinPos;
    _flyStartPos = flyStartPos;
}

// Taps for each coin that lands, whereas the variant over the view taps once, at the launch.
void EffectMgr::PlayCoinRewardFly(int coinNum, int rewardNum, Action<int> onCoin) {
    FlyCoins("Rewards/AddGoldText", GetHomeViewTF(), coinNum, rewardNum,
             SelfContained([onCoin = std::move(onCoin)](int landed) {
                 Tap();
                 onCoin(landed);
             }));
}

void EffectMgr::PlayCoinRewardFlyOverView(int coinNum, int rewardNum, Action<int> onCoin) {
    FlyCoins("Rewards/AddGoldTextOverUI", GetTopTransform(), coinNum, rewardNum, std::move(onCoin));
    Tap();
}

void EffectMgr::FlyCoins(std::string_view textKey, const Ref<GameObject>& parent, int coinNum, int rewardNum,
                         Action<int> onCoin) {
    // Leaves before anything is taken over: the waiting callbacks and the due flag stay for the
    // next flight that has coins.
    if (coinNum < 1) {
        return;
    }
    // The waiting callbacks move into this flight, so that one added from now on belongs to the
    // next. Clearing the due flag must go with it: from here on _coinFlight speaks for the flight.
    const auto flight = std::make_shared<Flight>(std::exchange(_awaitingCoins, {}));
    _coinFlight = flight;
    _isCoinFlightDue = false;
    Swarm::SpawnPlusText(textKey, parent, rewardNum)->SetPosition(_flyStartPos);
    Play(SoundEffect::Coins);

    const Tween swarm = Tween::Sequence(parent ? parent : Node());
    for (int i = 0; i < coinNum; ++i) {
        const Ref<GameObject> coin = Swarm::SpawnIcon(Swarm::kCoinKey, parent);
        coin->SetPosition(_flyStartPos + Vec3(Random::Decor().Range(-1.f, 1.f), 0, 0));
        // Each coin calls back; the last one takes the caller's callback, the others a copy of it.
        Action<int> onLanded = i + 1 < coinNum ? onCoin : std::exchange(onCoin, nullptr);
        // Coin i starts at i * 0.15 s and all take equally long, so they land in order and i + 1
        // is the number landed. With eight coins the last sets off at 1.05 s and lands at 2.25 s.
        swarm.Insert(static_cast<float>(i) * kCoinInterval,
                     CoinFlight(coin, _topCoinsPos).OnComplete(Bind(this, [=, this, onLanded = std::move(onLanded)] {
                         coin->Destroy();
                         OnCoinFlyFinish.Run();
                         onLanded(i + 1);
                     })));
    }
    // This closure holds the owning pointer. The flight expires when the sequence lets go of it,
    // and CheckAllFlyCompleted relies on that.
    swarm.OnComplete(SelfContained([flight] { flight->Landed.Run(); }));
}

void EffectMgr::PlayFlyCoinInGame(int rewardNum, const Ref<GameObject>& goldBar, Vec3 topCoinsPos, Vec3 startPos) {
    if (!goldBar) {
        return;
    }
    SetCoinFlyPos(topCoinsPos, startPos);
    // The divisor in ShareOf has to be the number of coins flown, hence kCoinsInFlight in both
    // places. The coins are counted even if the bar carries no TopBar; only its sparkle is left
    // out.
    PlayCoinRewardFlyOverView(
        kCoinsInFlight, rewardNum, SelfContained([rewardNum, bar = goldBar->Get<TopBar>()](int landed) {
            DataManager::Instance().GetRuntimeData().DisplayAddCoins(ShareOf(rewardNum, landed, kCoinsInFlight));
            if (bar) {
                bar->PlayIconSpacks();
            }
            Thump(SoundEffect::CoinsFly);
        }));
}

void EffectMgr::FlyCoinsHome(Vec3 startPos, int rewardNum) {
    // The flag doubles as a probe: FlyCoins clears it when a flight really starts. If it is still
    // set further down, there was no home view or it flew nothing.
    ReadyFlyCoin();
    if (const Ref<RewardHome> home = RewardHome::Current()) {
        SetCoinFlyPos(PositionOf(home->GoldIconTF()), startPos);
        home->PlayFlyCoinInTopCanvas(rewardNum);
    }
    if (std::exchange(_isCoinFlightDue, false)) {
        DataManager::Instance().GetRuntimeData().UpdateDisplayCoins();
        // The list is emptied before it runs, so a callback that registers again waits for the
        // next flight instead of joining this round.
        std::exchange(_awaitingCoins, {}).Run();
    }
}

// Returns the action that each part must call once when it is done; callBack follows the last of
// them. Only the newest list is tracked by _listFlight.
Action<> EffectMgr::BeginListFlight(int parts, Action<> callBack) {
    auto flight = std::make_shared<Flight>();
    _listFlight = flight;
    return AfterAll(parts, SelfContained([flight, callBack = std::move(callBack)]() mutable {
                        // Released before the callback, so that code in there which asks
                        // CheckAllFlyCompleted no longer finds this list in the air.
                        flight.reset();
                        callBack();
                    }));
}

void EffectMgr::RunRewardsFly(const PropViews& propViews, Action<> callBack) {
    const auto isCoins = [](const auto& view) { return view && view->Id() == PropID::Gold; };
    // One part stands for the prop sequence and one for each gold entry, so two gold entries among
    // five rewards make three parts.
    const Action<> partDone =
        BeginListFlight(1 + static_cast<int>(std::ranges::count_if(propViews, isCoins)), std::move(callBack));
    const Tween props = Tween::Sequence().OnComplete(partDone);
    for (size_t i = 0; i < propViews.size(); ++i) {
        const auto& view = propViews[i];
        if (isCoins(view)) {
            // Registered before RunFlyEffect is called, so that a coin flight started from there
            // takes this callback along.
            _awaitingCoins += partDone;
        }
        if (view && view->Id() != PropID::MergeEnergy) {
            // The delay follows the index in the list, so an empty entry leaves its gap of 0.1 s.
            props.Insert(static_cast<float>(i) * kPropInterval, view->RunFlyEffect());
        } else if (view && view->PropGo()) {
            RewardsEffect& layer = RewardsEffect::Instance();
            layer.SetRoot(GetTopTransform());
            layer.PlayMergePropFlyTopLayer(view->Id(), view->PropGo()->Position(),
                                           PropFactory::FindFlyTarget(view->Id()), view->Num());
        }
    }
}

void EffectMgr::RunRewardsUIFly(const UIPropViews& propViews, Action<> callBack) {
    const auto isCoins = [](const auto& view) { return view && view->Id() == PropID::Gold; };
    const bool hasCoins = std::ranges::any_of(propViews, isCoins);
    // However many gold entries there are, they wait for a single coin flight: the bool adds 1,
    // making two parts at most.
    const Action<> partDone = BeginListFlight(1 + hasCoins, std::move(callBack));
    if (hasCoins) {
        // The caller may have started its coins just before this call.
        const auto running = _isCoinFlightDue ? nullptr : _coinFlight.lock();
        (running ? running->Landed : _awaitingCoins) += partDone;
    }
    const Tween props = Tween::Sequence().OnComplete(partDone);
    for (size_t i = 0; i < propViews.size(); ++i) {
        if (isCoins(propViews[i])) {
            propViews[i]->SetActive(false);
        } else if (propViews[i]) {
            props.Insert(static_cast<float>(i) * kPropInterval, propViews[i]->RunFlyEffect());
        }
    }
}

void EffectMgr::BigPropFlyToTarget(const Ref<GameObject>& obj, PropID propID, int propNum, const Action<>& callBack) {
    if (const Ref<RewardHome> home = RewardHome::Current(); home && propID == PropID::Gold) {
        SetCoinFlyPos(PositionOf(home->GoldIconTF()), PositionOf(obj));
        // Has to precede the launch, which hands the waiting callbacks to the new flight. Gold
        // without a home view takes the ordinary way below.
        _awaitingCoins += callBack;
        return PlayCoinRewardFlyOverView(kCoinsInFlight, propNum, [] { Thump(SoundEffect::CoinsFly); });
    }
    const Ref<GameObject> parent = PropFactory::FindFlyParent(propID);
    const Ref<GameObject> target = PropFactory::FindFlyTarget(propID);
    if (!obj || !parent || !target) {
        return callBack();
    }
    // Keeps its place on screen while it changes layers, so the move starts from where the player
    // sees it.
    obj->SetParent(parent, Keep::World);
    Show(*obj, "LightBg", false);
    Tween::Sequence(obj)
        .Append(Tween::Move(obj, PropFactory::FindFlyPosition(propID), 0.5f).Ease(Ease::InBack))
        .Insert(0.3f, Tween::Scale(obj, {0.8f, 0.8f}, 0.2f))
        .OnComplete(Bind(this, [=, this] {
            CreatePropTinySparks(target, 1);
            Play(SoundEffect::BuildSlot);
            obj->Destroy();
            // The cast gives both branches the type void, since Spring returns a tween and
            // ParentBounce nothing.
            PropFactory::IsParentBounce(propID) ? ParentBounce(target) : void(Spring(target, 0.9f, Frames(3)));
            callBack();
        }));
}

// Moves the midpoint sideways by half the distance, or a quarter for a slight bend; the sign of
// pointB.x picks the side. From (0, -4) to (4, 4) the way is (4, 8), the sideways vector (8, -4)
// and the control point (2, 0) + (4, -2) = (6, -2).
Vec2 EffectMgr::ReturnControllPos(Vec2 pointA, Vec2 pointB, bool isSlight) {
    const Vec2 way = pointB - pointA;
    const Vec2 aside = pointB.x < 0 ? Vec2(-way.y, way.x) : Vec2(way.y, -way.x);
    return (pointA + pointB) / 2.f + aside * (isSlight ? 0.25f : 0.5f);
}

void EffectMgr::PlayUseStar(const Ref<GameObject>& startGo, const Ref<GameObject>& endGo, int starNum, Action<> call) {
    PlaySpend("Other/StarIcon", startGo, endGo, starNum, std::move(call));
}

void EffectMgr::PlayUseMagicStick(const Ref<GameObject>& startGo, const Ref<GameObject>& endGo, int starNum,
                                  Action<> call) {
    PlaySpend("Other/MagicStickIcon", startGo, endGo, starNum, std::move(call));
}

void EffectMgr::PlaySpend(std::string_view pieceKey, const Ref<GameObject>& startGo, const Ref<GameObject>& endGo,
                          int count, Action<> call) {
    count = std::min(count, kMostSpentPieces);
    if (count < 1 || !startGo || !endGo) {
        return call();
    }
    // Counts landings after the cap, so with 20 stars the call follows the eighth piece.
    const Action<> onLanded = AfterAll(count, std::move(call));
    const Vec3 start(Vec2(startGo->Position()), 0);
    // The first piece leaves at once; the sequence launches only the rest. The start was read
    // beforehand, so startGo may vanish meanwhile.
    LaunchSpentPiece(pieceKey, start, endGo, count == 1, onLanded);
    const Tween launches = Tween::Sequence(this);
    for (int i = 1; i < count; ++i) {
        launches.AppendInterval(PauseBeforePiece(i)).AppendCallback(Bind(this, [=, this] {
            LaunchSpentPiece(pieceKey, start, endGo, i == count - 1, onLanded);
        }));
    }
}

void EffectMgr::LaunchSpentPiece(std::string_view pieceKey, Vec3 start, const Ref<GameObject>& endGo, bool isLast,
                                 const Action<>& onLanded) {
    constexpr Vec3 kShadowDrop{0, -0.5f, 0};
    const Ref<GameObject> piece = Spawn(pieceKey, GetTopTransform(), start);
    const Ref<GameObject> shadow = Spawn(pieceKey, GetTopTransform(), start + kShadowDrop);
    shadow->GetOrAdd<Image>()->SetColor(Color::Bytes(0, 0, 0, 45));
    Spawn("Other/MoveStar", piece);
    Play(SoundEffect::StarUse);

    // The ease bends the time of the whole sequence, so the insert times below are positions in it
    // and pass faster towards the end.
    const Tween flight = Tween::Sequence(piece).Ease(Ease::InCubic);
    for (const Ref<GameObject>& object : {piece, shadow}) {
        // The piece is moved to the front of the sibling list first and the shadow after it, which
        // leaves the shadow behind the piece. Swapping the two in the loop would turn that round.
        object->SetAsFirstSibling();
        object->SetLocalScale(1.2f);
        flight.Insert(0, Tween::Rotate(object, -600, kSpendSeconds, RotateMode::Beyond360))
            .Insert(0, Tween::Path(object, SpendPath(start, PositionOf(endGo)), kSpendSeconds, PathType::CatmullRom))
            .Insert(kSpendSeconds / 3, Tween::Scale(object, 0.5f, kSpendSeconds * 2 / 3));
    }
    // The object two levels above the end dips to 0.9 and back in the last fifth of the sequence.
    // The last piece leaves this out.
    const Ref<GameObject> endParent = endGo ? endGo->Find("../..") : nullptr;
    if (endParent && !isLast) {
        flight.Insert(0.8f * kSpendSeconds, Tween::Scale(endParent, 0.9f, kSpendSeconds / 10))
            .Insert(0.9f * kSpendSeconds, Tween::Scale(endParent, 1, kSpendSeconds / 10));
    }
    flight.OnComplete(Bind(this, [=, this] {
        Thump(SoundEffect::StarBuildFall);
        piece->Destroy();
        shadow->Destroy();
        if (endParent) {
            CreateStarTinySparksOverUI(endGo, 1);
        }
        // Runs once for each piece, with or without an end object, or the count in PlaySpend would
        // never be reached.
        onLanded();
    }));
}

}  // namespace Game
