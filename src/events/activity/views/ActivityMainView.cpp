/*
 * Runs the popup in which an activity board is played, for both the Sailing and the Mushroom
 * theme; the theme object supplies the paths, popups and guide ids, and the theme's record
 * supplies the progress. StartInit finds the widgets and joins the board page to the view through
 * events, and ReinvokeInOnEnable then refreshes what the record may have changed. Board events
 * come back here to show or hide map pieces and to fly a new piece to the main chain's strip. A
 * waiting find goes the other way: a tap claims it from the record and sends it to an empty slot.
 * Popups opened from here stop the board's hints and bring them back on dismissal, while timed
 * steps are tweens that OnDisable kills.
 */
#include "events/activity/views/ActivityMainView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "app/widgets/RedPoint.h"
#include "assets/MaterialManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/shop/SellingView.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/board/ActivityBoardSlotPage.h"
#include "events/activity/views/MergeMiniPackView.h"
#include "events/activity/views/SailingMap.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/screen/HomeView.h"
#include "merge/board/BoardFeedback.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/view/ChessWebpImage.h"
#include "merge/view/FingerTip.h"

namespace Game {
namespace {

// The class declares _mainChessIcons with this same length, and StartInit writes up to index
// kChainPictures - 1, so the two must change together.
constexpr int kChainPictures = 12;
// Width of the progress bar when the chain is complete; SetProgress scales it by a share from 0 to
// 1.
constexpr float kFullBar = 1914;
// Shared by the strip's scroll and the bar's fill, so that both end at the same moment.
constexpr float kStepSeconds = 0.3f;
// With six columns this makes eight rows, and cell ids run from 0 to 47. An id is also the index
// into _mapItems and, for Sailing, into _sailingMapFrameItems.
constexpr int kCells = 48;
constexpr int kCols = 6;

}  // namespace

// Turns a level into the strip's normalized horizontal position. Levels below 4 stay at the left
// end and levels above 9 at the right end; between them each level adds 170/1028. Level 4 gives
// 75/1028, about 0.07, and level 9 gives 925/1028, about 0.90, so the result stays within 0 and 1.
float ActivityMainView::GetScrollPos(int level) {
    constexpr int kFirstScrolled = 4;
    constexpr int kLastScrolled = 9;
    const float x = level < kFirstScrolled  ? 0.f
                    : level > kLastScrolled ? 1.f
                                            : static_cast<float>(level * 170 - 605) / 1028.f;
    Log::Info("currentLevel:{} posX:{}", level, x);
    return x;
}

int ActivityMainView::MaxLevel() const {
    return ActivityMergeData().Table().GetMaxLevel(ActivityMergeData().GetMainChessType());
}

// ---- Set-up

void ActivityMainView::StartInit() {
    BaseView::StartInit();
    // The map is built before the page is initialised, because SetMapItemShown ignores any id
    // beyond the pieces listed so far. Frames are not refreshed yet; that is left to an InitMap
    // call with true.
    InitMap(false);
    _scrollRect = Child<ScrollRect>("Container/TopLayer/MainChessScroll");
    // Only a starting position: InitMainChessProgress, called further down, moves the strip to the
    // level reached.
    _scrollRect->SetNormalizedPosition({0.2f, 0});
    _mainChessItemRoot = Child("Container/TopLayer/MainChessScroll/Viewport/Content/MainChessProgress");
    _progressHandle = _mainChessItemRoot->Child("Progress/Handle");
    // The children are named from 1 while the array counts from 0, so the picture of level 5 sits
    // at index 4.
    for (int level = 1; level <= kChainPictures; ++level) {
        _mainChessIcons[level - 1] = _mainChessItemRoot->Child<ChessWebpImage>(fmt::format("Progress/{}", level));
    }

    _dragParent = Child(_paths.DragRoot);
    _rewardTarget = Child("Container/RewardTarget/Root");
    _activityBoardSlotPage = Child<ActivityBoardSlotPage>("Container/BoardRoot/BoardSlotPage");
    ActivityBoardSlotPage& page = *_activityBoardSlotPage;
    // The handlers are attached before Init, so that whatever the page raises while it sets itself
    // up already reaches the map and the strip.
    page.OnShowMapItem += Bind(this, &ActivityMainView::ShowMapItem);
    page.OnHideMapItem += Bind(this, &ActivityMainView::HideMapItem);
    page.OnShowHideMapItemEff += Bind(this, &ActivityMainView::ShowHideMapItemEff);
    page.OnFlyToMainChessProgress += Bind(this, &ActivityMainView::FlyToMainChessProgress);
    page.Init(ActivityMergeData(), Child("Container/BoardRoot/ChessLayer"), _dragParent, Child(_paths.TopLayer),
              Child("Container/BoardRoot/DownEffectLayer"), Child(_paths.TopEffectLayer), _rewardTarget);

    _rewardChessTF = Child(_paths.RewardChess);
    _openBtn = Child(_paths.OpenButton);
    _rewardChessIcon = _rewardChessTF->Child<ChessWebpImage>("ChessIcon/Icon");
    _redPoint = _rewardChessTF->Child<RedPoint>("RedPoint");
    const Ref<GameObject> clock = Child(_paths.Clock);
    _timeTxtTF = clock->Child("Text");
    _timeText = _timeTxtTF->Get<Text>();
    _finishedTF = clock->Child("FinishedTxt");
    _clockController = clock->Get<ClockController>();
    if (_clockController) {
        // One handler serves both the reload and the second tick. The direct call below fills the
        // text at once instead of leaving it until the first tick.
        _clockController->OnReload = _clockController->OnSecTickCallback = Bind(this, &ActivityMainView::UpdataTimeTxt);
    }
    UpdataTimeTxt();
    InitMainChessProgress();

    BindButton(_paths.Close, Bind(this, &ActivityMainView::OnCloseClicked));
    BindButton(_paths.Help, Bind(this, &ActivityMainView::OnClickHelp));
    BindButton(fmt::format("{}/ChessIcon", _paths.RewardChess), Bind(this, &ActivityMainView::GetChessReward));
    BindButton(_paths.OpenButton, Bind(this, &ActivityMainView::OpenMergeGame));
    BindButton(_paths.Gallery, Bind(this, &ActivityMainView::OnClickGallery));
    BindButton("Container/ButtonRoot/PackButton", Bind(this, &ActivityMainView::OnClickPack));
    JudgeShowPack();
    if (_theme.IsSailing) {
        JudgeShowGallery();
    }
    Log::Info("{}", _theme.IsSailing ? "MergeSailingView Init" : "MushroomView Init");

    // These listeners last until OnDestroy, not just while the view is enabled, so their handlers
    // can run on a view that is not on show.
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(DataConstant::MergeEvent_ActivityMergeShowCliamRewardTip,
                       Bind(this, &ActivityMainView::ShowClickRewardChessTip));
    events.AddListener(DataConstant::MergeEvent_ActivityMergeHideCliamRewardTip,
                       Bind(this, &ActivityMainView::HidenClickRewardChessTip));
    events.AddListener(DataConstant::MergeEvent_ActivityMergeSplashGalleryRedPoint,
                       Bind(this, &ActivityMainView::SplashGalleryRedPoint));
    events.AddListener(DataConstant::MergeEvent_ActivityMergeSplashRewardChessList,
                       Bind(this, &ActivityMainView::SplashRewardList));
    events.AddListener(DataConstant::MergeMiniPackFinish, Bind(this, &ActivityMainView::JudgeShowPack));
    events.AddListener(DataConstant::MergeMiniPackSplashPackRedPoint,
                       Bind(this, &ActivityMainView::SplashPackRedPoint));
}

void ActivityMainView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    // InitMap returns at once while the pieces are still listed. After OnDisable has cleared them,
    // this call builds the lists again and, for Sailing, also sets each frame from the record.
    InitMap(_theme.IsSailing);
    // Uses the widgets that StartInit found, without checking them, so set-up must have run first.
    InitRewardList();
    OnScreenSizeChanged();
    if (_activityBoardSlotPage) {
        _activityBoardSlotPage->ResumePrompt();
        _activityBoardSlotPage->StartShowTip();
        if (!_theme.IsSailing) {
            _activityBoardSlotPage->CheckBoardDead();
        }
    }
    SplashGalleryRedPoint();
}

