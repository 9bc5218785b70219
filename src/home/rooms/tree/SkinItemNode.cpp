/*
 * Shows one skin picture, pulses it while it is selected and animates its arrival. Init stores the
 * address and makes the shared highlight material, then Reload loads the picture and sizes the
 * node; a later change of skin needs only Reload. Selection swaps the material on the image and
 * runs an endless tween on its brightness. PlayBuildAnimation queues a tween sequence and returns
 * at once with a duration for the caller to wait on.
 */
#include "home/rooms/tree/SkinItemNode.h"

#include "assets/pictures/components/ZDRawImageWebp.h"
#include "engine/render/Material.h"
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Game {
namespace {

constexpr std::string_view kBrightProperty = "_Bright";
constexpr float kAppearSeconds = 0.16f;

/// One highlight for every skin picture, so that they all pulse alike.
MaterialPtr& BrightMaterial() {
    // Starts out null and is filled by the first Init, so readers have to allow for an empty
    // pointer.
    static MaterialPtr material;
    return material;
}

}  // namespace

void SkinItemNode::Init(StoryBuildingType buildingType, int buildingId, int roomId, int slotId, int skinId,
                        const Game::SkinItemCfg& skinItemCfg) {
    BuildingType = buildingType;
    BuildingID = buildingId;
    RoomID = roomId;
    _slotID = slotId;
    if (!BrightMaterial()) {
        BrightMaterial() = Material::Create("ZDImage/ImageBright");
    }
    Reload(skinId, skinItemCfg);
}

// Looks the child up on each call and adds the picture component the first time it is needed.
ZDRawImageWebp& SkinItemNode::Image() const {
    return *Child("Image")->GetOrAdd<ZDRawImageWebp>();
}

void SkinItemNode::Reload(int skinId, const Game::SkinItemCfg& skinItemCfg) {
    _skinID = skinId;
    SkinItemCfg = skinItemCfg;
    // Slot 3 is named "3" for Idx 0 and "3_2" for Idx 2.
    Node().SetName(SkinItemCfg.Idx > 0 ? fmt::format("{}_{}", _slotID, SkinItemCfg.Idx) : std::to_string(_slotID));
    ZDRawImageWebp& image = Image();
    // The load has to be synchronous and come first, because the node's size is taken from the
    // loaded picture below.
    image.ReloadWebpTextureSync(
        BuildingRes::GetSkinItemFile({BuildingType, BuildingID, RoomID}, _slotID, _skinID, SkinItemCfg.Idx));
    image.SetScale(SkinItemCfg.Scale);
    // The node takes the scaled size while the scale itself sits on the image: a 200 by 100
    // picture at 0.5 makes a 100 by 50 node. The node's own scale stays free for the build
    // animations.
    SetWidth(image.Width() * SkinItemCfg.Scale);
    SetHeight(image.Height() * SkinItemCfg.Scale);
    SetPivot(SkinItemCfg.Pivot);
    SetPosition2D(SkinItemCfg.Position);
}

void SkinItemNode::OnSelected() {
    SetBright(true);
    // Ends an earlier pulse, so that selecting twice does not leave two tweens writing the same
    // value.
    _brightTweener.Kill();
    _brightValue = _brightMax;
    SetBrightValue(_brightValue);
    // The tween ends with the node, so it may reach back into it.
    _brightTweener = Tween::Value(this, _brightMax, -_brightMin, _brightDuration, [this](float value) {
                         _brightValue = value;
                         SetBrightValue(value);
                     }).Loops(kForever, LoopType::Yoyo);
}

void SkinItemNode::OnUnselected() {
    // The tween goes first, or its next update would overwrite the zero. As the material is
    // shared, the zero also reaches other nodes wearing it, until a running pulse writes again.
    _brightTweener.Kill();
    _brightValue = 0;
    SetBrightValue(0);
    SetBright(false);
}

void SkinItemNode::SetBrightValue(float value) {
    if (const MaterialPtr& material = BrightMaterial()) {
        material->SetFloat(kBrightProperty, value);
    }
}

void SkinItemNode::SetBright(bool on) {
    _bright = on;
    Image().GetRawImage().SetMaterial(on ? BrightMaterial() : nullptr);
}

float SkinItemNode::PlayBuildAnimation() {
    const SkinAniamtionCfg& animation = SkinItemCfg.AniamtionCfg;
    // The range test relies on the enum keeping Jump first and Grow last among the animated types.
    // Anything outside it leaves the node untouched and visible.
    if (animation.AniType != SkinAniType::General || animation.BuildType < SkinBuildType::Jump ||
        animation.BuildType > SkinBuildType::Grow) {
        return 0;
    }
    // The resting height, read before a case moves the node; the cases that move it all end back
    // here.
    const float y = PositionY();
    ZDRawImageWebp& image = Image();
    // The node stays inactive through BuildDelay, and the image starts transparent so that each
    // case can fade it in.
    Node().SetActive(false);
    image.SetOpacity(0);
    const Tween steps = Tween::Sequence(this).AppendInterval(animation.BuildDelay);
    steps.AppendCallback(Bind(this, [this] { Node().SetActive(true); }));
    const auto fadeIn = [&image](float seconds) { return Tween::Fade(image.GetRawImage(), 1, seconds); };
    float seconds = 0;
    switch (animation.BuildType) {
        case SkinBuildType::Jump: {
            Log::Info("SkinItemNode PlayJump");
            // Half the height, capped: a picture 100 high gets 50, one 400 high gets 83.33. With y
            // at 0 and a lift of 50, the node goes from -50 to 50 and back to 0.
            const float lift = std::min(83.333336f, Height() * 0.5f);
            SetScale2D({1.2f, 1});
            SetPositionY(y - lift);
            steps.Append(Tween::LocalMoveY(Node(), y + lift, 0.1f))
                .Join(Tween::Scale(Node(), {1.1f, 0.8f}, 0.1f))
                .Join(fadeIn(0.1f));
            // The scale steps all start together as the picture comes down; the last one started holds.
            steps.Append(Tween::LocalMoveY(Node(), y, 0.1f)).Join(Tween::Scale(Node(), 1, 0.2f));
            seconds = BuildAnimationDuration_Jump;
            break;
        }
        case SkinBuildType::Scale:
            SetScale(0);
            // The fade takes 0.16 seconds and the scale, joined to it, 0.52, so the picture is
            // opaque well before it reaches full size.
            steps.Append(fadeIn(kAppearSeconds).Ease(Ease::OutSine));
            steps.Join(Tween::Scale(Node(), 1, BuildAnimationDuration_Scale)
                           .Ease(AnimationCurvePools::Instance().SlotBuildScale));
            seconds = BuildAnimationDuration_Scale;
            break;
        case SkinBuildType::Drop:
            SetScale(0);
            // Rises to y + 50, falls to y, bounces to y + 10 and settles. The steps take 0.16 +
            // 0.17 + 0.1 + 0.1 = 0.53 seconds, just within the returned 0.55.
            steps.Append(Tween::Scale(Node(), 1, kAppearSeconds).Ease(Ease::OutSine))
                .Join(fadeIn(kAppearSeconds).Ease(Ease::OutSine))
                .Join(Tween::LocalMoveY(Node(), y + 50, kAppearSeconds).Ease(Ease::OutSine));
            steps.Append(Tween::LocalMoveY(Node(), y, 0.17f).Ease(Ease::InOutSine))
                .Append(Tween::LocalMoveY(Node(), y + 10, 0.1f).Ease(Ease::InOutSine))
                .Append(Tween::LocalMoveY(Node(), y, 0.1f));
            seconds = BuildAnimationDuration_Drop;
            break;
        case SkinBuildType::Swing: {
            Log::Info("SkinItemNode PlaySwing");
            // Heights are measured from y, but turns are relative to the angle reached so far. The
            // turns must add up to zero, as 5 - 5 - 3 + 3 does, and the last height must be 0, or
            // the picture comes to rest askew or off its place.
            constexpr struct {
                float height, turn, seconds;
            } kSways[] = {{0, 0, 0.17f}, {8, 5, 0.1f},           {0, -5, 0.13f}, {2.6666667f, -3, 0.1f},
                          {0, 3, 0.1f},  {2.6666667f, 0, 0.13f}, {0, 0, 0.07f}};
            SetScale(0);
            SetPositionY(y + 53.333332f);
            steps.Append(Tween::Scale(Node(), 1, kAppearSeconds)).Join(fadeIn(kAppearSeconds));
            for (const auto& [height, turn, time] : kSways) {
                steps.Append(Tween::LocalMoveY(Node(), y + height, time));
                if (turn != 0) {
                    steps.Join(Tween::Rotate(Node(), turn, time).Relative());
                }
            }
            seconds = BuildAnimationDuration_Swing;
            break;
        }
        case SkinBuildType::Grow:
            Log::Info("SkinItemNode PlayGrow");
            SetScale2D({0.8f, 0.3f});
            // The four steps take 0.13 + 0.13 + 0.2 + 0.2 = 0.66 seconds, which is
            // BuildAnimationDuration_Grow; change them together.
            steps.Append(Tween::Scale(Node(), {0.95f, 1.1f}, 0.13f)).Join(fadeIn(0.13f));
            steps.Append(Tween::Scale(Node(), {1.05f, 0.95f}, 0.13f))
                .Append(Tween::Scale(Node(), {0.98f, 1.02f}, 0.2f))
                .Append(Tween::Scale(Node(), 1, 0.2f));
            seconds = BuildAnimationDuration_Grow;
            break;
        default: break;
    }
    return animation.BuildDelay + seconds;
}

}  // namespace Game
