#pragma once

#include "economy/presentation/props/PropView.h"
#include "framework/runtime/Singleton.h"
#include "match3/view/effects/NodeType.h"

namespace Game {

class TopBar;

/// Short-lived feedback above whatever scene is running: coin flights, spent stars, sparks and bounces. Flights only
/// show; the bag has been changed before. Each keeps its own state, so any number may overlap.
class EffectMgr final : public Component, public PersistentSingleton<EffectMgr> {
public:
    static constexpr std::string_view kMediumSparksKey = "Other/GetSparks_Medium";
    static constexpr std::string_view kMediumUISparksKey = "Other/GetSparks_MediumUI";
    static constexpr std::string_view kLargeSparksKey = "Other/GetSparks_Large";
    static constexpr std::string_view kRewardSparksKey = "Other/RewardSpacks";
    static constexpr std::string_view kPopInSparksKey = "Rewards/SparksPopIn";
    static constexpr int kCoinsInFlight = 8;

    /// Raised as each coin of any coin flight lands.
    Event<> OnCoinFlyFinish;

    // The layers that the running scene has named.
    static Ref<GameObject> GetTopTransform();
    static Ref<GameObject> GetOverUITransform();
    static Ref<GameObject> GetOverAlertTransform();
    /// The manager's own object unless a home view has been set.
    Ref<GameObject> GetHomeViewTF() const { return _homeViewTF ? _homeViewTF : Node(); }
    void SetHomeViewTF(Ref<GameObject> tf) { _homeViewTF = std::move(tf); }

    // Coins.
    /// Counts a coin flight as running from now on, although it has yet to be started.
    void ReadyFlyCoin() { _isCoinFlightDue = true; }
    void SetCoinFlyPos(Vec3 topCoinPos, Vec3 flyStartPos);
    Vec3 TopCoinPos() const { return _topCoinsPos; }
    Vec3 FlyStartPos() const { return _flyStartPos; }
    /// Shows "+rewardNum" and flies `coinNum` coins, under the home view or above all popups. `onCoin` hears how many
    /// of this flight's own have landed.
    void PlayCoinRewardFly(int coinNum, int rewardNum, Action<int> onCoin = {});
    void PlayCoinRewardFlyOverView(int coinNum, int rewardNum, Action<int> onCoin = {});
    /// Counts the coins into the display as they land on `goldBar`.
    void PlayFlyCoinInGame(int rewardNum, const Ref<GameObject>& goldBar, Vec3 topCoinsPos, Vec3 startPos);
    /// Has the home view fly them into its bar; without one the display just catches up.
    void FlyCoinsHome(Vec3 startPos, int rewardNum);

    // Rewards. Each calls back once, when the last thing has landed.
    void RunRewardsFly(const PropViews& propViews, Action<> callBack);
    /// A coin entry is only hidden: the list waits for the coin flight that the caller starts.
    void RunRewardsUIFly(const UIPropViews& propViews, Action<> callBack);
    void BigPropFlyToTarget(const Ref<GameObject>& obj, PropID propID, int propNum, const Action<>& callBack);
    bool CheckAllFlyCompleted() const { return !_isCoinFlightDue && _coinFlight.expired() && _listFlight.expired(); }

    // Spending: at most eight pieces fly.
    void PlayUseStar(const Ref<GameObject>& startGo, const Ref<GameObject>& endGo, int starNum, Action<> call);
    void PlayUseMagicStick(const Ref<GameObject>& startGo, const Ref<GameObject>& endGo, int starNum, Action<> call);
    /// The control point of a curve that bows away from the middle of the screen.
    static Vec2 ReturnControllPos(Vec2 pointA, Vec2 pointB, bool isSlight);

