/*
 * Plays short-lived feedback: fading texts, props that rise and vanish, notices that slide in from
 * the top, and rows of icons that jump to a target. The icon rows meet in PlayJumpRow, which
 * spaces them in time and gives the callback to one icon, the first or the last. Timed steps hold
 * copies of what they need, because they run after the method that queued them has returned. Tips,
 * rising props, notices and the star are destroyed here, while a jumping icon is handed over to
 * RewardJump.
 */
#include "economy/presentation/layer/RewardsEffect.h"
#include "assets/Device.h"
#include "economy/presentation/RewardHome.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/effects/RewardJump.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

using namespace Stagecraft;

// In local units. Drift takes a final height and not a distance, so a tip that doesn't start at
// zero must add its own y.
constexpr float kRise = 100;

/// Fades in while growing, drifts up to `height`, and fades away.
void Drift(const Ref<GameObject>& tip, float height, float riseSeconds, float fadeOutAt) {
    // Growing takes 20 frames and fading in 10, and the rise begins once the tip is opaque. The
    // fade out lasts 20 frames from fadeOutAt, so the caller must destroy the tip later than that.
    SetOpacity(*tip, 0);
    Tween::Sequence(tip)
        .Insert(0, Tween::Scale(tip, 1, Frames(20)))
        .Insert(0, Tween::Fade(tip, 1, Frames(10)))
        .Insert(Frames(10), Tween::LocalMoveY(tip, height, riseSeconds))
        .Insert(fadeOutAt, Tween::Fade(tip, 0, Frames(20)));
}

/// How far the tip must move sideways to show the whole of its text on the screen: none unless the text would cross
/// the left or the right edge, and just enough otherwise. A text wider than the screen is centred on it.
float ShiftOntoScreen(const GameObject& tip, std::string_view textPath) {
    // The pop at the start grows the text a tenth beyond its size.
    constexpr float kPop = 1.1f;
    const Ref<Text> label = tip.Find<Text>(textPath);
    const Ref<Canvas> canvas = Canvas::Of(tip);
    // Without a label or a canvas there is nothing to measure, so the tip stays where it is.
    if (!label || !canvas) {
        return 0;
    }
    // Best fit has chosen the size of type now that the text is set, so this is the width that is drawn.
    float half = label->Layout().Size().x / 2;
    // Shadows draw beyond the glyphs. Their sideways distance is added to both halves, whichever
    // way they fall: a half width of 150 with one shadow at -3 becomes 153.
    for (const auto& edge : label->Node().GetAll<Shadow>()) {
        half += std::abs(edge->EffectDistance.x);
    }
    const Rect box = label->Node().GetRectTransform()->LocalRect();
    const TextAnchor anchor = label->Style.anchor;
    const bool left =
        anchor == TextAnchor::UpperLeft || anchor == TextAnchor::MiddleLeft || anchor == TextAnchor::LowerLeft;
    const bool right =
        anchor == TextAnchor::UpperRight || anchor == TextAnchor::MiddleRight || anchor == TextAnchor::LowerRight;
    // Finds the middle of the drawn text, which is not the middle of its box when the text hugs
    // one side. In a box from -200 to 200 with a half width of 50, it is -150 for left, 150 for
    // right and 0 for centred text.
    const float middle = left ? box.min.x + half : right ? box.max.x - half : box.Center().x;
    // Measured at the label's resting scale: the tip's clip may have shrunk it for its first frame already.
    const Vec2 place = tip.ToLocal(label->Node().Position());
    // The rectangle has no height because only the horizontal extent matters. The pop widens the
    // text around its middle, so a half width of 100 is checked as 110.
    const Rect local{Vec2(place.x + middle - half * kPop, place.y), Vec2(place.x + middle + half * kPop, place.y)};
    const Rect drawn = tip.LocalToWorld().Bounds(local);
    // The screen edges are brought into world units, the same as the drawn bounds, so the shift
    // can be added to a world position.
    const float screenLeft = canvas->ScreenToWorld({0, 0}).x;
    const float screenRight = canvas->ScreenToWorld({static_cast<float>(Screen::Width()), 0}).x;
    // This case must come first: a text wider than the screen would cross both edges, and pushing
    // it in from the left would only lose more of its right.
    if (drawn.Width() > screenRight - screenLeft) {
        return (screenLeft + screenRight) / 2 - drawn.Center().x;
    }
    if (drawn.min.x < screenLeft) {
        return screenLeft - drawn.min.x;
    }
    // Zero if the right edge is clear, negative if the text must move left. With the screen ending
    // at 5, a text ending at 5.4 gives -0.4, and one ending at 4 gives 0.
    return std::min(0.f, screenRight - drawn.max.x);
}

}  // namespace

