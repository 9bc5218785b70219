/*
 * Gives the town map its moving parts: chunks that draw pooled pictures and report their
 * visibility, clouds that wobble, fish, labels that dodge the interface, and progress badges. A
 * chunk entering or leaving the screen adjusts the counter of each decoration it holds, then posts
 * an event with its id. Labels work anew from their resting place in every LateUpdate and share
 * one measurement of the home screen's button columns per frame. Texts and badges refresh when
 * enabled and on events, and drop their listeners when disabled.
 */
#include "merge/town/map/Scenery.h"

#include "app/data/DataConstant.h"
#include "assets/Device.h"
#include "assets/pictures/WebpTexturesPool.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/screen/HomeView.h"
#include "merge/config/BuildUnlockConf.h"
#include "merge/state/MergeData.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {

using namespace Stagecraft;

void MapChunkNode::Expose(Fields& fields) {
    fields("id", _chunkID);
    fields("webp", _webpFile);
    fields("effects", _visibleObjects);
}

void KeepInView::Expose(Fields& fields) {
    fields("halfSize", _halfSize);
    fields("reach", _reach);
    fields("sink", _sink);
}

Rect KeepInView::Box() const {
    return Rect::Around(Vec2(Node().Position()), 2.f * _halfSize * glm::abs(Vec2(Node().WorldScale())));
}

namespace {

/// What the home screen's columns of event buttons take of the world that the camera shows.
/// What the columns take of the screen, found once a frame for all the labels.
struct ColumnsOnScreen {
    int64_t Frame = -1;
    std::vector<Rect> Taken;
};

std::vector<Rect> ColumnsInWorld(const Camera& camera) {
    auto& known = Global<ColumnsOnScreen>();
    // The first label to ask in a frame measures the columns and the others reuse the result. With
    // the home screen absent or inactive the list stays empty.
    if (known.Frame != Time::Frame()) {
        known = {.Frame = Time::Frame()};
        const Ref<HomeView> home = HomeView::Instance();
        for (const char* name : {"TopLeftMaskNode", "TopRightMaskNode"}) {
            const Ref<GameObject> node = home && home->Node().IsActive() ? home->Node().Find(name) : nullptr;
            const Ref<LRNodeAdaptive> column = node ? node->Get<LRNodeAdaptive>() : nullptr;
            if (const Rect taken = column ? column->ButtonsOnScreen() : Rect{}; !taken.IsEmpty()) {
                known.Taken.push_back(taken);
            }
        }
    }
    std::vector<Rect> columns;
    for (const Rect& taken : known.Taken) {
        const Vec2 low(camera.ScreenToWorldPoint(taken.min));
        // The corners are sorted again after conversion, so the rectangle stays valid even if the
        // camera flips an axis.
        const Vec2 high(camera.ScreenToWorldPoint(taken.max));
        columns.push_back({glm::min(low, high), glm::max(low, high)});
    }
    return columns;
}

}  // namespace

