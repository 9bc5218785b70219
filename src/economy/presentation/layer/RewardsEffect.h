#pragma once

#include "assets/sound/SoundEffect.h"
#include "economy/presentation/layer/PlayRewardData.h"
#include "economy/presentation/props/PropView.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game {

class EnergyBar;
struct RewardResult;
class TopBar;
enum class AlertType : int;
enum class CollectType : int;
enum class HomeButtonType;
enum class InfiniteGiftType : int;
enum class PassUIType : int;
enum class RaceChallengeType : int;

enum class MergeTextType { Green, Yellow, Pink };

/// The layer on which rewards are shown and flown to their counters, over any scene. A feature first changes the bag
/// and saves; then it puts the layer under its own root, names its counters, plays, and waits for the callback or for
/// `IsAllFinish`. Meanwhile the counters show display copies, which catch up as the icons land.
///
/// `Pairs` is a flat list of (prop id, count) pairs. A callback may be empty. Points are in the world unless
/// they are called local, which means the space of `Panel`.
class RewardsEffect final : public Component, public IKeyboardEvent {
public:
    /// Where `PlayRewards` shows its props: ten places around the middle, or three above it.
    enum class PosGroupType { Group1, Group2 };

    /// One merge item on its way to an order.
    struct OrderDelivery {
        int ChessId;
        Vec3 Start;
        Ref<GameObject> Target;
    };

    using Pairs = std::vector<int>;
    using FlyTarget = Callback<Ref<GameObject>(PropID)>;

    // Where flights start and end, all local.
    Vec3 FlyCoinStartPos{};
    Vec3 FlyCoinStartDefault{};
    Vec3 FlyCoinEndPos{};
    Vec3 FlyExpStartPos{};
    Vec3 FlyStarPos{};
    Vec3 FlyMergeEnergyPos{};
    Vec3 FlyMagicStickPos{};

    static RewardsEffect& Instance();
    /// Whether a scene has made the layer yet.
    static bool IsPresent() { return static_cast<bool>(Global<Ref<RewardsEffect>>()); }
    /// Whether the layer exists and something of it is in the air. Never creates it.
    static bool IsBusy();
    /// Parks the layer, if it exists, before a scene is left.
    static void RecycleIfAny();

    // The layer.
    void SetRoot(const Ref<GameObject>& root);
    /// The layer stays where it is when the many-rewards panel next closes.
    void NoResetRoot() { _noResetRoot = true; }
    /// Parks the layer before its scene goes: everything in flight lands at once and calls back, and a panel that
    /// waits for a tap flies as if tapped.
    void Recycle();
    /// Forgets counters, targets and presentations, and lets the displays catch up. Whoever waits for a presentation
    /// hears back now: a screen that points the layer at its own counters may do so while rewards are in the air.
    void Clear();
    bool IsAllFinish() const;
    /// Empties the layer's own record of effects, which a feature fills before it shows something itself.
    void StartPlayEffect() { _dicEffectFinish.clear(); }
    /// A flight could not be shown: says so, and empties the layer's own record.
    void EffectException();

    Ref<GameObject> Panel() const { return Child("Panel"); }
    Ref<GameObject> Container() const { return Child("Container"); }
    Ref<GameObject> RewardScrollView() const { return Child("RewardScrollView"); }
    Ref<GameObject> BlackMask() const { return Child("BlackMask"); }
    Ref<GameObject> PropFlyEndTF() const { return Child("PropFlyEndTF"); }
    Ref<GameObject> MergeMiniFlyEndTF() const { return Child("MergeMiniFlyEndTF"); }

    // Counters: a screen's own while it lives, else the layer's.
    Ref<TopBar> CoinTopBar() const;
    Ref<TopBar> StarTopBar() const;
    Ref<TopBar> MagicStickBar() const;
    Ref<EnergyBar> GetEnergyBar() const;
    Ref<GameObject> LifeTopBar() const;
    void SetCoinTopBar(const Ref<TopBar>& bar) { _coinTopBar = bar; }
    void SetStarTopBar(const Ref<TopBar>& bar) { _starTopBar = bar; }
    void SetMagicStickTopBar(const Ref<TopBar>& bar) { _magicStickBar = bar; }
    void SetEnergyTopBar(const Ref<EnergyBar>& bar) { _energyBar = bar; }
    void SetLifeTopBar(const Ref<GameObject>& bar) { _lifeTopBar = bar; }
    /// Shows, and hides again, the counters that these rewards fly to.
    void PrepareUI(const PropClassify& classify);
    void HiddenUI(const PropClassify& classify);