void RewardsEffect::CreateFadeTxt(std::string_view txt) {
    const Ref<GameObject> tip = Spawn("Common/UI/FadeTipText", Panel());
    Write(*tip, "TipText", txt);
    // Drift grows the tip from whatever scale it has, so it must start from nothing here.
    tip->SetLocalScale(0.f);
    Drift(tip, kRise, 1, Frames(90));
    // The fade out runs from frame 90 to frame 110, so the tip is already invisible when it goes.
    tip->Destroy(Frames(115));
}

void RewardsEffect::CreateFadeTxt_Collect(int num, Vec3 pos) {
    const Ref<GameObject> tip = PlaceAt("Common/UI/FadeTipText_Collect", pos);
    Write(*tip, "TipText", fmt::format("+{}", num));
    // The tip was placed at a given point, so the rise is added to its own height: from 40 it
    // drifts to 140.
    Drift(tip, tip->LocalPosition().y + kRise, Frames(40), 1);
    tip->Destroy(1.5f);
}

void RewardsEffect::CreateMergeTipTxt(std::string_view txt, MergeTextType type, Vec2 pos) {
    // Types other than Pink and Yellow use the green prefab.
    const char* colour = type == MergeTextType::Pink ? "Pink" : type == MergeTextType::Yellow ? "Yellow" : "Green";
    const Ref<GameObject> tip = ShowBoardTip(fmt::format("Common/UI/MergeText{}", colour), "TipText", txt, pos);
    // The shift depends on the width of the text, so it can be measured only after ShowBoardTip
    // has written it.
    tip->SetPosition(tip->Position() + Vec3(ShiftOntoScreen(*tip, "TipText"), 0, 0));
}

void RewardsEffect::CreateMergeEnergyAssistTxt(std::string_view txt, Vec2 pos) {
    ShowBoardTip("Common/UI/EnergyAssistChangeTip", "TipText/Text", txt, pos);
}

// The tip is returned so that the caller can still move it. Its life is fixed at 56 frames,
// whatever the length of the clip.
Ref<GameObject> RewardsEffect::ShowBoardTip(std::string_view key, std::string_view textPath, std::string_view txt,
                                            Vec2 pos) {
    const Ref<GameObject> tip = PlaceAt(key, pos);
    PlayClip(*tip, ".", "Ani_Merge_Boardfull");
    Write(*tip, textPath, txt);
    tip->Destroy(Frames(56));
    return tip;
}

