/*
 * Shows the album's groups through three pages that are used over and over. `SwipeDetector`
 * follows the finger, decides when to turn and rotates the roles of left, middle and right page
 * among the three nodes, while `CardPageView` owns the group number, the dots and the new marks.
 * The two meet in three callbacks, bound in `StartInit`: one when a page starts towards the
 * middle, two when the turn is done. The detector takes no touches until `Init` has measured the
 * resting places, which happens once the view has finished showing.
 */
#include "events/album/CardPageView.h"

#include "app/data/DataConstant.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "events/album/CardArt.h"
#include "events/album/CardStyleView.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {
namespace {

// Left, middle and right as laid out at first. After a turn the roles have moved on, so a path no
// longer tells where its page stands.
constexpr const char* kPages[] = {"Container/CardStyleView1", "Container/CardStyleView2", "Container/CardStyleView3"};
constexpr float kSnapBackSeconds = 0.5f;

Vec2 Flat(Vec3 position) {
    return {position.x, position.y};
}

}  // namespace

// The carousel.

void SwipeDetector::Expose(Fields& fields) {
    // The strings are the names the values are exposed under, so renaming a member leaves them as
    // they are.
    ZDTouchHandler::Expose(fields);
    fields("minSwipeDistance", _minSwipeDistance);
    fields("maxSwipeTime", _maxSwipeTime);
    fields("disableUpDownSwipe", _isDisableUpDownSwipe);
    fields("vailSwipeDistance", _vailSwipeDistance);
    fields("defaultMoveTime", _defaultMoveTime);
}

// Works only once. The places measured here are the reference for every later drag and slide, so
// the pages must be at rest when it is called.
void SwipeDetector::Init() {
    if (std::exchange(_isInited, true)) {
        return;
    }
    Reset();
    _card1StartPosition = Flat(_cardTF1->LocalPosition());
    _card2StartPosition = Flat(_cardTF2->LocalPosition());
    _card3StartPosition = Flat(_cardTF3->LocalPosition());
    Log::Info("StartInit: ({}, {}) ({}, {}) ({}, {})", _card1StartPosition.x, _card1StartPosition.y,
              _card2StartPosition.x, _card2StartPosition.y, _card3StartPosition.x, _card3StartPosition.y);
}

// Gives the three roles back to the nodes as named but moves nothing; the caller has to put the
// pages in place.
void SwipeDetector::Reset() {
    _cardTF1 = Child(kPages[0]);
    _cardTF2 = Child(kPages[1]);
    _cardTF3 = Child(kPages[2]);
}

void SwipeDetector::Update() {
    if (_isInited) {
        UpdateInput();
    }
}

// A finger's travel is taken in the pages' own units, so that they follow it one to one.
Vec2 SwipeDetector::Where(const ZDTouchPtr& touch) const {
    const Ref<GameObject> container = _cardTF2 ? _cardTF2->Parent() : nullptr;
    return Flat(container ? container->ToLocal(touch->Location()) : touch->Location());
}

bool SwipeDetector::OnTouchBegan(const ZDTouchPtr& touch) {
    // Both ends start equal, so a touch that never moves has no travel and cannot pass for a
    // swipe.
    _fingerDownPosition = _fingerUpPosition = Where(touch);
    _swipeStartTime = Time::Now();
    return true;
}

void SwipeDetector::OnTouchMoved(const ZDTouchPtr& touch) {
    // During a turn the slide sets the positions; following the finger as well would pull the
    // pages off their course.
    if (_isLeftMoving || _isRightMoving) {
        return;
    }
    _fingerUpPosition = Where(touch);
    UpdateCardPosition(_fingerUpPosition - _fingerDownPosition);
}

// A quick swipe is tried first. It also counts during a turn, where it may queue the next one; a
// slow drag is judged by distance, and only when nothing is moving.
void SwipeDetector::OnTouchEnded(const ZDTouchPtr& touch) {
    _fingerUpPosition = Where(touch);
    if (!CheckSwipe() && !IsMoving()) {
        StopTouch();
    }
}

// No quick swipe is looked for here, but a page already dragged far enough still turns.
void SwipeDetector::onTouchCancelled(const ZDTouchPtr&) {
    if (!IsMoving()) {
        StopTouch();
    }
}

