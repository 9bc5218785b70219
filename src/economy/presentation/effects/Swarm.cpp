/*
 * Makes the two pieces that flying swarms are built from: an icon that starts unseen, for the
 * caller to grow and fade in, and a text that goes by itself.
 */
#include "economy/presentation/effects/Swarm.h"

#include "economy/presentation/Stagecraft.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"

namespace Game::Swarm {

using namespace Stagecraft;

Ref<GameObject> SpawnIcon(std::string_view key, const Ref<GameObject>& parent) {
    const Ref<GameObject> icon = Spawn(key, parent);
    if (const Ref<Animation> spin = icon->Get<Animation>()) {
        // Skips 1% to 100% of the clip: one of 2 seconds starts 0.02 to 2 seconds in.
        spin->Advance(Random::Decor().Range(0.01f, 1.f) * spin->Length(spin->CurrentName()));
    }
    icon->SetLocalScale(0.f);
    SetOpacity(*icon, 0);
    return icon;
}

Ref<GameObject> SpawnPlusText(std::string_view key, const Ref<GameObject>& parent, int amount) {
    const Ref<GameObject> text = Spawn(key, parent);
    Write(*text, "Text", fmt::format("+{}", amount));
    text->Destroy(Frames(80));
    return text;
}

}  // namespace Game::Swarm