void RewardsEffect::PlayPropFlyUpFade(Vec3 startPos, PropID propId, int propNum, float finalScale,
                                      const Action<>& callBack) {
    // The icon pops to 1.2 times its final scale, settles by 0.23 s, sparkles, rests until 0.43 s
    // and then rises for one second. With finalScale 0.6 the peak is 0.72.
    const Ref<GameObject> icon = PlaceAt("Other/PassPropReward", startPos);
    // Kept before anything moves, since both the sparkle and the height of the rise are reckoned
    // from it.
    const Vec3 start = icon->LocalPosition();
    icon->SetName("FlyUpProp");
    PropFactory::NewUIPropView(icon, propId, propNum)->SetActive(true);
    icon->SetLocalScale(0.f);
    SetOpacity(*icon, 1);
    Schedule()
        .Append(Tween::Scale(icon, finalScale * 1.2f, 0.15f).Ease(Ease::OutBack))
        .Append(Tween::Scale(icon, finalScale, 0.08f).Ease(Ease::InOutQuad))
        .AppendCallback(Bind(this, [=, this] { Sparkle("Other/PropBornStarsUI", start, 1.2f); }))
        .AppendInterval(0.2f)
        .Append(Tween::LocalMoveY(icon, start.y + kRise, 1))
        .Insert(0.5f, Tween::Fade(icon, 0, 0.5f))
        .OnComplete(SelfContained([=] {
            // The fade is inserted at 0.5 s and ends at 1 s, but the rise goes on until 1.43 s.
            // The callback therefore comes a little after the icon has vanished.
            icon->Destroy();
            callBack();
        }));
}

void RewardsEffect::PlayPropListFlyUpFade(const std::vector<int>& propList, Vec3 startPos, Action<> callBack) {
    PlayPropListFlyUpFade(propList, startPos, 0.6f, std::move(callBack));
}

void RewardsEffect::PlayPropListFlyUpFade(const std::vector<int>& propList, Vec3 startPos, float finalScale,
                                          Action<> callBack) {
    constexpr float kInterval = 0.35f;
    const std::vector<Prop> props = PropFactory::ToProps(propList);
    // With no props no flight would ever report back, so the caller is answered at once.
    if (props.empty()) {
        return callBack();
    }
    // One shared counter for the whole list: every flight reports to it once, so its count must
    // equal the number of props queued below.
    const Action<> onFaded = AfterAll(static_cast<int>(props.size()), std::move(callBack));
    const Tween steps = Schedule();
    Vec3 place = startPos;
    for (const Prop& prop : props) {
        // The steps start 0.35 s apart while one flight takes 1.43 s, so neighbours overlap. Three
        // props start at 0, 0.35 and 0.7 s, and the last one ends at about 2.13 s.
        steps.AppendCallback(
            Bind(this, [=, this] { PlayPropFlyUpFade(place, prop.Id, prop.Num, finalScale, onFaded); }));
        steps.AppendInterval(kInterval);
        // The first prop rises from startPos itself. Later ones are scattered around startPos and
        // not around the prop before, so the group doesn't wander off.
        place = startPos + Vec3{Random::Decor().Range(-1.5f, 1.5f), Random::Decor().Range(-0.5f, 0.5f), 0};
    }
}

void RewardsEffect::ShowFromTopToBottom(const Ref<GameObject>& obj, float duration, Action<> moveInCallBack,
                                        Action<> moveOutCallBack) {
    constexpr float kSlideSeconds = 0.42f;
    // An object that can't be laid out is ignored, and neither callback runs.
    if (!obj || !obj->GetRectTransform()) {
        return;
    }
    obj->SetParent(Panel());
    // Heights are measured from the middle of the panel. With a panel 1000 high and a notice 100
    // high, the notice starts at 600, rests at 400 less the safe offset, and leaves to 600 again.
    const float edge = Panel()->GetRectTransform()->Height() / 2;
    const float height = obj->GetRectTransform()->Height();
    obj->SetLocalPosition(Vec3(0, edge + height, 0));
    // The object is destroyed on kill and not on completion, so a sequence that is cut short takes
    // its notice away too.
    Schedule()
        .Id("RewardsEffect")
        .Append(Tween::LocalMoveY(obj, edge - height - Device::GetSafeOffset(), kSlideSeconds).Ease(Ease::OutBack))
        .AppendCallback(std::move(moveInCallBack))
        .AppendInterval(duration)
        .Append(Tween::LocalMoveY(obj, edge + height, kSlideSeconds).Ease(Ease::InBack))
        .OnComplete(std::move(moveOutCallBack))
        .OnKill(SelfContained([obj] { obj->Destroy(); }));
}

