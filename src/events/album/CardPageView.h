#pragma once

#include "app/views/BaseView.h"
#include "events/album/CardHelper.h"
#include "framework/widgets/input/ZDTouchHandler.h"

namespace Game {

/// Drags the three pages of the group viewer with a finger and moves them on by a swipe, a long enough drag or an
/// arrow, turning their roles so that the page that leaves on one side comes back on the other.
class SwipeDetector final : public ZDTouchHandler {
public:
    /// A page took a side, and must move its group on by the offset.
    Action<Ref<GameObject>, int> OnCardStyleChanged;
    Action<Ref<GameObject>> OnCardLeaveMiddle;
    Action<Ref<GameObject>> OnMoveToMiddle;

    void Init();
    void Reset();
    void HandleSwipeLeft();
    void HandleSwipeRight();
    void RunMoveLeft(float moveTime);
    void RunMoveRight(float moveTime);
    void RunMoveLeftNext();
    void RunMoveRightNext();
    void StopTouch();
    bool CheckSwipe();
    void UpdateCardPosition(Vec2 delta) const;

    bool IsMoving() const { return _isLeftMoving || _isRightMoving || _isWaitMoveLeft || _isWaitMoveRight; }
    bool IsInited() const { return _isInited; }
    Vec2 Card1StartPosition() const { return _card1StartPosition; }
    Vec2 Card2StartPosition() const { return _card2StartPosition; }
    Vec2 Card3StartPosition() const { return _card3StartPosition; }
    Ref<GameObject> MiddleCard() const { return _cardTF2; }

    void Expose(Fields& fields) override;

protected:
    bool OnTouchBegan(const ZDTouchPtr& touch) override;
    void OnTouchMoved(const ZDTouchPtr& touch) override;
    void OnTouchEnded(const ZDTouchPtr& touch) override;
    void onTouchCancelled(const ZDTouchPtr& touch) override;

private:
    void Start() override { SwallowTouch = false; }
    void Update() override;
    Vec2 Where(const ZDTouchPtr& touch) const;
    void Place(const Ref<GameObject>& card, Vec2 place) const;
    void StopTweens() const;
    Tween SlideTo(const Ref<GameObject>& card, Vec2 place, float seconds) const;

    float _minSwipeDistance = 0.5f;
    float _maxSwipeTime = 0.5f;
    bool _isDisableUpDownSwipe = false;
    float _vailSwipeDistance = 5.4f;
    float _defaultMoveTime = 0.5f;
    Vec2 _fingerDownPosition{};
    Vec2 _fingerUpPosition{};
    double _swipeStartTime = 0;
    double _startMoveTime = 0;
    bool _isInited = false;
    bool _isLeftMoving = false;
    bool _isRightMoving = false;
    bool _isWaitMoveLeft = false;
    bool _isWaitMoveRight = false;
    Ref<GameObject> _cardTF1;
    Ref<GameObject> _cardTF2;
    Ref<GameObject> _cardTF3;
    Vec2 _card1StartPosition{};
    Vec2 _card2StartPosition{};
    Vec2 _card3StartPosition{};
};

/// The album's groups one at a time, large, in a ring that the player leafs through.
class CardPageView final : public BaseView {
public:
    void SetCardStyle(Game::CardType cardType, int index);
    void UpdatePointImage() const;
    void OnButtonLeft() const;
    void OnButtonRight() const;
    void OnCloseClicked() override;
    void HideLeftAndRightCard() const;
    void ShowAllCard() const;
    int CardIndex() const { return _cardIndex; }

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnShowCompleted() override;

private:
    void Init();
    void InitCardLit() const;
    void InitViewImage();
    void OnCardStyleChanged(const Ref<GameObject>& page, int offset) const;
    void OnCardLeaveMiddle(const Ref<GameObject>& page) const;
    void OnMoveToMiddle(const Ref<GameObject>& page);

    Game::CardType _cardType = Game::CardType::Asia;
    int _cardIndex = 0;
    Ref<SwipeDetector> _swipeDetector;
    Ref<Image> _rightImage;
    Ref<Image> _leftImage;
    std::vector<Ref<Image>> _pointImages;
};

}  // namespace Game