void ActivityMainView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    // The guide comes before the pack popup, so a guide that is still due has its layer started by
    // the time the pack is considered.
    CheckGuide(_theme.InAlertGuide);
    Input::SetMultiTouchEnabled(false);
    CheckAndPopSailingPackView();
}

void ActivityMainView::OnDismissCompleted() {
    BaseView::OnDismissCompleted();
    // Multi-touch, turned off in OnShowCompleted, comes back only for this home page in the Room
    // scene; anywhere else it is left as it is.
    if (DataManager::CurrentUser().HomePageIndex == 3 && AppLifeCycle::Instance().CurScene == SceneType::Room) {
        Input::SetMultiTouchEnabled(true);
    }
}

void ActivityMainView::OnDisable() {
    BaseView::OnDisable();
    WebpAtlasManager::Instance().ReleaseAtlasRef(std::string(SailingMapItem::kAtlas), true);
    // InitMap takes a non-empty list as already built, so clearing both lists is what makes the
    // next enable look the pieces up again. The frames must go together with the pieces, or the
    // rebuild would append a second set behind the old ones.
    _mapItems.clear();
    _sailingMapFrameItems.clear();
    // Both delayed steps act on this view, one showing the open button and one opening the help,
    // so neither may fire after it has been disabled.
    _delayHideRewardListCoroutine.Kill();
    _delayShowHelpView.Kill();
    HidenClickRewardChessTip();
}