    // Where props fly: the resolver added last decides, and without one it is `PropFlyEndTF`.
    void AddGetPropFlyTF(FlyTarget resolver) { _getPropFlyTF.push_back(std::move(resolver)); }
    void RemoveGetPropFlyTF(const FlyTarget& resolver) { std::erase(_getPropFlyTF, resolver); }
    void ClearGetPropFlyTF() { _getPropFlyTF.clear(); }
    Ref<GameObject> RewardEffectGetPropFlyTF(PropID) const { return PropFlyEndTF(); }
    Ref<GameObject> GetFlyEndTF(PropID propID) const;

    Vec3 GetRewardPanelLocalPos(Vec3 world) const { return Panel()->ToLocal(world); }
    /// Local; the origin for none.
    Vec3 GetFlyEndPos(const Ref<GameObject>& target) const;
    void SetFlyCoinStart(Vec3 world) { FlyCoinStartPos = GetRewardPanelLocalPos(world); }
    void SetFlyCoinEndPos(Vec3 world) { FlyCoinEndPos = GetRewardPanelLocalPos(world); }
    void SetFlyStarStart(Vec3 world) { FlyStarPos = GetRewardPanelLocalPos(world); }
    void SetFlyMergeEnergyStart(Vec3 world) { FlyMergeEnergyPos = GetRewardPanelLocalPos(world); }
    void SetFlyMagicStickStart(Vec3 world) { FlyMagicStickPos = GetRewardPanelLocalPos(world); }

    // Whole grants. A presentation never finishes inside the call, so its `OnPlayFinished` can be joined afterwards.
    PlayRewardPtr PlayRewards(const PropClassify& classify, PosGroupType groupType = PosGroupType::Group1);
    /// Null for an empty list.
    PlayRewardPtr PlayRewards(const Pairs& rewards, PosGroupType groupType = PosGroupType::Group1);
    /// Shows the rewards on a grid under a title until the player taps, and then flies them.
    void PlayManyRewards(const Pairs& rewards, std::string_view txtPrefabName, Action<> callBack);
    /// The panel of a claimed grant, and then the openings of its card packs. `callBack` at once for a grant without
    /// rewards.
    void PlayManyRewardsAndCardPackOpen(const RewardResult& rewardResult, std::string_view txtPrefabName,
                                        Action<> callBack);
    /// Flies what a view shows already. The views are in the order of `rewards`.
    void FlayManyRewards(const UIPropViews& propViewList, const Pairs& rewards, Action<> callBack);
    bool OnKeyBackClicked() override;
    /// Flies the open panel's rewards, for a control of a title that the player taps.
    void OnAnyClicked();

    // The same panel under an event's own title. Those of the merge game then refresh its reward box.
    void PlayMergeMiniPackRewards(const Pairs& rewards, AlertType alertType, Action<> callBack);
    void PlayInfiniteGiftRewards(const Pairs& rewards, InfiniteGiftType type, Action<> callBack);
    void PlayMergeHamburgerRewards(const Pairs& rewards, Action<> callBack);
    void PlayMergeDessertRewards(const Pairs& rewards, Action<> callBack);
    void PlayMushroomGalleryRewards(const Pairs& rewards, Action<> callBack);
    void PlayMushroomGalleryFinalRewards(const Pairs& rewards, Action<> callBack);
    void PlaySailingGalleryRewards(const Pairs& rewards, Action<> callBack);
    void PlaySailingGalleryFinalRewards(const Pairs& rewards, Action<> callBack);
    void PlayMergePassBuyInEndRewards(const Pairs& rewards, Action<> callBack);
    void PlayMergePassRemainRewards(const Pairs& rewards, Action<> callBack);
    void PlayPassEndRewards(const Pairs& rewards, PassUIType look, Action<> callBack);
    void PlayPoolPartyRewards(const Pairs& rewards, Action<> callBack);
    void PlayReturnRewards(const Pairs& rewards, Action<> callBack);
    void PlayCardFinalRewards(const Pairs& rewards, Action<> callBack);