    // Sparks, which remove themselves. None is made for an empty target.
    Ref<GameObject> CreateSparks(Vec3 position, std::string_view sparksName) const;
    Ref<GameObject> CreateTinySparks(const Ref<GameObject>& target) const;
    Ref<GameObject> CreateTinySparksOverView(const Ref<GameObject>& target) const;
    Ref<GameObject> CreateMediumSparks(const Ref<GameObject>& target) const;
    Ref<GameObject> CreateMediumSparks(Vec3 position, const Ref<GameObject>& parent) const;
    Ref<GameObject> CreateMediumSparksOverView(const Ref<GameObject>& target) const;
    Ref<GameObject> CreateLargeSparks(const Ref<GameObject>& target) const;
    Ref<GameObject> CreateLargeSparks(Vec3 position, const Ref<GameObject>& parent) const;
    Ref<GameObject> CreateTopLargeSparks(const Ref<GameObject>& target) const;
    Ref<GameObject> CreateStarTinySparksOverUI(const Ref<GameObject>& target, float size) const;
    Ref<GameObject> CreatePropTinySparksOverUI(const Ref<GameObject>& target, float size) const;
    Ref<GameObject> CreatePropTinySparks(const Ref<GameObject>& target, float size) const;

    // Bounces and other small motions. They do nothing for an empty target, but still call back.
    static void Bounce(const Ref<GameObject>& target);
    static void ParentBounce(const Ref<GameObject>& endTF);
    static void ParentContinueBounces(const Ref<GameObject>& endTF, float duration);
    static Tween AppearBounce(const Ref<GameObject>& src);
    static void ShakeObj(const Ref<GameObject>& obj);
    /// Stamps a tick down.
    static void PlayTickHit(const Ref<GameObject>& target, Action<> callback = {});
    /// Sparkles on a goal's icon, and dents `bounceNode` or else the icon.
    static void PlayHitSpacks(const Ref<GameObject>& root, const Ref<GameObject>& bounceNode = nullptr);
    /// The same with an effect of the board's pools, which goes back to its pool after half a second.
    static void PlayHitSpacks(const Ref<GameObject>& node, NodeType ntype, const Ref<GameObject>& bounceNode);
    static void CreateFadeTxt(std::string_view txt);
    /// Flies a copy of `src` with a shadow and a trail, under `layer` or else the top one.
    static void GetEnergyFly(const Ref<GameObject>& src, const Ref<GameObject>& target, int addValue,
                             const Action<>& callBack, const Ref<GameObject>& layer = nullptr);
    /// Throws the object up and lets it bounce down to the height of `endPos`.
    static Tween PropJumpOut(const Ref<GameObject>& go, Vec3 startPos, Vec3 endPos, Vec3 initSize,
                             Action<> callback = {});
    static Tween FlyOutTo(const Ref<GameObject>& target, Vec3 startPos, Vec3 endPos);
    static Tween FlyOutToForSprite(const Ref<GameObject>& target, Vec3 startPos, Vec3 endPos, Action<> callBack);
    static void PopViewEffect(const Ref<GameObject>& view);
    // A pile of gold and a zoom have no flight of their own: these show nothing.
    void PlayGoldGetEffect(const Ref<GameObject>& /*tf*/, int /*count*/) {}
    void ZoomInOutFly() {}
    static void CloseViewEffect(const Ref<GameObject>& view, Action<> action = {});

private:
    /// Lives as long as something of a flight is in the air.
    struct Flight {
        Event<> Landed;
    };

    void FlyCoins(std::string_view textKey, const Ref<GameObject>& parent, int coinNum, int rewardNum,
                  Action<int> onCoin);
    Action<> BeginListFlight(int parts, Action<> callBack);
    void PlaySpend(std::string_view pieceKey, const Ref<GameObject>& startGo, const Ref<GameObject>& endGo, int count,
                   Action<> call);
    void LaunchSpentPiece(std::string_view pieceKey, Vec3 start, const Ref<GameObject>& endGo, bool isLast,
                          const Action<>& onLanded);

    Ref<GameObject> _homeViewTF;
    Vec3 _topCoinsPos{};
    Vec3 _flyStartPos{};
    bool _isCoinFlightDue = false;
    /// Those who wait for the coin flight that starts next.
    Event<> _awaitingCoins;
    /// The latest of each kind.
    std::weak_ptr<Flight> _coinFlight;
    std::weak_ptr<Flight> _listFlight;
};

}  // namespace Game