void ActivityMainView::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    BaseView::OnDestroy();
}

void ActivityMainView::OnScreenSizeChanged() {
    const Vec2 screen = Vec2(Screen::Width(), Screen::Height());
    float margin = 100;
    if (AppLifeCycle::Instance().CurScene == SceneType::Room) {
        // On wider screens in the Room scene the view is shrunk to 8/9, and the margin grows to
        // 100 / 0.8888889 = 112.5, so that it still measures 100 after scaling. A 1080 by 1920
        // screen has a ratio of 0.5625 and takes this branch; 1080 by 2400 has 0.45 and does not.
        if (screen.x / screen.y > 0.5f) {
            Node().SetLocalScale(0.8888889f);
            margin = 112.5f;
        }
    } else {
        Node().SetLocalScale(1.f);
    }
    if (const Ref<GameObject> target = Find("Container/RewardTarget")) {
        const int halfWidth = static_cast<int>(screen.x) / 2;
        const int halfHeight = static_cast<int>(screen.y) / 2;
        const Vec3 at = target->LocalPosition();
        // The target sits past half the width to the left and below half the height at the top,
        // keeping its depth. For 1080 by 1920 with the 112.5 margin that is x = -652.5 and y =
        // 847.5.
        target->SetLocalPosition({-(margin + halfWidth), halfHeight - margin, at.z});
    }
}

void ActivityMainView::UpdataTimeTxt() const {
    const int64_t remaining = ActivityMergeData().GetShownLeft();
    // Zero still counts as running; only a negative remainder switches to the finished label.
    // Nothing here switches back, so the countdown stays hidden once the end has been seen.
    if (remaining < 0) {
        _timeTxtTF->SetActive(false);
        _finishedTF->SetActive(true);
        if (_clockController) {
            _clockController->ResetClock();
        }
    }
    _timeText->SetText(TimeUtil::SecStringFormat_Activity(remaining));
}

// ---- The main chain

// A flight may land while the view is going.
void ActivityMainView::SetGrey(int index, bool grey) const {
    if (const Ref<Image> image = _mainChessIcons[index] ? _mainChessIcons[index]->Node().Get<Image>() : nullptr) {
        image->SetMaterial(grey ? MaterialManager::ColorMask() : nullptr);
    }
}

// The fill grows from the left to its share of the bar's full width.
void ActivityMainView::SetProgress(float fraction) const {
    if (_progressHandle) {
        _progressHandle->Get<RectTransform>()->SetWidth(std::clamp(fraction, 0.f, 1.f) * kFullBar);
    }
}

// Sets the strip, the pictures and the bar straight from the record, without animation. Later
// gains are animated by FlyToMainChessProgress.
void ActivityMainView::InitMainChessProgress() {
    const ActivityChessConf& table = ActivityMergeData().Table();
    const int level = ActivityMergeData().GetMainChessLevel();
    _scrollRect->SetNormalizedPosition({GetScrollPos(level), 0});
    const auto& rows = table.GetChessListByType(_theme.MainChessType);
    // Bounded by both the table and the pictures, so a chain longer or shorter than twelve stays
    // in range.
    for (size_t index = 0; index < rows.size() && index < _mainChessIcons.size(); ++index) {
        _mainChessIcons[index]->SetChessId(rows[index]->ChessId);
        // A picture is grey while its level is above the one reached: at level 5, levels 1 to 5
        // are in colour and 6 onwards are grey.
        SetGrey(static_cast<int>(index), level < rows[index]->Level);
    }
    // The bar measures the steps between levels, so level 1 is empty and the top level is full.
    // With twelve levels, level 4 gives 3/11 of 1914, about 522. The inner maximum avoids dividing
    // by zero for a chain of one level, and the outer one keeps level 0 from going negative.
    SetProgress(static_cast<float>(std::max(0, level - 1)) / static_cast<float>(std::max(1, MaxLevel() - 1)));
}

