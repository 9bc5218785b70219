#pragma once

#include <array>

#include "economy/shop/SellingView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class ActivityMergeData;
class ClockController;
class MergeMiniPackView;

/// One level's card in the mini pack's window: its rewards, and a claim or buy button while it is the level to take.
class MergeMiniPackItem : public Component {
public:
    /// With the card's place, half a second after it was claimed.
    Event<int> OnClickedEvent;

    void Init(MergeMiniPackView& view);
    void SetData(int level, int index, MergeMiniPackView& view);
    void UpdatePrice() const;
    /// Presents a bought level as claimed.
    void ShowBuySuccess();
    void PlayBlueToGoldenTransition(float delay);
    void LastSixItemUnlocked();
    /// As a card that comes in from the right: blue and locked.
    void Reset();
    void SetRewardable(bool golden) const;
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    int Level() const { return _level; }
    bool IsPay() const { return _isPay; }
    bool IsUnlocked() const { return _isUnlocked; }

protected:
    virtual ActivityMergeData& Record() const;
    /// Takes a free level: grants it, moves the pack on, and saves.
    void ClaimRewardAndNextLevel(int level) const;

private:
    void OnClicked();
    void InitRewards();
    void InitButton();
    void InitRewardBg() const;
    void SetUnlocked();
    void PresentClaim();

    bool _isInited = false;
    Ref<GameObject> _iapGo, _lockedGo, _freeGo;
    /// The card's background: blue while its level is ahead, golden once it is reached.
    Ref<GameObject> _bgBlueGo, _bgGoldenGo;
    Ref<Image> _bgGoldenImage;
    int _index = 0;
    bool _isUnlocked = false;
    int _level = 0;
    bool _isPay = false;
    std::vector<int> _rewards;
    MergeMiniPackView* _mergeMiniPackView = nullptr;
};

/// The Sailing pack's card.
class SailingPackItem final : public MergeMiniPackItem {
protected:
    ActivityMergeData& Record() const override;
};

/// The Mushroom pack's card.
class MushroomPackItem final : public MergeMiniPackItem {
protected:
    ActivityMergeData& Record() const override;
};

/// The mini pack of an activity event: six levels at a time, each taken in turn, free or bought, with the window
/// sliding on after each claim.
class MergeMiniPackView : public SellingView {
public:
    float MoveAnimationDuration = 0.6f;
    float DisappearAnimationDuration = 0.3f;
    float MoveStartDelay = 0.1f;
    float MoveInterval = 0.1f;
    /// A card has just been claimed and shows it for half a second.
    bool IsButtonClicking = false;

    void OnItemClicked(int index);
    /// For a template's controls: ends every slide at once, puts the cards back in their places, slides on.
    void StopAllAnimations();
    void ResetAllNodesToCorrectPositions();
    void OnNode1Disappeared() { OnItem1Disappeared(); }
    void OnItem1Disappeared();
    void OnCloseClicked() override;
    void ReinvokeInOnEnable() override;
    bool IsAnimating() const { return _isAnimating; }
    bool ButtonsEnabled() const { return IsButtonEnable(); }
    void BuyLevel(int level);
    virtual ActivityMergeData& GetActivityMergeData() const = 0;
    const std::vector<MergeMiniPackItem*>& ActiveItems() const { return _activeItems; }

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    void RequestPricesCompleted() override;
    bool Takes(const IAPTransaction& transaction) const override;
    void Leave() override;
    virtual Ref<MergeMiniPackItem> GetItemComponent(GameObject& node) const = 0;

private:
    void UpdataTimeTxt() const;
    void PlayDisappearAndMoveAnimation();
    Tween PlayDisappearAnimation(MergeMiniPackItem& card);
    Tween PlayStaggeredMoveAnimation();
    void UpdateDataStructure(MergeMiniPackItem& leaving);

    std::vector<MergeMiniPackItem*> _activeItems;
    MergeMiniPackItem* _recycleItem = nullptr;
    std::array<Ref<MergeMiniPackItem>, 7> _allItems;
    std::array<Vec3, 7> _originalPositions{};
    bool _isAnimating = false;
    mutable int _boughtProduct = 0;
    Ref<GameObject> _timeTxtTF;
    Ref<GameObject> _finishedTF;
    Ref<Text> _timeText;
    Ref<ClockController> _clockController;
};

class SailingPackView final : public MergeMiniPackView {
public:
    ActivityMergeData& GetActivityMergeData() const override;

protected:
    Ref<MergeMiniPackItem> GetItemComponent(GameObject& node) const override { return node.Get<SailingPackItem>(); }
};

class MushroomPackView final : public MergeMiniPackView {
public:
    ActivityMergeData& GetActivityMergeData() const override;

protected:
    Ref<MergeMiniPackItem> GetItemComponent(GameObject& node) const override { return node.Get<MushroomPackItem>(); }
};

/// The countdown on the main view's pack button.
class MergeMiniPackButton final : public Component {
public:
    void Init(int64_t endTime);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void Listen();

    bool _isStart = false;
    bool _isAddListener = false;
    int64_t _endTime = 0;
};

/// Opens the mini pack of the board that runs, Sailing's before Mushroom's, to go on after a level of it was bought
/// elsewhere; `closed` runs when it has gone. Empty, and `closed` never runs, while neither board has its pack open.
Ref<MergeMiniPackView> PopMergeMiniPackView(Action<> closed);

}  // namespace Game