// Shows one notice at a time and calls itself when that one has slid out. The chain ends when
// there is no source or the source has nothing left.
void RewardsEffect::DisplayTaskCompleted() {
    constexpr float kHoldSeconds = 1;
    const auto& next = TaskNotices();
    std::optional<TaskNotice> notice = next ? next() : std::nullopt;
    if (!notice) {
        return;
    }
    SetRoot(EffectMgr::GetTopTransform());
    ShowFromTopToBottom(notice->Object, kHoldSeconds, std::move(notice->OnShown),
                        Bind(this, [this] { DisplayTaskCompleted(); }));
}

void RewardsEffect::PlayJumpRow(const std::string& prefab, Vec3 startPos, const Ref<GameObject>& endGo, int count,
                                float diffx, int caller, Action<> complete, bool isJump) {
    // An empty row still answers its caller. Callers rely on this and pass a count of 0 when there
    // is no target or no icon to show.
    if (count < 1) {
        return complete();
    }
    const Tween steps = Schedule();
    for (int i = 0; i < count; ++i) {
        // Each icon sits one step further along x and one unit deeper in z than the one before:
        // the third starts at startPos plus (2 * diffx, 0, 2).
        const Vec3 start = startPos + Vec3(diffx, 0, 1) * static_cast<float>(i);
        // Only the caller's icon calls back, and it takes the callback along.
        Action<> onLanded = i == caller ? std::exchange(complete, nullptr) : nullptr;
        // The prefab name is copied into the step as a string. A view would not do, because the
        // text behind it may be gone when the step runs.
        steps.AppendCallback(Bind(this, [=, this, onLanded = std::move(onLanded)] {
            PlayRewardFlyTest(prefab, start, endGo, i == count - 1, isJump, onLanded);
        }));
        steps.AppendInterval(0.2f);
    }
}

void RewardsEffect::PlayRewardFlyTest(std::string_view prefab, Vec3 startPos, const Ref<GameObject>& endGo, bool isLast,
                                      bool isJump, const Action<>& complete) {
    const Ref<RewardJump> icon = PlaceAt(prefab, startPos)->GetOrAdd<RewardJump>();
    Log::Info("SetParent Panel;");
    // The way of moving has to be set before PlayJumpAni starts the flight.
    icon->SetIsJump(isJump);
    icon->PlayJumpAni(startPos, endGo, isLast, complete);
}

void RewardsEffect::PlayGetRewardJump(std::string_view prefab, Vec3 startPos, const Ref<GameObject>& endGo, int keyNum,
                                      float diffx, Action<> complete, bool isJump) {
    // Caller 0 ties the callback to the first icon, so it can run while later icons are still on
    // their way.
    PlayJumpRow(std::string(prefab), startPos, endGo, keyNum, diffx, 0, std::move(complete), isJump);
}

void RewardsEffect::PlayGetRewardJumpLastCallBack(std::string_view prefab, Vec3 startPos, const Ref<GameObject>& endGo,
                                                  int keyNum, float diffx, Action<> complete, bool isJump) {
    // Ties the callback to the last icon. For keyNum 0 the index is -1, but PlayJumpRow returns
    // before it looks at it.
    PlayJumpRow(std::string(prefab), startPos, endGo, keyNum, diffx, keyNum - 1, std::move(complete), isJump);
}

void RewardsEffect::PlayGetKey(Vec3 startPos, const Ref<GameObject>& endGo, int num, Action<> complete, bool isJump) {
    PlayGetRewardJump("Other/OneKey", startPos, endGo, std::min(num, kLongestJumpRow), kJumpSpacing,
                      std::move(complete), isJump);
}

namespace {

Ref<GameObject> KeyTarget() {
    const Ref<RewardHome> home = RewardHome::Current();
    return home ? home->KeyFlyEndTF() : nullptr;
}

}  // namespace

// Flies a single key to the home's key target. Without a target the count is 0 and callBack runs
// at once.
void RewardsEffect::PlayGetKey(Action<> callBack) {
    const Ref<GameObject> target = KeyTarget();
    PlayGetKey(GetKeyPosition(), target, target ? 1 : 0, std::move(callBack));
}