// Animates the single step into the given level, starting from the previous level's share and not
// from the bar's present width. With twelve levels, level 4 runs from 2/11 to 3/11, about 348 to
// 522. Level 1 has no step before it, so it is skipped.
void ActivityMainView::UpdateProgress(int level, float duration) {
    if (level <= 1) {
        return;
    }
    const float steps = static_cast<float>(std::max(1, MaxLevel() - 1));
    const Ref<ActivityMainView> self = this;
    Tween::Sequence(this).Append(Tween::Value(this, (level - 2) / steps, (level - 1) / steps, duration,
                                              [self](float value) { self->SetProgress(value); }));
}

// Starts from wherever the strip is now, so a scroll begun part-way does not jump back first.
void ActivityMainView::SmoothScrollTo(float targetPosition, float duration) {
    const Ref<ScrollRect> strip = _scrollRect;
    Tween::Value(this, strip->HorizontalNormalizedPosition(), targetPosition, duration, [strip](float x) {
        strip->SetNormalizedPosition({x, 0});
    }).Ease(Ease::Linear);
}

// Called when the board has a main chain piece to show on the strip. The scroll and the fill start
// together with the flight, while the colours change only on landing.
void ActivityMainView::FlyToMainChessProgress(int slotId, int chessId) {
    const int level = ActivityMergeData().Table().GetChessLevel(chessId);
    if (level > 1) {
        SmoothScrollTo(GetScrollPos(level), kStepSeconds);
        UpdateProgress(level, kStepSeconds);
    }
    // Guards the array index below. A level above the twelve pictures has already scrolled the
    // strip and filled the bar, but has no picture to fly to.
    if (level < 1 || level > kChainPictures) {
        return;
    }
    const Ref<ChessWebpImage> target = _mainChessIcons[level - 1];
    RewardsEffect& flights = RewardsEffect::Instance();
    flights.SetRoot(EffectMgr::GetTopTransform());
    const Vec3 start = flights.GetRewardPanelLocalPos(Vec3(_activityBoardSlotPage->ReturnSlotPos(slotId), 0));
    flights.ActivityChessRewardFlyToMergeGame(
        Vec2(start), &target->Node(), chessId, Bind(this, [this, level, target] {
            // The level is read on landing, not at take-off, so one landing also colours pictures
            // reached during the flight. The limit of twelve keeps the index inside the array.
            const int reached = ActivityMergeData().GetMainChessLevel();
            for (int each = 1; each <= std::min(reached, kChainPictures); ++each) {
                SetGrey(each - 1, false);
            }
            if (const Ref<Animation> animation = target->Node().Get<Animation>()) {
                animation->Play("Ani_Sailingview_GetRewards");
            }
            RewardsEffect::Instance().CreateSailingSparks(&target->Node());
            // Reaching the end of the chain opens the gallery by the same route as its button, so
            // GalleryIgnored can still hold it back.
            if (level == MaxLevel()) {
                OnClickGallery();
            }
        }));
}

// ---- The item that waits for the board

void ActivityMainView::InitRewardList() {
    const int id = ActivityMergeData().GetChessRewardChessId();
    if (id == -1) {
        _rewardChessTF->SetActive(false);
        _openBtn->SetActive(!ActivityMergeData().IsExpired());
        return;
    }
    _rewardChessTF->SetActive(true);
    _openBtn->SetActive(false);
    _rewardChessIcon->SetChessId(id);
    const int waiting = ActivityMergeData().GetChessRewardsNum();
    // The number is shown only when more than one find waits: three show a 3, a single one shows
    // no badge.
    _redPoint->Node().SetActive(waiting > 1);
    if (waiting > 1) {
        _redPoint->SetNum(waiting);
    }
    _isGetReward = false;
}

// Refreshes the item after the queue has changed. A further find replaces the one on show at once,
// while an empty queue hides the item first and brings the open button in later.
void ActivityMainView::SplashRewardList() {
    if (!_rewardChessTF) {
        return;
    }
    if (ActivityMergeData().GetChessRewardChessId() != -1) {
        // A pending open button must be dropped here, since a new find has taken its place.
        _delayHideRewardListCoroutine.Kill();
        InitRewardList();
        return;
    }
    _rewardChessTF->SetActive(false);
    constexpr float kOpenButtonDelay = 2;
    // Restarts the wait when calls follow each other, so that only one delayed step is ever
    // pending.
    _delayHideRewardListCoroutine.Kill();
    _delayHideRewardListCoroutine =
        Tween::Sequence(this).AppendInterval(kOpenButtonDelay).AppendCallback(Bind(this, [this] {
            // Asked again after the two seconds, because a new find may have arrived or the event
            // may have expired in the meantime.
            _openBtn->SetActive(!ActivityMergeData().IsExpired() && ActivityMergeData().GetChessRewardChessId() == -1);
        }));
}

