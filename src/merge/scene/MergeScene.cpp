/*
 * Brings up the merge board with its order bar, bottom bar and tips, and joins them through bound
 * callbacks and posted events. InitResources creates the two pages, lets a frame pass and runs
 * Init, which wires the layers before the first guides are checked. From then on a five-second
 * idle wait leads to a hint, and a press of the pointer or the back key hides the hint and starts
 * the wait again. On the way out the scene is taken off the keyboard and the event center.
 */
#include "merge/scene/MergeScene.h"

#include "app/scenes/GameSceneManager.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/Device.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/runtime/ZDThread.h"
#include "framework/time/ZDDateOnline.h"
#include "home/guides/GuideMainData.h"
#include "home/tasks/ControllerManager.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/guides/MergeGuides.h"
#include "merge/info/ItemInfo.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/scene/MergeBottomLayer.h"
#include "merge/scene/MergeTipRootLayer.h"
#include "merge/state/MergeController.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHooks.h"
#include "services/ads/AdManager.h"
#include "services/remote/FirebaseConfig.h"

namespace Game {

void MergeScene::AwakeWithData(const SceneParamPtr& param) {
    Global<Ref<MergeScene>>() = this;
    // The cast gives null for a parameter of another kind. MainSource then keeps its earlier
    // value, which CameFromTown reads when the scene is left.
    if (const auto request = std::dynamic_pointer_cast<SceneParamMerge>(param)) {
        Cache::Instance().MainSource = request->Source;
    }
}

Routine MergeScene::InitResources() {
    _boardSlotPage = Instantiate<BoardSlotPage>("Merge/Chess/BoardSlotPage", Node());
    _boardSlotPage->Node().SetName("BoardSlotPage");
    Instantiate("Merge/Chess/GamePage", Child("GameUI"))->SetName("GamePage");
    // The layers start, and the canvases take their size.
    co_await NextFrame();

    Init();
    MergeHooks::Instance().Entered.Run();
    ControllerManager::InitMergeTask();
    // Added after Init, so that the back key is not delivered here while the layers are still
    // being wired.
    ZDEventKeyboard::Instance().AddListener(this);
    ControllerManager::RunMergeTask();
}

void MergeScene::Init() {
    AlertManager& alerts = AlertManager::Instance();
    alerts.SetAlertNode(Child<ZDNode>("GameAlert"));
    alerts.SetTopNode(Child("TopCanvas"));
    alerts.SetOverUINode(Child("OverGameUI"));

    MergeData::Current().InitBuildTaskData();
    // Has to exist before the wiring below, which binds its methods to the order bar and the
    // board.
    _guides = Node().Add<MergeGuides>();
    _boardSlotPage->Init();
    SettleOnTallScreen();
    WireOrderBar();
    WireBottomBar();
    // Comes after the two bars, since it binds to _orderLayer and _mergeBottomLayer, which their
    // wiring fills. Earlier, both references would still be empty.
    WireBoard();
    WireTips();
    ListenToEvents();

    _guides->CheckGuide(GuideID::FirstMerge);
    _guides->CheckGuide(GuideID::MergeClaimReward);
    CancelPrompt();
    MergeController::Instance().InitMergeShop();
}

void MergeScene::SettleOnTallScreen() {
    constexpr float kDesignHeight = 1920;
    constexpr float kPixelsPerUnit = 100;
    GameObject& page = *Child("GameUI/GamePage");
    // Half the extra height is the drop: a page 2160 high has 240 to spare and drops by 120. At
    // 1920 or less the result is zero, and nothing moves.
    _boardDrop = std::max(0.0f, (page.Get<RectTransform>()->Size().y - kDesignHeight) / 2);
    if (_boardDrop == 0) {
        return;
    }
    for (const std::string_view part : {"OrderRoot", "MergeBottomLayer"}) {
        GameObject& layer = *page.Child(part);
        layer.SetLocalY(layer.LocalPosition().y - _boardDrop);
    }
    GameObject& eye = Camera::Main()->Node();
    // The board is moved by the camera instead: raising the view makes the world appear lower on
    // the screen. A drop of 120 pixels is 1.2 world units, which keeps the board in line with the
    // bars.
    eye.SetPosition(Vec2(eye.Position()) + Vec2(0, _boardDrop / kPixelsPerUnit));
}

void MergeScene::WireOrderBar() {
    _orderLayer = Child<OrderLayer>("GameUI/GamePage/OrderRoot/OrderLayer");
    OrderLayer& bar = *_orderLayer;
    // Bound before Init, so a claim raised while the bar sets itself up is already heard. The
    // callbacks below hear only what comes later.
    bar.OnClaimTopRewards += Bind(this, &MergeScene::ClaimTopRewards);
    bar.Init();
    bar.OnDeleteChessByOrder += Bind(this, &MergeScene::OnDeleteChessFinishOrder);
    bar.OnCheckChessInfoGuide += Bind(_guides, &MergeGuides::CheckChessInfoGuide);
    bar.OnSplashOrderByChess += Bind(this, &MergeScene::OnSplashOrderLayer);
}

void MergeScene::WireBoard() {
    BoardSlotPage& board = *_boardSlotPage;
    board.OnNewChessSplashOrder += Bind(this, &MergeScene::OnSplashOrderLayer);
    board.OnFinishOrderBySlotId += Bind(_orderLayer, &OrderLayer::FinishOrderBySlotId);
    board.OnNewChessToSlot += Bind(_guides, &MergeGuides::OnChessToSlot);
    board.OnProduceNewChessToSlot += Bind(_guides, &MergeGuides::OnProduceNewChessToSlot);
    board.OnShowButtomInfo += Bind(_mergeBottomLayer, &MergeBottomLayer::ShowWhitchInfoItem);
    board.OnShowDefaultButtomInfo += Bind(_mergeBottomLayer, &MergeBottomLayer::ShowDefaultInfoItem);
    board.OnSplashButtonInfo += Bind(_mergeBottomLayer, &MergeBottomLayer::SplashCurBottomInfo);
    board.OnShowMergeTip += Bind(this, &MergeScene::ShowMergeTipLayer);
}

void MergeScene::WireBottomBar() {
    _mergeBottomLayer = Child<MergeBottomLayer>("GameUI/GamePage/MergeBottomLayer");
    MergeBottomLayer& bar = *_mergeBottomLayer;
    bar.Init();
    bar.OnClickDeleteButton += Bind(this, &MergeScene::OnDeleteChess);
    bar.OnClickSellButton += Bind(this, &MergeScene::OnSellChess);
    bar.OnClickWithDrawButton += Bind(this, &MergeScene::OnWithDrawChess);
    bar.OnSaveStoreChess += Bind(this, &MergeScene::OnSaveChessToStore);
    bar.OnOpenStoreView += Bind(this, &MergeScene::OnOpenStoreView);
    bar.OnShowChessInfoView += &MergeScene::OnShowChessInfoView;
    bar.OnShowChessInfoViewByChessId += &ItemInfo::Open;
}

void MergeScene::WireTips() {
    _mergeTipRootLayer = Child<MergeTipRootLayer>("GameUI/GamePage/MergeTipRootLayer");
    _mergeTipRootLayer->Init();
    // The lookup above goes by the path under GamePage, so it has to come before this move.
    // Afterwards the layer is reached through the stored reference.
    _mergeTipRootLayer->Node().SetParent(Child("TopCanvas"));
}

void MergeScene::ListenToEvents() {
    // Adapts a method that takes a slot to a listener that takes std::any. The cast throws unless
    // the value is exactly an int, so whoever posts these events must send one.
    const auto withSlot = [this](void (MergeBottomLayer::*show)(int)) {
        return Bind(this,
                    [this, show](const std::any& slotId) { (*_mergeBottomLayer.*show)(std::any_cast<int>(slotId)); });
    };
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(MergeEvents::kSplashBottom, Bind(this, [this] { _mergeBottomLayer->SplashCurBottomInfo(); }));
    events.AddListener(MergeEvents::kShowBottom, withSlot(&MergeBottomLayer::ShowWhitchInfoItem));
    events.AddListener(MergeEvents::kJudgeSplashBottom, withSlot(&MergeBottomLayer::JudgeSplashCurBottomInfo));
    events.AddListener(MergeEvents::kHideMergeTip, Bind(this, &MergeScene::HideMergeTip));
    events.AddListener(MergeEvents::kEndBubbleGuide, Bind(this, [this] { _guides->EndMergeBubbleGuide(); }));
}

void MergeScene::TransitionDidFinish() {
    // A slow phone is given its first minute to itself before the ad networks start.
    constexpr float kSlowStartSeconds = 60;
    SoundManager::PlayMergeBackground(false);
    if (!FirebaseConfig::IsUpdated() && Device::IsSuperLow() && Time::RealNow() < kSlowStartSeconds) {
        // The delay counts from this call: a scene entered at second 20 starts the ads at second
        // 80.
        ZDThread::RunOnMainThread(Bind(this, [] { AdManager::Instance().WarmUp(); }), kSlowStartSeconds);
    } else {
        AdManager::Instance().WarmUp();
    }
    // Until the server's time has come, the tip layer offers nothing for producers that go by UTC
    // time.
    if (!ZDDateOnline::IsUpdated()) {
        ZDDateOnline::UpdateServerTime();
    }
    Cache::Instance().IsWinGameBack = false;
}

Routine MergeScene::ReleaseResources() {
    ZDEventKeyboard::TryRemoveListener(this);
    // The hooks run before the merge resources are destroyed, so that they can still use them.
    MergeHooks::Instance().Leaving.Run();
    co_await ResManager::Instance().MergeGameResource.DestoryAsync();
}

void MergeScene::OnDestroy() {
    ZDSceneBase::OnDestroy();
    ZDEventCenter::Instance().RemoveListeners(*this);
    ControllerManager::ClearMergeTask();
}

bool MergeScene::OnKeyBackClicked() {
    // A running guide or an open popup keeps the player here. The method returns true in that case
    // too.
    if (CouldEscClick && !GuideMainData::Instance().HasMergeGuide() && !AlertManager::Instance().IsHavePopView()) {
        ReturnHome();
    }
    return true;
}

bool MergeScene::CameFromTown() {
    return Cache::Instance().MainSource == MainSource::TownToMerge;
}

void MergeScene::ReturnHome() {
    GameSceneManager::LoadScene(SceneParamRoom(CameFromTown() ? MainSource::MergeBackTown : MainSource::MergeBackHome));
}

void MergeScene::Update() {
    // _guides is still empty during the frame that InitResources lets pass. CancelPrompt would
    // then reach through an order layer that is not there yet.
    if (_guides && (Input::PointerDown() || Input::BackPressed())) {
        CancelPrompt();
    }
}

void MergeScene::CancelPrompt() {
    // The old wait is stopped before its handle is replaced, so that two waits do not run side by
    // side.
    StopPrompt();
    _tipRoutine = StartRoutine(DetectIdle());
}

void MergeScene::StopPrompt() {
    HideTip();
    // No new wait is started here, but the next press seen by Update starts one through
    // CancelPrompt.
    _tipRoutine.Stop();
}

Routine MergeScene::DetectIdle() {
    constexpr float kIdleSeconds = 5;
    co_await Seconds(kIdleSeconds);
    // A finger that rests on the board is not idle, and a hint would tug at the item under it.
    if (!GuideMainData::Instance().HasMergeGuide() && !Input::PointerHeld() && !_orderLayer->ShowWhitchTip() &&
        !_boardSlotPage->ShowChessMergeTip()) {
        // The last resort, reached when the order bar and then the board's merge tip have both
        // returned false. The routine ends after this one attempt, and the next hint needs another
        // CancelPrompt.
        _boardSlotPage->ShowProductTip();
    }
}

void MergeScene::HideTip() const {
    // Which of the three hints was shown is not recorded, so all are hidden.
    _orderLayer->HidenTip();
    _boardSlotPage->HideChessMergeTip();
    _boardSlotPage->HideProductTip();
}

}  // namespace Game
