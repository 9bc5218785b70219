/*
 * Runs a town building from locked to complete: it swaps the cloud for a collider that takes taps,
 * carries a progress badge, sets the drawing order by id and opens a task view. Init has to supply
 * the id and level first, because the order tables, the badge and the choice of view all read
 * them. A tap goes through OnBuildingClicked to CreateView, and the dismissal comes back through
 * OnViewDismissed, which recycles the view and raises OnDismissView. While _showView is set, it
 * also shifts the point that the camera looks at.
 */
#include "merge/town/map/BuildingNode.h"

#include "app/data/DataConstant.h"
#include "assets/AddressableRes.h"
#include "assets/Device.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/Scenery.h"
#include "merge/town/tasks/TownViewBase.h"

namespace Game {
namespace {

constexpr int kDefaultOrder = 10;
constexpr int kFirstUnderGround = 41;
constexpr int kRaisedBuilding = 49;
/// By id, from 1.
constexpr std::array kBuildOrders{
    220,  120,  110,  100,  130,  120,  140,  160,  200,  170,  180,  190,  150,  90,   70,   20,   30,   10,
    50,   60,   70,   1200, 1185, 1190, 1170, 1160, 1150, 1140, 1150, 1140, 1150, 1180, 1200, 1180, 1190, 1130,
    1120, 1110, 1100, 1090, 1090, 1100, 1080, 1070, 1070, 1080, 1090, 1100, 1110, 1110, 1110, 1110, 1110, 1110,
};
// By id, from 41. The 24 entries cover ids 41 to 64, and IsUnderGround takes its range from this
// length, so a longer table puts more ids underground.
constexpr std::array kUnderGroundOrders{
    1100, 1110, 1090, 1080, 1080, 1090, 1100, 1110, 1120, 1100, 1090, 1080,
    1070, 1060, 1040, 1050, 1060, 1070, 1080, 1090, 1050, 1040, 1030, 1020,
};

// An index outside the table, such as -1 from an id still at 0, gives order 10 instead of a read
// out of bounds.
int OrderAt(std::span<const int> orders, int index) {
    return index >= 0 && index < std::ssize(orders) ? orders[index] : kDefaultOrder;
}

}  // namespace

void BuildingNode::Expose(Fields& fields) {
    fields("animationScale", AnimationScale);
    fields("animationOffset", AnimationOffset);
}

void BuildingNode::Init(int buildingID, int level) {
    _id = buildingID;
    _level = level;
}

void BuildingNode::OnEnable() {
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(DataConstant::MergeEvent_ShowTip, Bind(this, [this] { SetTipActive(true); }));
    events.AddListener(DataConstant::MergeEvent_HideTip, Bind(this, [this] { SetTipActive(false); }));
}

void BuildingNode::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void BuildingNode::SetColliderEnable(bool value) const {
    Get<Collider2D>()->Enable(value);
}

void BuildingNode::SetLockStatus(bool isDefaultActive) {
    // Taps find buildings through their colliders, so a locked building cannot be selected until
    // Unlock turns this on again.
    SetColliderEnable(false);
    LockedGo()->SetActive(true);
    SortOver(*LockedGo()->Child("LockRoot"));
    if (isDefaultActive) {
        Node().SetActive(true);
    }
}

void BuildingNode::PlayUnlockAnimation() {
    Node().SetActive(true);
    LockedGo()->Get<BuildingLock>()->PlayUnlock();
    SoundManager::PlayEffect(SoundEffect::Merge_UnlockBuild);
}

void BuildingNode::Unlock() {
    Node().SetActive(true);
    SetColliderEnable(true);
    LockedGo()->SetActive(false);
    InitBuildTip();
}

void BuildingNode::InitBuildTip() {
    // The badge is looked up only here, so until this runs the tip events reach the building but
    // change nothing.
    _tip = Find<BuildingTip>("BuildTip");
    if (_tip) {
        _tip->SetData(_id, _level);
    }
}

void BuildingNode::SetTipActive(bool value) const {
    if (_tip) {
        _tip->Node().SetActive(value);
        if (value) {
            _tip->OnShowTip();
        }
    }
}

void BuildingNode::DestroyTip() {
    // The member is emptied before the node is destroyed, so later tip events find no badge and a
    // second call does nothing.
    if (const Ref<BuildingTip> tip = std::exchange(_tip, nullptr)) {
        tip->Node().Destroy();
    }
}

bool BuildingNode::IsUnderGround() const {
    // Building 49 lies within the range but counts as above ground: it takes 1110 from
    // kBuildOrders and not 1120 from the underground table.
    return _id >= kFirstUnderGround && _id < kFirstUnderGround + std::ssize(kUnderGroundOrders) &&
           _id != kRaisedBuilding;
}

int BuildingNode::GetBuildOrderID() const {
    return OrderAt(kBuildOrders, _id - 1);
}

int BuildingNode::GetUnderGroundOrderID() const {
    return OrderAt(kUnderGroundOrders, _id - kFirstUnderGround);
}

void BuildingNode::Sort(GameObject& object, int above) const {
    const Ref<SortingGroup> group = object.GetOrAdd<SortingGroup>();
    group->SetSortingLayerName(GetSortLayer());
    group->SetSortingOrder(SortOrder() + above);
}

void BuildingNode::SortOver(GameObject& object) const {
    // Different orders within a table are at least 5 apart, so 2 lifts an object over its own
    // building without passing one with a higher order: at 120 it gets 122, still below 130.
    constexpr int kInFront = 2;
    Sort(object, kInFront);
}

Vec2 BuildingNode::TipPosition() const {
    return Child("ViewAnchor")->Position();
}

Vec2 BuildingNode::ViewLookPositon() const {
    constexpr float kHeadroom = 2;
    constexpr float kPixelsPerUnit = 100;
    if (!_showView) {
        return Node().Position();
    }
    // The notch above alone: an inset at the bottom moves nothing in the town.
    const float notch = static_cast<float>(Device::GetSafeOffset()) / kPixelsPerUnit;
    // With a safe offset of 120 pixels the camera looks 1.2 + 2 = 3.2 units above the anchor, plus
    // the view's own offset.
    return TipPosition() + Vec2(0, notch + kHeadroom + _showView->BuildOffset);
}

Vec2 BuildingNode::UpLookPositon() const {
    return Vec2(Node().Position()) + (_showView ? AnimationOffset : Vec2(0));
}

void BuildingNode::OnBuildingClicked() {
    const Ref<GameObject> canvas = ResManager::Instance().MergeCanvasGo;
    if (_playingUpgrade || !canvas) {
        return;
    }
    // Beside the buildings rather than in this one, whose place in the drawing order the view must not share.
    canvas->SetParent(Child("../.."));
    canvas->SetPosition(TipPosition());
    canvas->SetActive(true);
    ZDEventCenter::Instance().PostEvent(DataConstant::Event_HomeUIMoveOut);
    // Every enabled building listens to this, so the badges of the whole town go, not just this
    // one's.
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_HideTip);