void ActivityMainView::GetChessReward() {
    // Sets the flag and tests its old value in one step, so a call that arrives while a claim is
    // still in progress is dropped.
    if (std::exchange(_isGetReward, true)) {
        return;
    }
    // The find is on the board, or the board has said why not, before this returns, so the next tap is the player's
    // again. A tap that found nothing waiting held the flag for good, under an item still on show.
    if (PlaceFirstFind() && GuideMainData::Instance().HasMergeGuide(_theme.InAlertGuide)) {
        GuideMainData::Instance().GuideFinish(_theme.InAlertGuide);
    }
    _isGetReward = false;
}

bool ActivityMainView::PlaceFirstFind() {
    // The free slot is looked for before anything is claimed, so on a full board the find stays in
    // the queue and the player gets only the message and the sound.
    const int slot = _activityBoardSlotPage->ReturnEmptySlotId();
    if (slot == -1) {
        Log::Info("No Empty Slot!!!");
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        RewardsEffect::Instance().CreateFadeTxt(BoardFeedback::Text("Checkerboard.boradfull"));
        SoundManager::PlayEffect(SoundEffect::Merge_BoardFull);
        return false;
    }
    if (ActivityMergeData().GetChessRewardsNum() < 1) {
        // The queue went empty under a shown find: the item goes with it.
        SplashRewardList();
        return false;
    }
    // The id has to be read before the claim, which takes the find off the queue; afterwards the
    // record would answer with the next one, or -1.
    const int id = ActivityMergeData().GetChessRewardChessId();
    ActivityMergeData().ClaimChessReward();
    // The flight starts from the icon's position, so it is launched before SplashRewardList hides
    // the item or gives it the next picture.
    _activityBoardSlotPage->CreateItemFlyToBoard(_rewardChessIcon->Node().Position(), slot, id);
    SplashRewardList();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashTopActivityMerge);
    ZDEventCenter::Instance().PostEvent(DataConstant::ActivityMergeSplashButton);
    return true;
}

void ActivityMainView::ShowClickRewardChessTip() {
    // The finger is created once and then reused. As a child of the reward item it also disappears
    // whenever that item is hidden.
    if (!_figerTipGo) {
        _figerTipGo = Instantiate("Merge/Effects/Finger_Tip_merge_UI", _rewardChessTF);
        _figerTipGo->SetLocalPosition({105, -80, 0});
    }
    _figerTipGo->SetActive(true);
    _figerTipGo->Child<FingerTip>(".")->ChangeSortLayer("OverGameAlert");
}

void ActivityMainView::HidenClickRewardChessTip() const {
    if (_figerTipGo) {
        _figerTipGo->SetActive(false);
    }
}

// ---- The treasure map

void ActivityMainView::InitMap(bool isSplash) {
    if (!_mapItems.empty()) {
        return;
    }
    if (_theme.IsSailing) {
        WebpAtlasManager::Instance().CreateAtlas(std::string(SailingMapItem::kAtlas));
    }
    for (int id = 0; id < kCells; ++id) {
        const Ref<GameObject> piece = Child(fmt::format("Container/BoardRoot/TreasureMap/SailingMapItem{}", id));
        if (const Ref<SailingMapItem> map = piece->Get<SailingMapItem>()) {
            map->Init(id);
        }
        _mapItems.push_back(piece);
    }
    if (!_theme.IsSailing) {
        return;
    }
    for (int id = 0; id < kCells; ++id) {
        const Ref<SailingMapFrameItem> frame = Child<SailingMapFrameItem>(
            fmt::format("Container/BoardRoot/TreasureFrameMap/SailingMapFrameItem ({})", id));
        frame->Init(id);
        _sailingMapFrameItems.push_back(frame);
    }
    // Runs only after the loop above has listed all the frames, so none is refreshed while others
    // are still missing.
    for (int id = 0; id < kCells && isSplash; ++id) {
        RefreshFrame(id);
    }
}

void ActivityMainView::RefreshFrame(int mapId) const {
    if (mapId >= 0 && mapId < std::ssize(_sailingMapFrameItems)) {
        // A frame shows only over an occupied cell whose piece is still hidden. The empty test
        // comes first, so the cell's data is not read for an empty slot.
        _sailingMapFrameItems[mapId]->Node().SetActive(!ActivityMergeData().IsEmptySlotId(mapId) &&
                                                       ActivityMergeData().GetActivityChessData(mapId)->Status ==
                                                           ChessItemStatus::Hide);
        _sailingMapFrameItems[mapId]->SplashMapFrame();
    }
}

