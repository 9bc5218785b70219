/*
 * Builds the home screen's behaviour and decides which taps get through. Awake prepares the
 * sliding nodes, buttons and listeners; OnLoadSceneFinished then marks the screen as ready for
 * level starts. A page change swaps the top bars first and refreshes everything that depends on
 * them. Most button taps meet in OnButtonEvent, which refuses them while something else is going
 * on and passes the rest to the matching flow.
 */
#include "home/screen/HomeView.h"

#include "app/data/AppInfo.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/CoinRaise.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/rooms/HouseFlow.h"
#include "home/scene/HomePage.h"
#include "home/scene/MainScene.h"
#include "home/screen/DeveloperEntry.h"
#include "home/screen/HomeHooks.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/DeepLinks.h"
#include "services/ads/AdData.h"
#include "services/ads/AdManager.h"

namespace Game {

namespace {

using enum HomeButtonType;

constexpr float kMoveSeconds = 0.25f;

// The build buttons of the home and of the help house share one type, so both lead to the same
// build layer.
constexpr std::pair<const char*, HomeButtonType> kBottomButtons[] = {
    {"BuildBtn", Build}, {"HelpBuildBtn", Build},       {"RebuildBtn", ReBuild},
    {"MergeBtn", Merge}, {"MergeCodexBtn", MergeCodex},
};

// Names are looked up in each page's top node, and a node may lack some of them.
constexpr std::pair<const char*, HomeButtonType> kBars[] = {
    {"TopGold", CoinBar}, {"TopEnergy", LifeBar},           {"TopMergeEnergy", EnergyBar},
    {"TopStar", StarBar}, {"TopMagicStick", MagicStickBar}, {"TopBuildGold", CashBar},
};

// A page other than help and town gets the plain top node, so an unexpected index still finds one.
const char* TopNodeOf(int page) {
    return page == GameConstant::HelpViewIndex   ? "TopNodeSave"
           : page == GameConstant::TownViewIndex ? "TopNodeMerge"
                                                 : "TopNode";
}

}  // namespace

void HomeView::Awake() {
    Global<Ref<HomeView>>() = this;
    RewardHome::Set(this);
    BuyFlows::SetStage({.BeforeFlight = Bind(this, &HomeView::InitRewardPlayInfo)});
    EffectMgr::Instance().SetHomeViewTF(Node());
    // The offsets are where each node goes when the interface slides out: the bottom by 700
    // downwards, the sides by 400 to their own edge.
    _slider.Add(Child("BottomNode"), {0, -700});
    _slider.Add(Child("TopLeftMaskNode"), {-400, 0});
    _slider.Add(Child("TopAvatar"), {-400, 0});
    _slider.Add(Child("TopRightMaskNode"), {400, 0});
    // Read at rest, before any slide, because the pass guide measures its arrow from the column's
    // settled place.
    _rightNodeX = Child("TopRightMaskNode")->LocalPosition().x;
    // Sets _topNode, which the rewards setup reads, so it comes early and does not wait for the
    // first page update.
    ShowTopNode(DataManager::CurrentUser().HomePageIndex);
    BindButtons();
    for (const HomeHooks::OfferButton& offer : HomeHooks::Instance().OfferButtons) {
        // The type is copied into the handler, since the loop's reference does not outlive the
        // loop.
        ButtonManager::AddListener(Child("TopRightMaskNode")->Find<ZDButton>(offer.Path),
                                   Bind(this, [this, type = offer.Type] { OnButtonEvent(type); }));
    }
    _hotButtons.emplace(Node(), Bind(this, &HomeView::OnButtonEvent));
    DeveloperEntry::PlaceOn(Node());

    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::UpdateLifeBar, Bind(this, &HomeView::UpdateLifeBarTip));
    bus.AddListener(DataConstant::UpdateAdsBtnState, Bind(this, &HomeView::UpdateFreeGoldTip));
    bus.AddListener(DataConstant::SplashCouponUI, Bind(this, &HomeView::UpdateFreeGoldTip));
    bus.AddListener(DataConstant::Event_HomeUIMoveOut, Bind(this, &HomeView::PlayUIMoveOut));
    bus.AddListener(DataConstant::Event_HomeUIMoveIn, Bind(this, &HomeView::PlayUIMoveIn));
    for (const HomeHooks::OfferButton& offer : HomeHooks::Instance().OfferButtons) {
        // An offer without a finish event has nothing to listen for; the others have the icons
        // judged again when they end.
        if (!offer.FinishEvent.empty()) {
            bus.AddListener(offer.FinishEvent, Bind(this, &HomeView::JudgeShowOfferIcons));
        }
    }
    AdManager::Instance().AddListener(AdListenerType::VideoDidCache, Bind(this, &HomeView::OnAdsCacheVideoOK));
    Log::Info("HomeView.Start!!!!!!");
}

