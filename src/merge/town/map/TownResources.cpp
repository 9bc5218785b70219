#include "merge/town/map/TownResources.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "assets/AddressableRes.h"
#include "assets/ResManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectUtility.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/scene/MainScene.h"
#include "home/screen/HomeView.h"
#include "merge/config/MergeConstant.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/BuildingNode.h"
#include "merge/town/map/TownGestures.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/map/ZoomController.h"

namespace Game {
namespace {

const char* RootKey() {
    switch (TownManager::GetMaxBuildID()) {
        case MergeConstant::MaxArea1BuildID: return AddressableRes::Merge_Town_Area1;
        case MergeConstant::MaxArea2BuildID: return AddressableRes::Merge_Town_Area2;
        default: return AddressableRes::Merge_Town;
    }
}

/// Arriving in the town is itself a step of the tutorial.
bool IsUnlockGuideDue() {
    GuideData& progress = DataManager::CurrentUser().GetGuideData();
    if (progress.MergeGuideID == GuideID::OpenMergeMap) {
        progress.NextMegerGuide();
        DataManager::SaveUserData();
    }
    return progress.MergeGuideID == GuideID::UnlockBuild && MergeData::Current().MergeLevel == 1;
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

    const Ref<TownGestures> gestures = town->Get<TownGestures>();
    const Ref<MergeGuideLayer> layer = MergeGuideLayer::Create();
    // The hole is drawn around the building in the middle of the screen. A tall screen sees the small first map
    // whole, and the camera stops short of the building: the hole goes where the building is.
    if (const Ref<BuildingNode> building = town->GetBuildingNode(MergeData::Current().MaxBuildID)) {
        const Vec2 shift =
            RectUtility::ScreenToLocal(layer->Node(), Camera::Main()->WorldToScreenPoint(building->Node().Position()));
        GuideStepConfig& look = guide->Steps.front();
        look.MaskArea = Rect::FromSize(look.MaskArea.min + shift, look.MaskArea.Size());
        look.MaskClickArea = Rect::FromSize(look.MaskClickArea.min + shift, look.MaskClickArea.Size());
    }
    layer->SetGuideConfig(guide);
    layer->OnDidTouchBegan += Bind(gestures, [gestures](const ZDTouchPtr& touch) { gestures->OnTouchBegan(touch); });
    layer->OnDidTouchMoved += Bind(gestures, &TownGestures::OnTouchMoved);
    layer->OnDidTouchEnded += Bind(gestures, &TownGestures::OnTouchEnded);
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