/// Shows or hides a map piece and its frame; false for a cell off the map, or a map without frames.
bool ActivityMainView::SetMapItemShown(int mapId, bool shown) {
    Log::Info("{}MapItem {}", shown ? "Show" : "Hide", mapId);
    if (mapId < 0 || mapId >= std::ssize(_mapItems)) {
        return false;
    }
    // The piece is switched even when the result is false for want of a frame. On the Mushroom
    // theme the frame list is empty, so its pieces still show and hide while the callers skip the
    // frame work.
    _mapItems[mapId]->SetActive(shown);
    if (mapId >= std::ssize(_sailingMapFrameItems)) {
        return false;
    }
    _sailingMapFrameItems[mapId]->Node().SetActive(shown);
    return true;
}

void ActivityMainView::ShowMapItem(int mapId) {
    if (SetMapItemShown(mapId, true)) {
        _sailingMapFrameItems[mapId]->SplashMapFrame();
    }
}

/// The frames around a piece that has gone redraw their edges.
void ActivityMainView::HideMapItem(int mapId) {
    if (!SetMapItemShown(mapId, false)) {
        return;
    }
    const int row = mapId / kCols;
    const int col = mapId % kCols;
    // Walks the three by three block around the cell. Id 8 is row 1, column 2, so it covers rows 0
    // to 2 and columns 1 to 3. Negative ids are skipped, and so is the cell itself, whose frame
    // has just been switched off.
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int around = SailingMapFrameItem::GetMapIdByRowCol(row + dr, col + dc);
            if (around >= 0 && !ActivityMergeData().IsEmptySlotId(around) &&
                _sailingMapFrameItems[around]->Node().IsActiveSelf()) {
                _sailingMapFrameItems[around]->SplashMapFrame();
            }
        }
    }
}

void ActivityMainView::ShowHideMapItemEff(int mapId) {
    if (mapId < 0 || mapId >= std::ssize(_mapItems)) {
        return;
    }
    // Visibility is judged by the frame on Sailing and by the piece itself on Mushroom. The effect
    // therefore has to be asked for before HideMapItem, which switches both off.
    const bool shown = _theme.IsSailing ? mapId < std::ssize(_sailingMapFrameItems) &&
                                              _sailingMapFrameItems[mapId]->Node().IsActiveSelf()
                                        : _mapItems[mapId]->IsActiveSelf();
    if (shown) {
        const Ref<GameObject> effect = Instantiate(_paths.MapRemoval, _dragParent);
        effect->SetPosition(_mapItems[mapId]->Position());
    }
}

// ---- Buttons

bool ActivityMainView::IsGuideRunning() const {
    // The layer exists from CheckGuide until its end callback clears it, so the reference itself
    // serves as the flag.
    return static_cast<bool>(_mergeGuideLayer);
}

void ActivityMainView::OnCloseClicked() {
    // A bound action takes over the button entirely: it runs even during a guide, and the view is
    // not closed here. Without one, a running guide blocks the button.
    if (!OnRemainAction.IsEmpty()) {
        OnRemainAction.Run();
        _activityBoardSlotPage->PausePrompt();
        return;
    }
    if (IsGuideRunning()) {
        return;
    }
    _activityBoardSlotPage->PausePrompt();
    BaseView::OnCloseClicked();
}

bool ActivityMainView::OnKeyBackClicked() {
    // Answers true during a guide without asking the base class, so the back key cannot close the
    // view at that point.
    return IsGuideRunning() || BaseView::OnKeyBackClicked();
}

void ActivityMainView::OpenHelp() {
    PopOver(_theme.HelpView, [] {});
}

/// A popup over the board: its hints rest while the popup is open, and come back, with `back`, once it has gone.
template <class View>
Ref<View> ActivityMainView::PopOver(AlertType type, std::function<void()> back) {
    const auto resume = [this, back = std::move(back)] {
        if (_activityBoardSlotPage) {
            _activityBoardSlotPage->ResumePrompt();
            _activityBoardSlotPage->StartShowTip();
        }
        back();
    };
    // When no popup can be made there is no dismissal to wait for, so the resume step runs at
    // once; otherwise the hints that the caller stopped would stay off.
    Ref<View> view = AlertManager::Instance().PopView<View>(type);
    if (!view) {
        resume();
        return nullptr;
    }
    view->OnAlertDidDismiss += Bind(this, [resume](BaseView*) { resume(); });
    return view;
}

