#include "merge/town/map/TownResources.h"

#include <limits>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/AddressableRes.h"
#include "assets/ResManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectUtility.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/scene/MainScene.h"
#include "home/screen/HomeView.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/MergeConstant.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/BuildingNode.h"
#include "merge/town/map/TownGestures.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/map/ZoomController.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {
namespace {

const char* RootKey() {
    switch (TownManager::GetMaxBuildID()) {
        case MergeConstant::MaxArea1BuildID: return AddressableRes::Merge_Town_Area1;
        case MergeConstant::MaxArea2BuildID: return AddressableRes::Merge_Town_Area2;
        default: return AddressableRes::Merge_Town;
    }
}

/// The repair of the first building, which the tutorial has the player make.
constexpr int kTutorialTask = 40010101;

bool IsFirstBuildingOpen() {
    return MergeGuides::IsFirstBuildingOpen();
}

/// What the unlock guide's steps need: the building on show to be tapped, and for the tap on the repair button, the
/// bricks it takes. Without them (spent, or taken from the bag) neither leads anywhere.
bool HasUnlockStepTarget(const TownManager& town, const GuideStepConfig& step) {
    if (step.OpType != GuideOpType::AreaClick && step.ButtonID != GuideButtonID::BuildUnlock) {
        return true;
    }
    const Ref<BuildingNode> building = town.GetBuildingNode(MergeData::Current().MaxBuildID);
    const std::vector<BuildTask::Need> needs = BuildTask::NeedsOf(kTutorialTask);
    return building && building->Node().IsActive() && std::ranges::all_of(needs, &BuildTask::Need::IsMet);
}

/// Arriving in the town is itself a step of the tutorial.
bool IsUnlockGuideDue() {
    GuideData& progress = DataManager::CurrentUser().GetGuideData();
    if (progress.MergeGuideID == GuideID::OpenMergeMap) {
        progress.NextMegerGuide();
        DataManager::SaveUserData();
    }
    // A building opened before the guide had saved its step (a quick tap on its button, a restart) leaves the guide
    // nothing to point at, and its hole over another building's place: the tutorial goes on from the building's gift.
    // One still closed with its gift's guide due goes back to its own guide.
    MergeGuides::SettleFirstBuilding();
    Log::Info("GuideID: {} == {}", ToInt(progress.MergeGuideID), ToInt(GuideID::UnlockBuild));
    return progress.MergeGuideID == GuideID::UnlockBuild && MergeData::Current().MergeLevel == 1;
}

/// The step's hole is drawn around the building in the middle of the screen. A tall screen sees the small first map
/// whole, and the camera stops short of the building, so the hole goes where the building is. Our houses are drawn
/// larger than that hole too, which would cut one in half: it grows to the house's tap box, and so does the area
/// that lets the tap through.
void FitHoleToBuilding(GuideStepConfig& look, const BuildingNode& building, const GameObject& layer) {
    const auto toLayer = [&layer](Vec2 world) {
        return RectUtility::ScreenToLocal(layer, Camera::Main()->WorldToScreenPoint(Vec3(world, 0)));
    };
    const Ref<BoxCollider2D> box = building.Node().Get<BoxCollider2D>();
    if (!box) {
        const Vec2 centre = toLayer(building.Node().Position());
        look.MaskArea = Rect::FromSize(look.MaskArea.min + centre, look.MaskArea.Size());
        look.MaskClickArea = Rect::FromSize(look.MaskClickArea.min + centre, look.MaskClickArea.Size());
        return;
    }
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : box->WorldOutline()) {
        drawn.min = glm::min(drawn.min, toLayer(corner));
        drawn.max = glm::max(drawn.max, toLayer(corner));
    }
    // The yard around the house spills a little past its tap box.
    constexpr float kMargin = 40;
    const Vec2 size = glm::max(look.MaskArea.Size(), drawn.Size() + kMargin);
    look.MaskArea = Rect::FromSize(drawn.Center(), size);
    look.MaskClickArea = Rect::Around(drawn.Center(), size);
}