    // Lives and currencies.
    void FullLifeFly(Action<> callback = {});
    /// Flies a copy of `src` into the lives counter.
    void GetEnergyFly(const Ref<GameObject>& src, const Ref<GameObject>& target, int addValue,
                      const Action<>& callBack = {});
    void PlayGameCoinFly(int addValue, Action<> callback = {});
    void PlayGameCoinFlyByNum(int addValue, int coinNum, Action<> callback = {});
    void PlayGoldText(int rewardNum) { ShowPlusText("Rewards/AddGoldText", rewardNum); }
    void PlayGoldTextOverAlert(int rewardNum) { ShowPlusText("Rewards/AddGoldTextOverUI", rewardNum); }
    void PlayGoldTextTop(int rewardNum) { ShowPlusText("Rewards/AddGoldTextTop", rewardNum); }
    void FlyStar(Action<> callback = {});
    void FlyPLCoin(Action<> callback = {});
    void FlyMergeEnergy(Action<> callback = {});
    void FlyMagicStick(int num, const Action<>& callback = {});
    void PlayBuyMergePropFly(int num);
    /// Throws up to eight coins, build coins or energy out at `startPos` and counts them into `endTF`.
    void PlayMergePropFly(PropID propId, Vec3 startPos, const Ref<GameObject>& endTF, int rewardNum,
                          Action<> callback = {});
    void PlayMergePropFlyTopLayer(PropID propId, Vec3 startPos, const Ref<GameObject>& endTF, int rewardNum,
                                  Action<> callback = {});
    void PlayMergePropFlyTopLayer(PropID propId, Vec3 startPos, const Ref<GameObject>& endTF, int rewardNum,
                                  bool endSpark, bool parentBounce, Action<> callback);
    void PlayExpFly(int addValue, const Ref<GameObject>& endTF, Action<> callBack = {});