void ActivityMainView::OnClickHelp() {
    // Only the player's tap is refused while the guide is due. CheckGuide and the delayed help go
    // to OpenHelp directly and are not held back by this test.
    if (GuideMainData::Instance().HasMergeGuide(_theme.InAlertGuide)) {
        return;
    }
    _activityBoardSlotPage->StopPrompt();
    OpenHelp();
}

// Applies to Sailing alone, where the gallery may be hidden by the record or the guide may still
// be due. It covers both the button and the opening at the end of the chain.
bool ActivityMainView::GalleryIgnored() const {
    return _theme.IsSailing &&
           (ActivityMergeData().HideGallery || GuideMainData::Instance().HasMergeGuide(_theme.InAlertGuide));
}

void ActivityMainView::OnClickGallery() {
    if (!GalleryIgnored()) {
        OpenGallery();
    }
}

void ActivityMainView::OpenGallery() {
    _activityBoardSlotPage->StopPrompt();
    PopOver(_theme.GalleryView, [this] { SplashGalleryRedPoint(); });
}

void ActivityMainView::OnClickPack() {
    if (_theme.IsSailing && GuideMainData::Instance().HasMergeGuide(_theme.InAlertGuide)) {
        return;
    }
    _activityBoardSlotPage->StopPrompt();
    // The pack is initialised only if the popup was made; if not, PopOver has already restored the
    // hints and the red point.
    if (const Ref<SellingView> pack = PopOver<SellingView>(_theme.PackView, [this] { SplashPackRedPoint(); })) {
        pack->Init(PayOrigin(_theme.PackScene));
    }
}

void ActivityMainView::OpenMergeGame() {
    if (GuideMainData::Instance().HasMergeGuide(_theme.InAlertGuide)) {
        return;
    }
    // In the merge scene closing the view is enough, as the game is already there, while from the
    // Room scene the home view must also enter it. The base close is called directly, so a bound
    // OnRemainAction is not run on this path.
    const SceneType scene = AppLifeCycle::Instance().CurScene;
    if (scene == SceneType::Merge) {
        BaseView::OnCloseClicked();
    } else if (scene == SceneType::Room) {
        BaseView::OnCloseClicked();
        if (const Ref<HomeView> home = HomeView::Instance()) {
            home->EnterMergeGame();
        }
    }
}

// ---- The guide and the help

void ActivityMainView::CheckGuide(GuideID guideID) {
    // The accessor has the same name as its type and hides it inside the class, so the word class
    // is needed here to name the type.
    class ActivityMergeData& record = ActivityMergeData();
    if (!record.IsOpen) {
        return;
    }
    ActivityRunFlags& flags = ActivityRunFlags::Instance();
    // A reference into the shared run flags, not a copy, so writes reach the flags and the end
    // callback below can use it after this method has returned.
    bool& popHelp = _theme.IsSailing ? flags.MergeSailingGuidePopHelp : flags.MergeMushroomGuidePopHelp;
    const bool finished = DataManager::CurrentUser().GetGuideData().IsFinishMergeFuncGuide(guideID);
    if (guideID == _theme.InAlertGuide && !finished) {
        _activityBoardSlotPage->StopPrompt();
        // Marked and saved as the guide starts, not when it ends, so the last branch will not open
        // the help again on a later showing.
        if (!record.IsFinishGuide) {
            record.FinishGuide();
            DataManager::SaveMergeData();
        }
        GuideMainData& guides = GuideMainData::Instance();
        const MergeGuideCfgPtr config =
            _theme.IsSailing ? guides.MergeGuideSailingInAlert() : guides.MergeGuideMushroomInAlert();
        if (!config) {
            return;
        }
        if (!_mergeGuideLayer) {
            _mergeGuideLayer = AlertManager::Instance().CreateMergeGuide(guideID);
        }
        if (!_mergeGuideLayer) {
            return;
        }
        MergeGuideLayer& layer = *_mergeGuideLayer;
        layer.SetGuideConfig(config);
        // Translates the guide's three button ids into objects of this view: the top layer, the
        // board and the waiting find. Any other id gives null.
        layer.GetGuideButton = Bind(this, [this](GuideButtonID id) -> Ref<GameObject> {
            if (id == _theme.GuideButtons[0]) {
                return Find("Container/TopLayer");
            }
            if (id == _theme.GuideButtons[1]) {
                return Find("Container/BoardRoot");
            }
            return id == _theme.GuideButtons[2] ? Find(_paths.RewardChess) : nullptr;
        });
        layer.OnShowGuideButton += Bind(this, [this](GuideButtonID id) {
            if (id == _theme.GuideButtons[2]) {
                ShowClickRewardChessTip();
            }
        });
        layer.OnHidenGuideButton += Bind(this, [this](GuideButtonID id) {
            if (id == _theme.GuideButtons[2]) {
                HidenClickRewardChessTip();
            }
        });
        layer.GetCellPosition =
            Bind(this, [this](GuideCell cell) { return _activityBoardSlotPage->ReturnSlotPos(cell.Slot(kCols)); });
        // An empty value: this view offers no start position for a drag.
        layer.GetStartDragPosition = [](GuideStepConfig&) { return std::optional<Vec2>(); };
        layer.DoShowHandClicked += Bind(this, [this](GuideCell cell) {
            if (ActivityBoardSlot* slot = _activityBoardSlotPage->GetBoardSlot(cell.Slot(kCols))) {
                slot->ShowTip("OverGameAlert");
            }
        });
        layer.OnDidEndGuide += Bind(this, [this, &popHelp] {
            // Cleared first, because the close button and the back key stay blocked for as long as
            // the layer is held. The help follows after its delay, and the flag is reset so that
            // the next showing does not open it a second time.
            _mergeGuideLayer = nullptr;
            DelayPopHelpView();
            popHelp = false;
        });
        layer.StartGuide();
    } else if (popHelp) {
        _activityBoardSlotPage->StopPrompt();
        popHelp = false;
        OpenHelp();
    } else if (!record.IsFinishGuide) {
        _activityBoardSlotPage->StopPrompt();
        record.FinishGuide();
        DataManager::SaveMergeData();
        OpenHelp();
    }
}

