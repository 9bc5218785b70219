#pragma once

#include "economy/presentation/RewardHome.h"
#include "economy/wallet/PropID.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/scene/Slider.h"

namespace Game {

class ContinuePrompt;
class GameData;
class GuideMainView;
class UIMaskChange;
enum class GuideButtonID;
enum class TAPayScene;

/// The interface over the three places: the bars on top, the columns of events, and the buttons that lead into play.
class HomeView final : public Component, public RewardHome {
public:
    /// While this is set, the buttons are dead.
    bool IsStopClick = false;

    /// Empty outside the home scene.
    static Ref<HomeView> Instance() { return Global<Ref<HomeView>>(); }

    void OnLoadSceneFinished();
    /// Whether the home scene's popup queue holds a popup that must be answered first; false without a queue.
    static bool HasForceTask();
    /// Whether the home scene's popup queue has shown all it had; false without a queue.
    static bool HasRunTask();
    bool IsInited() const { return _isInited; }
    // A link that arrives while the game runs waits for the home queue to have shown all it had; without a queue it is
    // followed a moment later, unless a popup is up. A holiday or an event needs the queue.
    static void CheckInAppEventRoomAction();
    static void CheckInAppEventHelpRoomAction();
    static void CheckInAppNewHolidayAction();
    static void CheckInAppNewEventAction();
    /// Shows the bars and buttons of the saved page.
    void OnPageInfoUpdate();
    void JudgeShowWhitchBuildBtn();
    /// Lays the start button's place anew: the level button, or the event's place that takes its stead (the music
    /// hall's).
    void JudgeTreasureOpen();
    void UpdateLifeBarTip();
    /// Lights the coin bar while a video for free coins can be watched.
    void UpdateFreeGoldTip();
    /// A free-coins video may be watched now, on a device that has loaded an advert before.
    static bool IsActiveFreeGold();
    /// The same, on any device.
    static bool IsShowFreeCoinsRedPoint();
    void ShowBreathInLevelButton();
    void StopBreathInLevelButton();
    HotButtonController& HotButtons() { return *_hotButtons; }
    /// The columns are built once the view has started.
    bool HasHotButtons() const { return _hotButtons.has_value(); }
    /// Shows the energy gift's button while the gift runs and may be bought.
    /// Shows the buttons of the offers that run.
    void JudgeShowOfferIcons() const;
    void CheckLeftNodeAdaptive() const;

    // The buttons and columns slide away by themselves, leaving the bars and tabs.
    void PlayUIMoveOut();
    void PlayUIMoveIn();
    void SetNodesOut() { _slider.Put(true); }
    void SetNodesIn();
    /// While they slide either way, the buttons refuse clicks.
    bool IsSliding() const { return _slider.IsMoving(); }

    // Clicks.
    bool ButtonClickable() const;
    void OnButtonEvent(HomeButtonType type);
    void OnTopButtonEvent(HomeButtonType type);
    void OpenBuyLifeView(TAPayScene payScene);
    // The shop on its coins, or on the merge board's goods.
    void OpenShopView(TAPayScene payScene) const;
    void OnOpenHomeViewShop() const;
    void OnClickMergeShop() const;
    /// `then` runs when the popup has gone without a purchase.
    void OpenBuyEnergyView(TAPayScene payScene);
    /// The level's start view opens again afterwards.
    void ShowBuyBoosterAlert(const GameData& gameData, PropID booster, int count);
    void PopQuitGame();

    // Into play.
    void OnStartGame();
    /// For the queue. `then` runs when the level's popup has gone.
    void OnStartGameByEvent(Action<> then = {});
    void EnterMergeGame();
    static bool IsMergeOpen();
    static void ShowMergeLockedTip();

    // Guides.
    void ShowEnterBuildGuide();
    void ShowEnterHelpBuildGuide();
    /// Points at the help build button, without moving the help guide on.
    void ShowHelpBuildPointer();
    void ShowFinishFirstHelpBuildGuide();
    void ShowOldPlayerEnterHelpGuide();
    /// Points at the town tab, and at the codex button.
    void ShowMergeGuide();
    void ShowMergeGalleryGuide();
    /// Darkens the screen around a live event's button, and drops the rest of the home's popups.
    void ShowHotButtonGuide(HomeButtonType type);
    /// The first pass season's guide: darkens the screen around the pass's button while the pass waits to be opened.
    void ShowPassGuide();
    /// Darkens the screen around the album's button while the season's start waits for the player to open the album;
    /// the popups after it follow then. Answers whether the button was there to point at.
    bool ShowCardPackGuide();
    /// Answers whether there was one.
    bool RemoveGuideView();
    Ref<GameObject> GetGuideButton(GuideButtonID id) const;