// The event bus drops everything by owner, but the ad manager is given the same binding as in
// Awake, so the two must be changed together.
void HomeView::OnDestroy() {
    _hotButtons.reset();
    AdManager::Instance().RemoveListener(AdListenerType::VideoDidCache, Bind(this, &HomeView::OnAdsCacheVideoOK));
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void HomeView::BindButtons() {
    // The level button skips OnButtonEvent, as OnStartGame brings its own checks.
    ButtonManager::AddListener(LevelBtnTF()->Get<ZDButton>(), Bind(this, &HomeView::OnStartGame));
    for (const auto& [name, type] : kBottomButtons) {
        ButtonManager::AddListener(Child("BottomNode")->Child<ZDButton>(name),
                                   Bind(this, [this, type] { OnButtonEvent(type); }));
    }
    // Bars are bound in every page's top node, hidden ones included, because a later page change
    // just switches which node is active.
    for (const Ref<GameObject>& topNode : Child("TopRoot")->Children()) {
        for (const auto& [name, type] : kBars) {
            if (const auto bar = topNode->Find<ZDButton>(name)) {
                ButtonManager::AddListener(bar, Bind(this, [this, type] { OnTopButtonEvent(type); }));
            }
        }
    }
}

void HomeView::JudgeShowOfferIcons() const {
    Child<RightNodeAdaptive>("TopRightMaskNode")->ShowOfferButtons();
}

void HomeView::CheckLeftNodeAdaptive() const {
    Child<LRNodeAdaptive>("TopLeftMaskNode")->CheckScrollView();
}

void HomeView::OnLoadSceneFinished() {
    // The icons set up here upload their atlas pages together, at the end.
    const DynamicAtlasDispose batchedUploads;
    // The red dot needs both an open merge game and a guide that still stands at its opening step;
    // the lock shows exactly while the game is closed.
    const bool isMergeNew = DataManager::CurrentUser().GetGuideData().MergeGuideID == GuideID::OpenMerge;
    MergeBtnTF()->Child("Red")->SetActive(IsMergeOpen() && isMergeNew);
    MergeBtnTF()->Child("Lock")->SetActive(!IsMergeOpen());
    ListenToLinks();
    JudgeShowOfferIcons();
    // Set last, so IsReadyToStart refuses level starts until the setup above is done.
    _isInited = true;
}

// A link that arrives earlier is followed by the queue.
void HomeView::ListenToLinks() {
    constexpr std::pair<const char*, void (*)(Action<>)> kChecks[] = {
        {DataConstant::IOSEvent_NewRoom, DeepLinks::CheckInAppEventRoom},
        {DataConstant::IOSEvent_NewHelpRoom, DeepLinks::CheckInAppEventHelpRoom},
        {DataConstant::IOSEvent_NewEvent, DeepLinks::CheckInAppNewEvent},
        {DataConstant::IOSEvent_NewHoliday, DeepLinks::CheckInAppNewHoliday},
    };
    for (const auto& [event, check] : kChecks) {
        // The check is handed to Defer and not run inside the event.
        ZDEventCenter::Instance().AddListener(event, Action<>(Bind(this, [check] { DeepLinks::Defer(check); })));
    }
}

void HomeView::OnPageInfoUpdate() {
    const int page = DataManager::CurrentUser().HomePageIndex;
    if (page == GameConstant::HomeViewIndex) {
        Log::Info("OnMatchInfoUpdate!!!!");
    } else if (page == GameConstant::HelpViewIndex) {
        Log::Info("OnHelpInfoUpdate!!!!");
    } else if (page == GameConstant::TownViewIndex) {
        Log::Info("OnTownInfoUpdate!!!!");
    }
    // Must come before InitRewardPlayInfo, which takes its bars from the node chosen here.
    ShowTopNode(page);
    InitRewardPlayInfo();
    UpdateFreeGoldTip();
    UpdateLifeBarTip();
    JudgeShowWhitchBuildBtn();
    JudgeShowOfferIcons();
}

void HomeView::ShowTopNode(int page) {
    _topNode = Child("TopRoot")->Child(TopNodeOf(page));
    for (const Ref<GameObject>& topNode : Child("TopRoot")->Children()) {
        topNode->SetActive(topNode == _topNode);
    }
    // Without the energy bar, the others move to the middle.
    constexpr float kHalfABar = 134;
    Bar("TopMergeEnergy")->SetActive(IsMergeOpen());
    _topNode->SetLocalX(IsMergeOpen() ? 0 : kHalfABar);
}

// Judged by the lives on show, which may differ from the stored ones while a change is being
// displayed. Unlimited lives keep the dot away even at zero.
void HomeView::UpdateLifeBarTip() {
    const DisPlayLifeData& lives = DataManager::Instance().GetDisPlayLifeData();
    Bar("TopEnergy/RedPointTip")->SetActive(lives.DisPlayLife == 0 && !lives.IsDisplayInUnlimited());
}

// The saved flag says that a video has been cached at some time; the second test asks whether one
// is there now and may still be watched.
bool HomeView::IsActiveFreeGold() {
    return DataManager::SharedAppInfo().IsAdSuccessCached() && IsShowFreeCoinsRedPoint();
}

bool HomeView::IsShowFreeCoinsRedPoint() {
    return AdManager::Instance().IsVideoCached() && AdData::Current().FreeCoinsAdData.CanWatchVideoAd();
}

void HomeView::UpdateFreeGoldTip() {
    // Either reason lights the dot, so a due coin raise shows it even with no video cached.
    Bar("TopGold/RedPointTip")->SetActive(IsActiveFreeGold() || CoinRaise::Instance().IsTipDueNow());
}

// The flag is written to disk just the first time, but the event goes out for every cached video,
// and Awake's listener answers it by updating the coin dot.
void HomeView::OnAdsCacheVideoOK() {
    if (AppInfo& info = DataManager::SharedAppInfo(); !info.IsAdSuccessCached()) {
        info.SetIsAdSuccessCached(true);
        DataManager::SaveAppData();
    }
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateAdsBtnState);
}