void ActivityMainView::DelayPopHelpView() {
    constexpr float kHelpDelay = 2;
    // Only one delayed help may be pending, so an earlier one is dropped before the new wait
    // begins.
    _delayShowHelpView.Kill();
    _delayShowHelpView =
        Tween::Sequence(this).AppendInterval(kHelpDelay).AppendCallback(Bind(this, &ActivityMainView::OpenHelp));
}

// ---- The mini pack and the gallery's buttons

void ActivityMainView::CheckAndPopSailingPackView() {
    class ActivityMergeData& record = ActivityMergeData();
    // The pack opens by itself only when no find is waiting. The pack's data is tested for null
    // before it is asked, so the order of these conditions matters. The popup is then recorded and
    // saved.
    if (record.GetChessRewardsNum() < 1 && record.MergeMiniPackIsOpen() && record.MergeMiniPackData_ &&
        record.MergeMiniPackData_->IsCanPopMiniPackView()) {
        OnClickPack();
        record.MergeMiniPackData_->OnPopMiniPackView();
        DataManager::SaveMergeData();
    }
}

void ActivityMainView::JudgeShowPack() const {
    const Ref<GameObject> button = Find("Container/ButtonRoot/PackButton");
    if (!button) {
        return;
    }
    // Also runs when the pack reports that it has finished, which is how the button goes away once
    // all its rewards are claimed.
    const bool shown =
        ActivityMergeData().MergeMiniPackIsOpen() && !ActivityMergeData().IsMergeMiniPackClaimAllReward();
    button->SetActive(shown);
    if (shown) {
        if (const Ref<MergeMiniPackButton> countdown = button->Get<MergeMiniPackButton>()) {
            // The countdown is given an end time, made from the present time plus what is left, so
            // it follows the same remainder as the view's own clock.
            countdown->Init(TimeUtil::Now() + ActivityMergeData().GetShownLeft());
        }
        SplashPackRedPoint();
    }
}

void ActivityMainView::SplashPackRedPoint() const {
    if (const Ref<GameObject> badge = Find("Container/ButtonRoot/PackButton/GameObject/RedPoint")) {
        badge->SetActive(ActivityMergeData().MergeMiniPackHasRewardToClaim());
    }
}

void ActivityMainView::JudgeShowGallery() const {
    if (const Ref<GameObject> button = Find(_paths.Gallery)) {
        button->SetActive(!ActivityMergeData().HideGallery);
    }
}

// Runs on each enable, on the board's event and after the gallery closes, since rewards may have
// been claimed there. A layout without the badge is passed over.
void ActivityMainView::SplashGalleryRedPoint() const {
    if (const Ref<GameObject> badge = Find(fmt::format("{}/GameObject/RedPoint", _paths.Gallery))) {
        badge->SetActive(ActivityMergeData().IsHaveGalleryRewardToCliam());
    }
}

// ---- The two themes

MergeSailingView::MergeSailingView() : ActivityMainView(ActivityTheme::Sailing()) {}

// The base class keeps references to the theme and its paths, not copies, so the theme passed here
// has to outlive the view.
MushroomView::MushroomView() : ActivityMainView(ActivityTheme::Mushroom()) {}

}  // namespace Game