    // Back from a level.
    /// Pays what the play record still owes, and flies it to the bars.
    void ShowGameBack(Action<> then) { StartRoutine(PayLevelRewards(std::move(then))); }
    void PlayFlyStar();
    static void PlayFlyEnergy();
    ContinuePrompt& Continue() const;

    // Rewards.
    bool PlayFinished() const { return _coinFlights == 0; }
    /// Points the reward layer at this view's bars and buttons.
    void InitRewardPlayInfo();
    /// Flies eight coins between the points given to `EffectMgr::SetCoinFlyPos`, with the input locked.
    void PlayFlyCoin(int rewardNum, Action<> then = {});
    void PlayFlyCoinInTopCanvas(int rewardNum) override;
    Ref<GameObject> GetPropFlyTF(PropID prop);
    /// Where a prop lands, in this view's space: on the button that starts the next round.
    Vec3 GetPropFlyLocalPositon(PropID prop);
    /// Points the reward layer's flights at this screen's bars again, after a popup sent them to its own.
    void ResetRewardEffectGetPropFlyTF();
    Ref<GameObject> GetMergeFlyEndTF(PropID prop);

    /// A bar of the page on show, by name; empty where that page has none.
    Ref<GameObject> Bar(std::string_view name) const { return _topNode->Find(name); }
    Ref<GameObject> RewardRoot() override { return Node(); }
    Ref<GameObject> FlyParent() override { return Child("../.."); }
    Ref<GameObject> GoldIconTF() override { return Bar("TopGold/Icon"); }
    Ref<GameObject> LifeIconTF() override { return Bar("TopEnergy/Life"); }
    Ref<GameObject> EnergyIconTF() override { return Bar("TopMergeEnergy/Icon"); }
    Ref<GameObject> LevelBtnTF() override { return Child("BottomNode/LevelBtn"); }
    /// Only the treasure room's place has a play button of its own.
    Ref<GameObject> TreasureLevelTF() override { return _startPlace ? _startPlace->Find("PlayBtn") : nullptr; }
    Ref<GameObject> GetHotButtonTF(HomeButtonType type) override {
        return _hotButtons ? _hotButtons->GetHotButtonTF(type) : nullptr;
    }
    Ref<GameObject> MergeBtnTF() const { return Child("BottomNode/MergeBtn"); }
    // Where a building task's pay flies: experience from a point to the merge level, and items to the merge button.
    Ref<GameObject> ExpFlyStartTF() const { return Child("ExpFlyStartPos"); }
    Ref<GameObject> ExpLayer() const { return Child("TopRoot/TopNodeMerge/Level"); }
    Ref<GameObject> MergeFlyTF() const { return MergeBtnTF(); }

private:
    void Awake() override;
    void OnDestroy() override;

    void BindButtons();
    void ListenToLinks();
    void OnAdsCacheVideoOK();
    Routine PayLevelRewards(Action<> then);
    void ShowTopNode(int page);
    bool IsReadyToStart() const;
    Ref<GameObject> RoundButtonTF();
    void OpenLevelView(Action<> then);
    void ClickMergeCodexBtn();
    void OnBarEvent(HomeButtonType type);
    /// Points from beside the button; an arrow x, in this view's space, overrides the button's own x +/- 250.
    void PointAtHotButton(HomeButtonType type, std::optional<float> arrowX = std::nullopt);
    /// Points at the button once no popup stands over the home screen.
    void PointAtHotButtonOnTop(HomeButtonType type);
    GuideMainView& GuideOverlay();
    void PointAt(const Ref<GameObject>& target, std::string_view key, std::string_view file);
    Action<int> CountCoins(int rewardNum, Action<> then);

    Ref<GameObject> _topNode;
    Ref<GameObject> _startPlace;
    Ref<GuideMainView> _guideView;
    /// The column button that the guide has lifted out of its column's mask, until the guide ends.
    Ref<UIMaskChange> _liftedMask;
    std::optional<HotButtonController> _hotButtons;
    Slider _slider;
    /// Where the right column rests, in this view's space; the pass guide's arrow is placed from it.
    float _rightNodeX = 0;
    bool _isInited = false;
    int _coinFlights = 0;
};

}  // namespace Game
