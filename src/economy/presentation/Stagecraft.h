#pragma once

#include "assets/sound/SoundEffect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

/// The small steps that every reward presentation is made of. None of them fails: a presentation whose template lacks
/// something still runs its course and calls back.
namespace Game::Stagecraft {

constexpr float Frames(float count) {
    return count / 60;
}

/// An instance of the template under `parent`. For a missing template, which is a content error, it is an empty object.
Ref<GameObject> Spawn(std::string_view key, const Ref<GameObject>& parent);
/// The same, at a point of the world.
Ref<GameObject> Spawn(std::string_view key, const Ref<GameObject>& parent, Vec3 world);
/// The origin for none.
Vec3 PositionOf(const Ref<GameObject>& object);

// These act on the child at `path`, be it in a canvas or in the world, and skip one that is not there.

bool Show(const GameObject& root, std::string_view path, bool shown = true);
/// Also shows the child.
bool Write(const GameObject& root, std::string_view path, std::string_view text);
/// Also shows the child.
void Paint(const GameObject& root, std::string_view path, const SpritePtr& sprite);
void SetFontSize(const GameObject& root, std::string_view path, int size);
/// Without a name, the default clip.
void PlayClip(const GameObject& root, std::string_view path, std::string_view clip = {});

/// Sets the opacity of the object's canvas group, which is added if need be.
void SetOpacity(GameObject& object, float opacity);
/// Snaps the object to the scale `from` and lets it spring back to 1.
Tween Spring(const Ref<GameObject>& object, float from, float seconds);
/// Reports the numbers from one amount to another, as a counter rolls through them: in half a second, or a tenth of
/// one when it only goes up by one.
Tween Count(TweenTarget owner, int from, int to, std::function<void(int)> show);
/// The same over a time of its own, however far it goes.
Tween Count(TweenTarget owner, int from, int to, float seconds, std::function<void(int)> show);
/// A light haptic pulse.
void Tap();
/// A sound with a light haptic pulse.
void Thump(SoundEffect sound);
void Play(SoundEffect sound);

/// A callback that runs `then` at its `count`-th call.
Action<> AfterAll(int count, Action<> then);
/// The `landed`-th of `count` even shares of `total`, counted from 1. The last takes the remainder.
int ShareOf(int total, int landed, int count);
/// Brings the shown lives up to date and has their bar redrawn.
void RefreshLives();

}  // namespace Game::Stagecraft