// The travel must be long enough and quick enough and, when upright swipes are disabled, not more
// vertical than horizontal. The direction then depends on the sign of x alone.
bool SwipeDetector::CheckSwipe() {
    const Vec2 travel = _fingerUpPosition - _fingerDownPosition;
    const bool isFar = glm::length(travel) >= _minSwipeDistance;
    const bool isQuick = Time::Now() - _swipeStartTime <= _maxSwipeTime;
    const bool isUpright = _isDisableUpDownSwipe && std::abs(travel.y) > std::abs(travel.x);
    if (!isFar || !isQuick || isUpright) {
        return false;
    }
    travel.x > 0 ? HandleSwipeRight() : HandleSwipeLeft();
    return true;
}

// Settles a drag by how far the middle page stands from its place: at `_vailSwipeDistance` or more
// the turn is completed, below it all three pages slide back.
void SwipeDetector::StopTouch() {
    if (!_cardTF2) {
        return;
    }
    const float dx = _cardTF2->LocalPosition().x - _card2StartPosition.x;
    if (std::abs(dx) >= _vailSwipeDistance) {
        dx > 0 ? HandleSwipeRight() : HandleSwipeLeft();
        return;
    }
    StopTweens();
    SlideTo(_cardTF1, _card1StartPosition, kSnapBackSeconds);
    SlideTo(_cardTF2, _card2StartPosition, kSnapBackSeconds);
    SlideTo(_cardTF3, _card3StartPosition, kSnapBackSeconds);
    _isLeftMoving = _isRightMoving = _isWaitMoveLeft = _isWaitMoveRight = false;
}

// Counts from the resting places and not from the current positions, so repeated moves do not add
// up. The height stays fixed.
void SwipeDetector::UpdateCardPosition(Vec2 delta) const {
    for (const auto& [card, start] :
         {std::pair{_cardTF1, _card1StartPosition}, {_cardTF2, _card2StartPosition}, {_cardTF3, _card3StartPosition}}) {
        card->SetLocalPosition(Vec3(start.x + delta.x, start.y, 0));
    }
}

// Starts a turn at once when the pages rest. During a turn the same way it may queue one more, and
// during one the other way it does nothing.
void SwipeDetector::HandleSwipeLeft() {
    if (_isRightMoving) {
        return;
    }
    if (!_isLeftMoving) {
        _isLeftMoving = true;
        _startMoveTime = Time::RealNow();
        Place(_cardTF1, _card3StartPosition);
        RunMoveLeft(_defaultMoveTime);
    } else if (!_isWaitMoveLeft) {
        RunMoveLeftNext();
    }
}

void SwipeDetector::HandleSwipeRight() {
    if (_isLeftMoving) {
        return;
    }
    if (!_isRightMoving) {
        _isRightMoving = true;
        _startMoveTime = Time::RealNow();
        RunMoveRight(_defaultMoveTime);
    } else if (!_isWaitMoveRight) {
        RunMoveRightNext();
    }
}

// Only a request in the second half of the slide is kept: with a move time of 0.4 seconds, one
// after 0.1 is dropped and one after 0.3 waits. At most one turn is waiting.
void SwipeDetector::RunMoveLeftNext() {
    if (Time::RealNow() - _startMoveTime > _defaultMoveTime * 0.5f) {
        _isWaitMoveLeft = true;
    }
}

void SwipeDetector::RunMoveRightNext() {
    if (Time::RealNow() - _startMoveTime > _defaultMoveTime * 0.5f) {
        _isWaitMoveRight = true;
    }
}

// With groups 4, 5 and 6 on the pages, 6 slides to the middle and 5 to the left. The page of 4 is
// moved over to the right beforehand and shows 4 + 3 = 7 once the slide is done.
void SwipeDetector::RunMoveLeft(float moveTime) {
    StopTweens();
    Place(_cardTF1, _card3StartPosition);
    // Told at the start of the slide, so the dots and the group number change along with the
    // movement and not after it.
    OnMoveToMiddle(_cardTF3);
    SlideTo(_cardTF2, _card1StartPosition, moveTime);
    SlideTo(_cardTF3, _card2StartPosition, moveTime).OnComplete(Bind(this, [this] {
        _isLeftMoving = false;
        // The roles move on before the callbacks run, so `_cardTF3` is already the page that came
        // round and `_cardTF1` the one that left the middle.
        const Ref<GameObject> formerLeft = _cardTF1;
        _cardTF1 = _cardTF2;
        _cardTF2 = _cardTF3;
        _cardTF3 = formerLeft;
        OnCardStyleChanged(_cardTF3, 3);
        OnCardLeaveMiddle(_cardTF1);
        // The request is cleared before the next turn starts, or it would turn the pages forever.
        // This path does not go through `HandleSwipeLeft`, so the flag and the start time are set
        // here.
        if (std::exchange(_isWaitMoveLeft, false)) {
            _isLeftMoving = true;
            _startMoveTime = Time::RealNow();
            RunMoveLeft(_defaultMoveTime);
        }
    }));
}