Vec3 RewardsEffect::GetKeyPosition() {
    const Ref<GameObject> target = KeyTarget();
    // The key starts 2.5 units to the right of its target. The origin is the answer when there is
    // no target.
    return target ? target->Position() + Vec3(2.5f, 0, 0) : Vec3{};
}

void RewardsEffect::PlayGetSuperLightBallIcon(Vec3 startPos, const Ref<GameObject>& endGo, int num, Action<> complete,
                                              bool isJump) {
    // Unlike the key row, this one is not capped: num icons fly, started 0.2 s apart.
    PlayGetRewardJump("Other/OneSuperLightBall", startPos, endGo, num, kJumpSpacing, std::move(complete), isJump);
}

void RewardsEffect::PlayJumpGold(const Ref<TopBar>& goldBar, int goldNum, const Action<>& callBack) {
    // One pack flies whatever the amount, which is written on it. The bar is captured by value for
    // the 0.3 s wait and may be null, in which case the jump gets no target.
    Schedule().InsertCallback(0.3f, Bind(this, [=, this] {
                                  const Ref<GameObject> pack = PlaceAt("Other/JumpGold", {});
                                  Show(*pack, "Light");
                                  Write(*pack, "Gold/Limit/Num", std::to_string(goldNum));
                                  const Ref<RewardJump> jump = pack->GetOrAdd<RewardJump>();
                                  jump->SetJumpTime(0.5f);
                                  jump->PlayJumpAni({}, goldBar ? &goldBar->Node() : nullptr, true, callBack);
                              }));
}

void RewardsEffect::FlyToHotButton(HomeButtonType hotButtonType, int num, Action<> complete, bool isJump) {
    const Ref<RewardHome> home = RewardHome::Current();
    const Ref<GameObject> button = home ? home->GetHotButtonTF(hotButtonType) : nullptr;
    const std::string_view prefab = GetFlyPrefabName(hotButtonType);
    // No button has an icon yet, so the row is empty and whoever waits goes on at once.
    const int count = button && !prefab.empty() ? std::min(num, GetFlyNum(hotButtonType)) : 0;
    PlayGetRewardJump(prefab, PositionOf(button), button, count, kJumpSpacing, std::move(complete), isJump);
}

void RewardsEffect::FlyStarToShop(int starNum, Vec3 starPos, Vec3 endPos, const Ref<GameObject>& endFlyTF,
                                  float totalTime, const Action<>& callBack) {
    constexpr float kPopSeconds = 0.6f;
    const Ref<GameObject> star = PlaceAt("Other/CardStar", starPos);
    Write(*star, "Num", fmt::format("x{}", starNum));
    // Going through Vec2 drops the depth, so the whole path lies at z 0.
    const Vec2 start = starPos;
    const Vec2 end = endPos;
    // A cubic Bezier segment is given as its end point followed by its two control points. From
    // (0, 0) to (4, 6) that is (4, 6), (1, 0) and (4, 3), which bends the path to the right.
    const std::vector<Vec3> curve{{end, 0}, {start + Vec2(1, 0), 0}, {(start + end) / 2.f + Vec2(2, 0), 0}};
    Schedule()
        .Delay(kPopSeconds)
        .AppendCallback([] { Play(SoundEffect::PassBonusBankCoinFly); })
        .Append(Tween::Path(star, curve, totalTime - kPopSeconds, PathType::CubicBezier).Ease(Ease::OutSine))
        .Join(Tween::Scale(star->Find("Num"), 0, 0.2f))
        .OnComplete(Bind(this, [=, this] {
            // The sparks need a target, but the star is removed and the caller answered without
            // one as well.
            if (endFlyTF) {
                CreateMediumSparks_OverView(endFlyTF);
            }
            star->Destroy();
            callBack();
        }));
}

}  // namespace Game