Routine GuideUnlockBuild(Ref<TownManager> town) {
    constexpr Vec2 kFirstSight{-39, -15};
    constexpr float kLookAroundSeconds = 0.8f;
    constexpr float kGlideSeconds = 1;
    const MergeGuideCfgPtr guide = GuideMainData::Instance().MergeGuideUnlockView();
    town->Get<ZoomController>()->SetCameraPosition(kFirstSight);
    co_await Seconds(kLookAroundSeconds);
    town->PlayGuildUnlockReady();
    co_await Seconds(kGlideSeconds);
    // The town takes taps while it shows the building, and a player who opened it meanwhile has done the step.
    if (IsFirstBuildingOpen()) {
        DataManager::CurrentUser().GetGuideData().NextMegerGuide();
        DataManager::SaveUserData();
        GuideMainData::Instance().EndGuide();
        co_return;
    }

    const Ref<TownGestures> gestures = town->Get<TownGestures>();
    const Ref<MergeGuideLayer> layer = AlertManager::Instance().CreateMergeGuide(guide->ID);
    if (const Ref<BuildingNode> building = town->GetBuildingNode(MergeData::Current().MaxBuildID)) {
        FitHoleToBuilding(guide->Steps.front(), *building, layer->Node());
    }
    layer->SetGuideConfig(guide);
    layer->OnDidTouchBegan += Bind(gestures, [gestures](const ZDTouchPtr& touch) { gestures->OnTouchBegan(touch); });
    layer->OnDidTouchMoved += Bind(gestures, &TownGestures::OnTouchMoved);
    layer->OnDidTouchEnded += Bind(gestures, &TownGestures::OnTouchEnded);
    layer->HasStepTarget = Bind(town, [town](const GuideStepConfig& step) { return HasUnlockStepTarget(*town, step); });
    layer->GetGuideButton = Bind(town, [town](GuideButtonID id) -> Ref<GameObject> {
        switch (id) {
            case GuideButtonID::TownMergeBegin: return HomeView::Instance()->MergeFlyTF();
            case GuideButtonID::BuildUnlock: return town->GetBuildUnlockBtn();
            default: return nullptr;
        }
    });
    layer->StartGuide();
}

}  // namespace

Routine TownResources::LoadRoomAsync() {
    if (_isLoading) {
        co_return;
    }
    const bool wasLoaded = static_cast<bool>(_root);
    if (!wasLoaded) {
        _isLoading = true;
        co_await EndOfFrame();
        _root = Instantiate(RootKey());
        ResManager::Instance().SetMergeCanvas(Instantiate("Merge/UI/MergeCanvas", _root));
        _isLoading = _hasBuildings = false;
    }
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_TownLoadFinished, wasLoaded, 0);
}

void TownResources::Show(const Ref<GameObject>& parent) {
    _root->SetName("Root");
    _root->SetParent(parent);
    _root->SetActive(true);
    const Ref<TownManager> town = _root->Get<TownManager>();
    const Ref<ZoomController> zoom = _root->Get<ZoomController>();
    town->SetZoomController(zoom);
    zoom->SetCameraSize(MergeConstant::TownDefaultSize);

    if (!std::exchange(_hasBuildings, true)) {
        // The buildings are placed as they really are, so nothing is left to present.
        MergeData& merge = MergeData::Current();
        merge.DisplayMaxBuildID = merge.MaxBuildID;
        merge.InitBuildTaskData();
        town->InitBuilding();
    }

    if (IsUnlockGuideDue()) {
        town->StartRoutine(GuideUnlockBuild(town));
    } else {
        const Ref<MainScene> scene = parent->Get<MainScene>();
        _root->Get<TownGestures>()->OnSelectedNode(town->EnterTown(scene && scene->IsBuild()));
    }
}

void TownResources::OnEntered() {
    Input::SetMultiTouchEnabled(true);
}

bool TownResources::IsBusy() const {
    return _root && _root->Get<TownManager>()->IsPresenting();
}

void TownResources::Recycle() {
    if (_root) {
        _root->SetActive(false);
        _root->SetParent(ResManager::Instance().Node());
    }
}

void TownResources::Destory() {
    ResManager::Instance().ReleaseMergeScene();
    ResManager::Instance().ReleaseMergeCanvas();
    _root->SetActive(false);
    _root->Destroy();
    _townDefaultSprite = nullptr;
    MergeData::Current().DisplayMergeLevel = MergeData::Current().MergeLevel;
    Input::SetMultiTouchEnabled(false);
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->OrthographicSize = Cache::Instance().CaramDefaultSize;
        camera->Node().SetPosition(Vec2(0));
    }
}

}  // namespace Game