    // Merge items.
    void OrderChessFlyToRequire(const std::vector<OrderDelivery>& items, Action<> callBack);
    void RequireChessFlyToProduct(Vec2 startPos, int chessId, const Ref<GameObject>& endTF, Action<> callBack);
    void OrderRewardChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, float delayTime, bool showLight,
                             Action<> callback);
    void BuildRewardFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, Action<> callback = {});
    void SellChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, const Action<>& callback = {});
    void WithDrawChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, Action<> callback = {});
    void PlayMergeChessFly(Vec2 startPos, const Ref<GameObject>& endTF, int chessId, int num, Action<> callback = {});
    void ShopChessFly(Vec2 startPos, int chessId);
    void FlyClockToLimitOrder(const Ref<GameObject>& endTF, Action<> callBack);
    // The same, from a local start.
    void ChessRewardFlyToMergeGame(Vec2 localStart, const Ref<GameObject>& endTF, int chessId, Action<> callback);
    void ChessRewardFlyToMergeGame(Vec2 localStart, const Ref<GameObject>& endTF, int chessId, bool endSpark,
                                   Action<> callback);
    void ActivityChessRewardFlyToMergeGame(Vec2 localStart, const Ref<GameObject>& endTF, int chessId,
                                           Action<> callback);
    void ActivityRewardChessFly(Vec3 localStart, const Ref<GameObject>& endTF, int chessId, int num, bool showLight,
                                float delayTime, Action<> callback);
    void ActivityRewardFlyToTopItem(std::string_view prefabName, Vec3 localStart, const Ref<GameObject>& endTF, int num,
                                    bool showLight, float delayTime, Action<> callback);
    void FlyHamburgerToTopItem(Vec3 localStart, Vec3 localTarget, int num, Action<> callBack);
    void FlyHamburgerIcon(Vec3 localStart, Vec3 localTarget, Vec3 endScale, Action<> callBack);
    void FlyGasolineReward(Vec3 localStart, Vec3 localEnd, int num, Action<> callBack);
    /// Flies items that the merge state holds already to their cells, or to the reward box for a negative cell.
    void FlyAirDropReward(const std::vector<int>& rewardChessList, const std::vector<int>& slotIdList, Vec3 startPos,
                          const Action<>& callBack);
    /// `onLanded` hears each item's index, so that the board can show it.
    void FlyAirDropRewardWithPositions(const std::vector<Vec3>& rewardEndPosList, Vec3 startPos,
                                       const std::vector<int>& rewardChessList, const Action<int>& onLanded,
                                       Action<> callBack);

    // Rows of icons that jump onto a button; the first or the last of them calls back.
    void PlayGetRewardJump(std::string_view prefab, Vec3 startPos, const Ref<GameObject>& endGo, int keyNum,
                           float diffx, Action<> complete, bool isJump = true);
    void PlayGetRewardJumpLastCallBack(std::string_view prefab, Vec3 startPos, const Ref<GameObject>& endGo, int keyNum,
                                       float diffx, Action<> complete, bool isJump = true);
    /// One icon of a row.
    void PlayRewardFlyTest(std::string_view prefab, Vec3 startPos, const Ref<GameObject>& endGo, bool isLast,
                           bool isJump, const Action<>& complete);
    void PlayGetKey(Vec3 startPos, const Ref<GameObject>& endGo, int num, Action<> complete, bool isJump = true);
    void PlayGetKey(Action<> callBack);
    /// Where that key pops up: beside the home view's key target, or the origin without one.
    static Vec3 GetKeyPosition();
    void PlayGetSuperLightBallIcon(Vec3 startPos, const Ref<GameObject>& endGo, int num, Action<> complete,
                                   bool isJump = true);
    /// One piece, and the whole count as a text.
    void PlayGetCollectIcon(CollectType collectType, Vec3 startPos, const Ref<GameObject>& endGo, int num,
                            Action<> complete, bool isJump = true);
    static std::string_view GetCollectIconPrefab(CollectType collectType);
    void PlayGetPassIcon(PassUIType look, Vec3 startPos, const Ref<GameObject>& endGo, int num, Action<> complete,
                         bool isJump = true);
    void PlayGetRaceIcon(RaceChallengeType race, Vec3 startPos, const Ref<GameObject>& endGo, int num,
                         Action<> complete, bool isJump = true);
    void PlayJumpGold(const Ref<TopBar>& goldBar, int goldNum, const Action<>& callBack);
    /// Icons that jump onto a home button. No button has an icon of its own, so nothing flies and `complete` runs at
    /// once.
    void FlyToHotButton(HomeButtonType hotButtonType, int num, Action<> complete, bool isJump = true);
    static std::string_view GetFlyPrefabName(HomeButtonType) { return {}; }
    static int GetFlyNum(HomeButtonType) { return 1; }
    void FlyStarToShop(int starNum, Vec3 starPos, Vec3 endPos, const Ref<GameObject>& endFlyTF, float totalTime,
                       const Action<>& callBack);

    // Tips and notices.
    void CreateFadeTxt(std::string_view txt);
    void CreateFadeTxt_Collect(int num, Vec3 pos);
    void CreateMergeTipTxt(std::string_view txt, MergeTextType type, Vec2 pos);
    void CreateMergeEnergyAssistTxt(std::string_view txt, Vec2 pos);
    void PlayPropFlyUpFade(Vec3 startPos, PropID propId, int propNum, float finalScale, const Action<>& callBack = {});
    void PlayPropListFlyUpFade(const Pairs& propList, Vec3 startPos, Action<> callBack = {});
    void PlayPropListFlyUpFade(const Pairs& propList, Vec3 startPos, float finalScale, Action<> callBack);
    /// Slides the object in from above, holds it, slides it out and destroys it.
    void ShowFromTopToBottom(const Ref<GameObject>& obj, float duration, Action<> moveInCallBack,
                             Action<> moveOutCallBack);
    /// Flies the object to where the shuffle booster goes, and destroys it.
    void PlayFlyToMiddle(const Ref<GameObject>& flyTF, Action<> callBack);

    /// A weekly mission's task-completed notice: what slides in, and what it plays once it is in.
    struct TaskNotice {
        Ref<GameObject> Object;
        Action<> OnShown;
    };
    /// Makes the next notice, while one waits. The weekly missions set it.
    static std::function<std::optional<TaskNotice>()>& TaskNotices() {
        return Global<std::function<std::optional<TaskNotice>()>>();
    }
    /// Shows the waiting notices from the top of the screen, one after another.
    void DisplayTaskCompleted();

    // Sparks, which remove themselves.
    void ShowUnlockEffect(Vec3 pos);
    void CreateSailingSparks(const Ref<GameObject>& target);
    Ref<GameObject> CreateMediumSparks(const Ref<GameObject>& target) {
        return CreateMediumSparks(GetFlyEndPos(target));
    }
    Ref<GameObject> CreateMediumSparks(Vec3 local);
    Ref<GameObject> CreateMediumSparks_OverView(const Ref<GameObject>& target);
    Ref<GameObject> CreateMediumSparks_OverView(Vec3 local);
    Ref<GameObject> CreateLargeSparks(const Ref<GameObject>& target);
    Ref<GameObject> CreateTopLargeSparks(const Ref<GameObject>& target);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr float kJumpSpacing = 0.3f;
    static constexpr int kLongestJumpRow = 8;

    struct SwarmTiming;
    struct IconFlight;
    struct Collect;

    /// An instance of the template in the panel.
    Ref<GameObject> Place(std::string_view key, Vec3 local);
    Ref<GameObject> PlaceAt(std::string_view key, Vec2 world);
    /// Sparks behind everything else in the panel.
    void Sparkle(std::string_view key, Vec3 local, float scale = 1);
    /// A sequence that ends, without calling back, when the layer is recycled.
    Tween Schedule();
    void ShowCounters(const PropClassify& classify, bool shown);

    PlayRewardPtr BeginPresentation(std::string_view effectName);
    void Finish(const PlayRewardPtr& playData, std::string_view effectName);
    void CheckSynDisPlay() const;

    void CreateRewardProp(const PlayRewardPtr& playData, int index, PosGroupType groupType);
    void StartFly(const PlayRewardPtr& playData);
    void StartFlyReverse(const PlayRewardPtr& playData);
    void PropFlyTo(int index, const PlayRewardPtr& playData, float scaleSize);
    Tween PropFlight(const Ref<GameObject>& prop, const Ref<GameObject>& target, float peakScale, float endScale,
                     Action<> then);
    Ref<GameObject> NewLife(std::string_view key, const Ref<GameObject>& parent, int unlimitedTime);
    void PlayLifeFly(const PlayRewardPtr& playData, Action<> callback);
    void PlayLifePropFly(const PlayRewardPtr& playData, float delay, float zoom, Action<> callback);

    std::vector<Ref<GameObject>> LayOutManyRewards(const PlayRewardPtr& playData, const Ref<GameObject>& parent);
    void PlayMergeEventRewards(const Pairs& rewards, std::string_view event, Action<> callBack);
    void OpenContinuePrompt();
    void ClosePanel();
    void FlyManyRewards(const PlayRewardPtr& playData);

    void ShowPlusText(std::string_view key, int rewardNum);
    void PlayCoinFly(int addValue, const PlayRewardPtr& playData, int coinNum);
    /// `onLanded` hears how many icons have landed.
    void FlySwarm(std::string_view key, int count, Vec3 localStart, Vec3 localEnd, const SwarmTiming& timing,
                  const Action<int>& onLanded);
    void FlyCoinSwarm(int addValue, int coinNum, const PlayRewardPtr& playData, const SwarmTiming& timing,
                      Action<> then);
    void FlyIcon(const IconFlight& flight, Action<> callback);
    void FlyMagicStickIcon(bool isAlone, bool isLast, Action<> callback);
    void PlayCollect(const Collect& collect, Action<> callback);
    void LandCollected(const Collect& collect, int landed);

    Ref<GameObject> NewChess(std::string_view key, Vec3 local, int chessId);
    void FlyToOrder(Vec2 startPos, int chessId, const Ref<GameObject>& endTF, Action<> onArrival);
    void RecoilAndFly(Vec2 localStart, const Ref<GameObject>& endTF, int chessId, float recoil, bool endSpark,
                      Action<> callback);
    void ActivityRewardFlyAnimation(const Ref<GameObject>& reward, const Ref<GameObject>& endTF, bool showLight,
                                    float delayTime, Action<> callback);
    void PlayJumpRow(const std::string& prefab, Vec3 startPos, const Ref<GameObject>& endGo, int count, float diffx,
                     int caller, Action<> complete, bool isJump);
    Ref<GameObject> ShowBoardTip(std::string_view key, std::string_view textPath, std::string_view txt, Vec2 pos);

    Ref<TopBar> _coinTopBar;
    Ref<TopBar> _starTopBar;
    Ref<TopBar> _magicStickBar;
    Ref<EnergyBar> _energyBar;
    Ref<GameObject> _lifeTopBar;
    std::vector<FlyTarget> _getPropFlyTF;
    std::map<std::string, bool, std::less<>> _dicEffectFinish;
    /// In the order they began.
    std::vector<PlayRewardPtr> _playingData;

    /// What the many-rewards panel shows; null while it is closed.
    PlayRewardPtr _panelData;
    Ref<GameObject> _textRoot;
    /// The panel is still revealing its rewards.
    bool _isShowProp = false;
    bool _noResetRoot = false;
};

}  // namespace Game