void HomeView::ShowBreathInLevelButton() {
    LevelBtnTF()->Get<BreathingEffect>()->Enable(true);
}

void HomeView::StopBreathInLevelButton() {
    LevelBtnTF()->Get<BreathingEffect>()->Enable(false);
}

void HomeView::PlayUIMoveOut() {
    // A repeated request during the outward slide is ignored, so the slide is not restarted and
    // its closing event is not sent twice.
    if (!_slider.IsMovingOut()) {
        _slider.Move(true, kMoveSeconds, Ease::OutQuad,
                     [] { ZDEventCenter::Instance().PostEvent(DataConstant::TownUI_SetOut); });
    }
}

void HomeView::PlayUIMoveIn() {
    if (!_slider.IsMovingIn()) {
        _slider.Move(false, kMoveSeconds, Ease::OutBack);
    }
}

// Brings the interface in without animation, so a caller such as PointAtHotButton can measure
// positions straight away.
void HomeView::SetNodesIn() {
    // While the home page has the whole interface away, the nodes are its to place; the slide here ends all the same,
    // so that nothing waits on it.
    if (HomePage::Instance()->IsInMoveOut()) {
        _slider.Halt(false);
    } else {
        _slider.Put(false);
    }
}

bool HomeView::HasForceTask() {
    return ControllerManager::HasForceTask();
}

// False both while tasks remain and when no queue exists yet, so it can't be read as the opposite
// of having work to do.
bool HomeView::HasRunTask() {
    const ControllerManager::Queue queue = ControllerManager::GetMainTaskController();
    return queue && queue->IsCompletedAllTasks();
}

// Stricter than IsReadyToStart in that flying rewards and a busy place in the scene also block,
// but it does not look at the slider; OnButtonEvent tests that separately.
bool HomeView::ButtonClickable() const {
    return PlayFinished() && !IsStopClick && !HomePage::Instance()->IsInMove() && !RewardsEffect::IsBusy() &&
           !ControllerManager::HasForceTask() && !MainScene::IsPlaceBusy();
}

void HomeView::OnButtonEvent(HomeButtonType type) {
    // The season's start waits, as a forced popup, for the album that its guide points at.
    if (type == HomeButtonType::Card && Cache::Instance().CardGuideCallBack) {
        const ControllerManager::Queue queue = ControllerManager::GetMainTaskController();
        if (queue && queue->GetCurrentTaskType() == EMainTaskType::CardPackStart) {
            RemoveGuideView();
            _hotButtons->OnHotButtonEvent(type);
            return;
        }
    }
    // During a merge guide just the merge and album buttons answer, as those are the ones such a
    // guide leads to.
    const bool isGuidedAway = GuideMainData::Instance().HasMergeGuide() && type != Merge && type != MergeCodex;
    if (!ButtonClickable() || isGuidedAway || _slider.IsMoving()) {
        return;
    }
    switch (type) {
        case Build: RemoveGuideView(); return HouseFlow::ShowBuildLayer();
        case ReBuild: return HouseFlow::ShowRebuildLayer();
        // The magic stick and build coin bars answer only as bars.
        case CoinBar:
        case StarBar:
        case LifeBar:
        case HomeButtonType::EnergyBar: return OnBarEvent(type);
        case Merge: return EnterMergeGame();
        case MergeCodex: return ClickMergeCodexBtn();
        default:
            // Offers added through the hooks are tried before the hot buttons. An offer opens
            // without ending the guide, while a hot button first has its guide removed.
            if (const HomeHooks::OfferButton* offer = HomeHooks::OfferButtonOf(type)) {
                return offer->Open({});
            }
            RemoveGuideView();
            return _hotButtons->OnHotButtonEvent(type);
    }
}

}  // namespace Game