void KeepInView::LateUpdate() {
    // Of the screen's width, of its height under the counters, and of its height over the home screen's Level and
    // Merge buttons and tabs.
    constexpr float kMargin = 0.02f;
    constexpr float kCounters = 0.1f;
    constexpr float kButtons = 0.27f;
    // A label that cannot stay whole fades out over this share of its half size, so it is never seen cut.
    constexpr float kFadeShare = 0.3f;
    const Ref<Camera> camera = Camera::Main();
    GameObject& label = Node();
    // Going back to rest first makes every measurement below independent of the last frame's
    // shift; otherwise shifts would add up. An early return also leaves the label here.
    label.SetLocalPosition(_rest);
    const Vec2 scale = glm::abs(Vec2(label.WorldScale()));
    // World scale over local scale leaves the parents' share, which turns a world shift into a
    // local one: 0.5 over 0.25 is 2, so a shift of 1 becomes 0.5. A local scale of 0 gives no
    // finite number and is caught below.
    const Vec2 parentScale = scale / glm::abs(Vec2(label.LocalScale()));
    if (!camera || !std::isfinite(parentScale.x) || !std::isfinite(parentScale.y) || parentScale.x <= 0 ||
        parentScale.y <= 0) {
        return;
    }
    const Rect view = camera->WorldRect();
    // In a view of 20 by 40 centred on 0, a label with a world half size of 1.5 by 0.5 gets an
    // inset of 0.4 + 1.5 = 1.9 and 4 + 0.5 = 4.5.
    const Vec2 inset = Vec2(kMargin * view.Size().x, kCounters * view.Size().y) + _halfSize * scale;
    const Vec2 at = label.Position();
    Vec2 wanted{0};
    // In a narrower view the lower bound of the clamp would pass the upper one, which std::clamp
    // does not allow, so the label then gets no sideways wish from the edges.
    if (view.Size().x > 2 * inset.x) {
        wanted.x = std::clamp(at.x, view.min.x + inset.x, view.max.x - inset.x) - at.x;
    }
    const float over = kButtons * view.Size().y + _halfSize.y * scale.y;
    // Negative moves down from the counters, positive up from the buttons. In that same view the
    // limits are 15.5 and -8.7, so a label at 17 wants -1.5 and one at -10 wants 1.3.
    wanted.y = -std::max(at.y - (view.max.y - inset.y), 0.0f) + std::max(view.min.y + over - at.y, 0.0f);
    // Beside a column of event buttons it slides out from under them, towards the middle.
    const Vec2 half = _halfSize * scale;
    const float gap = kMargin * view.Size().x;
    for (const Rect& column : ColumnsInWorld(*camera)) {
        // Overlap is tested at the height the label wants, since moving down from the counters can
        // bring it beside a column.
        const float y = at.y + wanted.y;
        if (y + half.y <= column.min.y || y - half.y >= column.max.y) {
            continue;
        }
        if (column.Center().x > view.Center().x) {
            // Taking the minimum keeps the stronger push to the left. With the column's edge at 7,
            // a gap of 0.4 and a half width of 1.5, a label at 6 wants -0.9.
            wanted.x = std::min(wanted.x, column.min.x - gap - half.x - at.x);
        } else {
            wanted.x = std::max(wanted.x, column.max.x + gap + half.x - at.x);
        }
    }
    const Vec2 shift(std::clamp(wanted.x, -_reach * scale.x, _reach * scale.x),
                     std::clamp(wanted.y, -_sink * scale.y, _sink * scale.y));
    label.SetLocalPosition(_rest + shift / parentScale);

    // Sideways it fades over the end of its slide and is gone once it can follow no further, before the edge comes;
    // under the counters or the buttons it fades past the end of its sink or rise, as they hide it from their line on.
    const Vec2 fade = kFadeShare * _halfSize * scale;
    const float roomX = _reach * scale.x - std::abs(wanted.x);
    // Without a wish to move the label stays opaque, even with a reach of 0. Otherwise, with 0.3
    // of the reach left and a fade length of 0.45, alpha is 0.67.
    const float alphaX = wanted.x == 0 ? 1 : std::clamp(roomX / fade.x, 0.0f, 1.0f);
    const float alphaY = std::clamp(1 - std::abs(wanted.y - shift.y) / fade.y, 0.0f, 1.0f);
    const float alpha = std::min(alphaX, alphaY);
    // The group is added the first time a label has to fade. From then on it is written every
    // time, so the label also returns to full alpha.
    if (!_fade && alpha < 1) {
        _fade = label.GetOrAdd<CanvasGroup>();
    }
    if (_fade) {
        _fade->Alpha = alpha;
    }
}

SpritePtr MapChunkNode::CreateSprite() {
    constexpr Vec2 kChunkSize{20.48f, 20.48f};
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (_pooled) {
        return renderer->GetSprite();
    }
    const DataAssetPtr asset = Catalogue::TryLoad<DataAsset>(_webpFile);
    const TexturePtr texture = asset ? WebpTexturesPool::Instance().GetTexture(asset) : nullptr;
    if (!texture) {
        return nullptr;
    }
    // Set only once a texture is held, so a failed load can be tried again and OnDestroy releases
    // just what was taken.
    _pooled = asset;
    // Scaling the pixels per unit along with the picture keeps its world size: half the pixels at
    // half the density cover the same ground.
    const float scale = Device::ISLow() ? Device::GetWebpScale() : 1;
    WebpUtil::SetRendererSprite(*renderer, Sprite::Whole(texture, WebpUtil::kCenter, kPixelsPerUnit * scale),
                                kChunkSize);
    return renderer->GetSprite();
}

void MapChunkNode::OnDestroy() {
    if (_pooled) {
        WebpTexturesPool::Instance().ReleaseTexture(_pooled);
    }
}

void MapChunkNode::Announce(bool isVisible) const {
    // Decorations count visible chunks, so one shared by two chunks keeps running when the first
    // leaves, as its count only falls from 2 to 1.
    for (const Ref<TownEffect>& effect : _visibleObjects) {
        isVisible ? effect->AddVisibleCount() : effect->SubVisibleCount();
    }
    ZDEventCenter::Instance().PostEvent(
        isVisible ? DataConstant::MergeEvent_BecameVisible : DataConstant::MergeEvent_BecameInvisible, _chunkID, 0);
}

