/*
 * Wraps scene lookups, tweens, sounds and haptics in helpers that tolerate missing pieces. The
 * helpers that take a path look the child up on every call and keep nothing, so they can be used
 * on any root. Show is the base of Write and Paint, which make the child visible before they fill
 * it. The counting and sharing helpers are plain arithmetic around a tween or a callback.
 */
#include "economy/presentation/Stagecraft.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/util/HapticHelper.h"
#include "assets/sound/SoundManager.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game::Stagecraft {

Ref<GameObject> Spawn(std::string_view key, const Ref<GameObject>& parent) {
    const Ref<GameObject> object = Instantiate(key, parent);
    return object ? object : GameObject::CreateRect(std::string(key), parent);
}

Ref<GameObject> Spawn(std::string_view key, const Ref<GameObject>& parent, Vec3 world) {
    const Ref<GameObject> object = Spawn(key, parent);
    object->SetPosition(world);
    return object;
}

Vec3 PositionOf(const Ref<GameObject>& object) {
    return object ? object->Position() : Vec3();
}

bool Show(const GameObject& root, std::string_view path, bool shown) {
    const Ref<GameObject> child = root.Find(path);
    if (child) {
        child->SetActive(shown);
    }
    // Tells whether the child exists, not whether it is visible: hiding an existing child also
    // answers true.
    return bool(child);
}

bool Write(const GameObject& root, std::string_view path, std::string_view text) {
    // Shown first, since a localized label reloads its text as it is enabled.
    if (!Show(root, path)) {
        return false;
    }
    if (const Ref<Text> label = root.Find<Text>(path)) {
        label->SetText(text);
    } else if (const Ref<TextMesh> mesh = root.Find<TextMesh>(path)) {
        mesh->SetText(std::string(text));
    }
    // True for a child that was found, even if it has neither kind of label and nothing was
    // written.
    return true;
}

void Paint(const GameObject& root, std::string_view path, const SpritePtr& sprite) {
    Show(root, path);
    if (const Ref<Image> image = root.Find<Image>(path)) {
        image->SetSprite(sprite);
    } else if (const Ref<SpriteRenderer> renderer = root.Find<SpriteRenderer>(path)) {
        renderer->SetSprite(sprite);
    }
}

void SetFontSize(const GameObject& root, std::string_view path, int size) {
    if (const Ref<Text> label = root.Find<Text>(path)) {
        label->SetFontSize(size);
    }
}

void PlayClip(const GameObject& root, std::string_view path, std::string_view clip) {
    if (const Ref<Animation> animation = root.Find<Animation>(path)) {
        clip.empty() ? animation->Play() : animation->Play(clip);
    }
}

void SetOpacity(GameObject& object, float opacity) {
    object.GetOrAdd<CanvasGroup>()->Alpha = opacity;
}

Tween Spring(const Ref<GameObject>& object, float from, float seconds) {
    if (!object) {
        return {};
    }
    // The starting scale is set right away, not by the tween, so the object does not appear at
    // full size first.
    object->SetLocalScale(Vec3(from, from, 1));
    return Tween::Scale(object, 1, seconds).Ease(Ease::OutBack);
}

Tween Count(TweenTarget owner, int from, int to, std::function<void(int)> show) {
    constexpr float kSeconds = 0.5f;
    constexpr float kOneUpSeconds = 0.1f;
    // The difference is taken in double, since two distant ints could overflow. Only a rise of
    // exactly one is short: 5 to 6 takes 0.1 seconds, 6 to 5 takes 0.5.
    return Count(std::move(owner), from, to, static_cast<double>(to) - from == 1 ? kOneUpSeconds : kSeconds,
                 std::move(show));
}

Tween Count(TweenTarget owner, int from, int to, float seconds, std::function<void(int)> show) {
    const double difference = static_cast<double>(to) - from;
    return Tween::Value(std::move(owner), 0.f, 1, seconds, [from, difference, show = std::move(show)](float share) {
        // Rounds down in both directions: halfway from 10 to 5 is 7.5 and shows 7.
        show(FloorToInt(from + difference * share));
    });
}

void Tap() {
    HapticHelper::Vibrate(ZDHapticStyle::Light);
}

void Play(SoundEffect sound) {
    SoundManager::PlayEffect(sound);
}

void Thump(SoundEffect sound) {
    Play(sound);
    Tap();
}

Action<> AfterAll(int count, Action<> then) {
    return SelfContained([count, then = std::move(then)]() mutable {
        // Equality lets `then` run once, at the call that brings the counter to 0; calls after
        // that take it below and do nothing. A `count` of 0 is below from its first call, so
        // `then` does not run.
        if (--count == 0) {
            then();
        }
    });
}

int ShareOf(int total, int landed, int count) {
    // `count` must be at least 1. A total of 10 in 3 shares gives 3, 3 and 4; a total of 2 in 3
    // shares gives 0, 0 and 2, so the sum is kept.
    return landed < count ? total / count : total - total / count * (count - 1);
}

void RefreshLives() {
    // The data comes first, so that listeners of the event read the new lives.
    DataManager::Instance().GetDisPlayLifeData().UpdateDisplayLife();
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateLifeBar);
}

}  // namespace Game::Stagecraft