    _showView = CreateView();
    _showView->Node().SetLocalPosition(Vec2(0, _showView->ViewOffset));
    _showView->Init(_id, _level);
    _showView->PlayPopupAnimation();
    _showView->OnDismissView += Bind(this, &BuildingNode::OnViewDismissed);
}

Ref<TownViewBase> BuildingNode::CreateView() const {
    const char* key = AddressableRes::Merge_TaskView;
    // Finished tasks are tested before the level, so a finished building at level 1 gets the
    // finish view and leaves the unlock guide untouched.
    if (MergeData::Current().IsFinishAllBuildTask(_id)) {
        key = AddressableRes::Merge_TaskFinishView;
    } else if (_level == 1) {
        key = AddressableRes::Merge_TaskUnlockView;
        if (const GuideMainData& guides = GuideMainData::Instance(); guides.HasMergeGuide(GuideID::UnlockBuild)) {
            guides.GuideFinish(GuideID::UnlockBuild);
        }
    }
    return ResManager::Instance().ShowBuildView(key)->Get<TownViewBase>();
}

void BuildingNode::OnViewDismissed(bool isCloseButton) {
    ResManager::Instance().RecycleMergeView(&std::exchange(_showView, nullptr)->Node());
    // The listeners are taken out before they run, so each hears one dismissal and has to
    // subscribe again for the next view. By then _showView is already empty.
    std::exchange(OnDismissView, {}).Run(isCloseButton);
}

void BuildingNode::HideView(bool animation) {
    if (const Ref<TownViewBase> view = _showView; view && animation) {
        view->PlayDismissAnimaton(true);
    } else if (view) {
        // Has to come before the completion, which would otherwise reach the listeners of a view
        // that is being replaced.
        OnDismissView.Clear();
        view->OnDismissCompleted(true);
    }
}

}  // namespace Game