// The mirror of `RunMoveLeft`: from groups 4, 5 and 6, group 4 comes to the middle and the page of
// 6 goes round to the left to show 6 - 3 = 3.
void SwipeDetector::RunMoveRight(float moveTime) {
    StopTweens();
    Place(_cardTF3, _card1StartPosition);
    OnMoveToMiddle(_cardTF1);
    SlideTo(_cardTF1, _card2StartPosition, moveTime);
    SlideTo(_cardTF2, _card3StartPosition, moveTime).OnComplete(Bind(this, [this] {
        _isRightMoving = false;
        const Ref<GameObject> formerRight = _cardTF3;
        _cardTF3 = _cardTF2;
        _cardTF2 = _cardTF1;
        _cardTF1 = formerRight;
        OnCardStyleChanged(_cardTF1, -3);
        OnCardLeaveMiddle(_cardTF3);
        if (std::exchange(_isWaitMoveRight, false)) {
            _isRightMoving = true;
            _startMoveTime = Time::RealNow();
            RunMoveRight(_defaultMoveTime);
        }
    }));
}

void SwipeDetector::Place(const Ref<GameObject>& card, Vec2 place) const {
    card->SetLocalPosition(Vec3(place, 0));
}

void SwipeDetector::StopTweens() const {
    for (const Ref<GameObject>& card : {_cardTF1, _cardTF2, _cardTF3}) {
        Tween::KillOf(card);
    }
}

// Only x moves, so a page keeps the height it had; the three resting places should therefore share
// one.
Tween SwipeDetector::SlideTo(const Ref<GameObject>& card, Vec2 place, float seconds) const {
    return Tween::LocalMoveX(card, place.x, seconds).Ease(Ease::Linear);
}

// The viewer.

void CardPageView::StartInit() {
    BaseView::StartInit();
    Init();
    BindButton("Container/Left", Bind(this, &CardPageView::OnButtonLeft));
    BindButton("Container/Right", Bind(this, &CardPageView::OnButtonRight));
    _swipeDetector = Find<SwipeDetector>(".");
    if (_swipeDetector) {
        // The detector calls these three without testing them, so they have to be set before the
        // first turn.
        _swipeDetector->OnCardStyleChanged = Bind(this, &CardPageView::OnCardStyleChanged);
        _swipeDetector->OnCardLeaveMiddle = Bind(this, &CardPageView::OnCardLeaveMiddle);
        _swipeDetector->OnMoveToMiddle = Bind(this, &CardPageView::OnMoveToMiddle);
    }
    // Any of the three pages can be in the middle, so each needs its close button bound.
    for (const char* page : kPages) {
        BindButton(std::string(page) + "/Close", Bind(this, &CardPageView::OnCloseClicked));
    }
    _popupStyle = PopupStyle::Bounce;
}

void CardPageView::Init() {
    const Ref<GameObject> container = Find("Container");
    if (!container) {
        return;
    }
    _leftImage = container->Find<Image>("Left/Image");
    _rightImage = container->Find<Image>("Right/Image");
    // `InitViewImage` calls this again for every new group, so the dots must not pile up.
    _pointImages.clear();
    for (int group = 1; group <= CardHelper::CardGroupNum; ++group) {
        // A missing dot is skipped and the later ones move up, so position and group agree only
        // when all dots exist.
        if (const Ref<Image> point = container->Find<Image>(fmt::format("BottomPoint/Point{}", group))) {
            _pointImages.push_back(point);
        }
    }
}

void CardPageView::OnEnable() {
    BaseView::OnEnable();
    WebpAtlasManager::Instance().InitAtlas(CardArt::kPageAtlas);
    // Brings back the side pages that the last close switched off.
    ShowAllCard();
}

void CardPageView::OnDisable() {
    BaseView::OnDisable();
    WebpAtlasManager::Instance().ReleaseAtlasRef(CardArt::kPageAtlas, true);
}

// The resting places are taken only now, when the opening animation no longer moves anything, and
// only the first time the view is shown.
void CardPageView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    if (_swipeDetector && !_swipeDetector->IsInited()) {
        _swipeDetector->Init();
    }
}

void CardPageView::SetCardStyle(Game::CardType cardType, int index) {
    _cardType = cardType;
    _cardIndex = index;
    InitCardLit();
    InitViewImage();
}