void CloudNode::Start() {
    _root = Find(_selfRoot ? "." : "../..");
    _defalutScale = _root ? _root->LocalScale() : _defalutScale;
}

void CloudNode::OnClicked() {
    constexpr struct {
        float Bulge;
        float Seconds;
    } kSwings[] = {{0.14f, Frames(6)},   {-0.06f, Frames(7)}, {0.035f, Frames(8)},
                   {-0.015f, Frames(8)}, {0.007f, Frames(8)}, {0, Frames(8)}};
    if (!_root) {
        return;
    }
    _wobble.Kill();
    // A tap during a wobble starts again from the resting scale, so quick taps cannot build up a
    // distortion. From scale 1 the swings go to 1.14 by 0.86, then 0.94 by 1.06, and end at 1 by
    // 1.
    _root->SetLocalScale(_defalutScale);
    _wobble = Tween::Sequence(this);
    for (Ease ease = Ease::OutSine; const auto& [bulge, seconds] : kSwings) {
        _wobble.Append(Tween::Scale(_root, _defalutScale * Vec3(1 + bulge, 1 - bulge, 1), seconds).Ease(ease));
        ease = Ease::InOutSine;
    }
}

void FishController::SetFishActive(bool active) const {
    if (_fishRoot) {
        _fishRoot->SetActive(active);
    }
}

void LevelUnlockText::Reload() const {
    const int level = BuildUnlockConf::Get().GetBuildUnlockLv(_buildId);
    Write(Node(), ".", fmt::format("{} {}", BuildTask::Text("BuildingTask.Level"), level));
}

void LevelUnlockText::OnEnable() {
    // Reloading here also picks up a language change that happened while the label was disabled
    // and not listening.
    Reload();
    ZDEventCenter::Instance().AddListener(DataConstant::CustomEvent_UpdatedLanguage,
                                          Bind(this, &LevelUnlockText::Reload));
}

void LevelUnlockText::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void BuildingLock::PlayUnlock() const {
    Show(Node(), "LockRoot/TextRoot", false);
    PlayClip(Node(), "LockRoot/Unlock", "Open");
}

void BuildingTip::SetData(int buildId, int buildLevel) {
    _buildId = buildId;
    _buildLevel = buildLevel;
    UpdateProgress();
}

void BuildingTip::OnEnable() {
    ZDEventCenter::Instance().AddListener(DataConstant::MergeEvent_TaskCompleted,
                                          Bind(this, &BuildingTip::UpdateProgress));
    UpdateProgress();
}

void BuildingTip::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void BuildingTip::OnShowTip() {
    // A badge that is already active only gets fresh numbers, while a hidden one is activated and
    // then pops up.
    if (Node().IsActiveSelf()) {
        return UpdateProgress();
    }
    Node().SetActive(true);
    PlayPopupAnimation();
}

void BuildingTip::UpdateProgress() const {
    constexpr Vec2 kFullBar{1.54f, 1.67f};
    // The bar looks full only when it is.
    constexpr int kNearlyFull = 90;
    // The badge can be enabled before SetData has given it a building, and there is no progress to
    // ask for until then.
    if (_buildId == 0) {
        return;
    }
    const int percent = MergeData::Current().GetBuildProgress(_buildId);
    // At 95 percent the text says 95% but the bar stops at 90 percent of its height, about 1.5 of
    // 1.67; at 100 it is full.
    const int height = percent < 100 ? std::min(percent, kNearlyFull) : percent;
    Show(Node(), "Root/Lock", _buildLevel == 1);
    Show(Node(), "Root/Hammer", _buildLevel != 1);
    Write(Node(), "Root/Progress", fmt::format("{}%", percent));
    Child<SpriteRenderer>("Root/Foreground")->SetSize({kFullBar.x, kFullBar.y * height / 100});
}

void BuildingTip::PlayPopupAnimation() {
    constexpr float kStartScale = 0.2f;
    constexpr float kSeconds = 0.25f;
    // While the held tween tests as true, another call must not throw the scale back to 0.2.
    if (!_popping) {
        Child("Root")->SetLocalScale(kStartScale);
        _popping = Tween::Scale(Child("Root"), 1, kSeconds).Ease(Ease::OutBack);
    }
}

}  // namespace Game