// Fills the pages around the chosen group. Before the detector is ready they still stand where
// they were laid out; afterwards earlier turns may have moved them, so roles and positions are
// restored as well.
void CardPageView::InitCardLit() const {
    if (!_swipeDetector) {
        return;
    }
    const bool isPlaced = _swipeDetector->IsInited();
    if (isPlaced) {
        _swipeDetector->Reset();
    }
    const Vec2 places[] = {_swipeDetector->Card1StartPosition(), _swipeDetector->Card2StartPosition(),
                           _swipeDetector->Card3StartPosition()};
    for (int page = 0; page < 3; ++page) {
        const Ref<CardStyleView> view = Find<CardStyleView>(kPages[page]);
        if (!view) {
            continue;
        }
        // Group 5 gives the pages 4, 5 and 6. Group 1 asks for 0 on the left, so the page itself
        // has to cope with numbers beyond either end.
        view->SetCardStyle(_cardType, _cardIndex + page - 1);
        if (isPlaced) {
            view->Node().SetLocalPosition(Vec3(places[page], 0));
        }
        // Only the middle page counts as looked at, so only its new marks are dealt with and only
        // its group is announced.
        if (page == 1) {
            view->JudgeRemoveCardItemNew();
            ZDEventCenter::Instance().PostEvent(DataConstant::CardPackGroupItemHideNew, std::any(_cardIndex), 0);
        }
    }
}

void CardPageView::InitViewImage() {
    Init();
    if (_leftImage && _rightImage) {
        for (const Ref<Image>& arrow : {_leftImage, _rightImage}) {
            arrow->SetSprite(CardArt::PageSprite("CardPageAtlas-cardcommon_bg_010"));
        }
    }
    UpdatePointImage();
}

void CardPageView::UpdatePointImage() const {
    if (_pointImages.empty()) {
        return;
    }
    // All dots go back to the plain picture first, so the one lit before needs no remembering.
    // Group 3 then lights position 2.
    for (const Ref<Image>& point : _pointImages) {
        point->SetSprite(CardArt::PageSprite("CardPageAtlas-cardcommon_bg_011"));
    }
    if (_cardIndex >= 1 && _cardIndex <= static_cast<int>(_pointImages.size())) {
        _pointImages[_cardIndex - 1]->SetSprite(CardArt::PageSprite("CardPageAtlas-cardcommon_bg_012"));
    }
}

void CardPageView::OnButtonLeft() const {
    if (_swipeDetector) {
        _swipeDetector->HandleSwipeLeft();
    }
}

void CardPageView::OnButtonRight() const {
    if (_swipeDetector) {
        _swipeDetector->HandleSwipeRight();
    }
}

void CardPageView::OnCardStyleChanged(const Ref<GameObject>& page, int offset) const {
    page->Get<CardStyleView>()->ChangeCardStyle(offset);
}

void CardPageView::OnCardLeaveMiddle(const Ref<GameObject>& page) const {
    page->Get<CardStyleView>()->OnCardLeaveMiddle();
}

// Asks the page for its group instead of counting up or down, so the number follows what the page
// shows. That holds in a queued turn too, since a page gets its new group at the end of the turn
// before.
void CardPageView::OnMoveToMiddle(const Ref<GameObject>& page) {
    const Ref<CardStyleView> view = page->Get<CardStyleView>();
    _cardIndex = view->GroupId();
    UpdatePointImage();
    view->JudgeRemoveCardItemNew();
    ZDEventCenter::Instance().PostEvent(DataConstant::CardPackGroupItemHideNew, std::any(_cardIndex), 0);
}

// Refused while a slide runs, when two pages are partly in view and the roles have not moved on
// yet.
void CardPageView::OnCloseClicked() {
    if ((_swipeDetector && _swipeDetector->IsMoving()) || IsAnimating()) {
        return;
    }
    HideLeftAndRightCard();
    BaseView::OnCloseClicked();
}

// Picks the pages by the group they show and not by their path, because after a turn any of the
// three nodes may be the middle one.
void CardPageView::HideLeftAndRightCard() const {
    for (const char* path : {kPages[1], kPages[0], kPages[2]}) {
        if (const Ref<CardStyleView> view = Find<CardStyleView>(path); view && view->GroupId() != _cardIndex) {
            view->Node().SetActive(false);
        }
    }
}

void CardPageView::ShowAllCard() const {
    for (const char* path : {kPages[1], kPages[0], kPages[2]}) {
        if (const Ref<GameObject> page = Find(path)) {
            page->SetActive(true);
        }
    }
}

}  // namespace Game
