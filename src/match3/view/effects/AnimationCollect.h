#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class WebpNumber3D;

/// A counter over the board that shows what the collect event gains: "+10" for a bomb, a rising "+35" for a rainbow.
/// It lives on a pooled node, which the animation layer hands back when it is over.
class AnimationCollect final : public Component {
public:
    static constexpr const char* RainbowCollectLoop = "Ani_CollectRainbowLoop";
    static constexpr const char* RainbowCollectEnd = "Ani_CollectRainbowEnd";

    /// Pops up after `delayTime`, counts up to the number in a third of a second and shrinks away.
    void PlayNumberAnimation(int number, float delayTime);
    /// Counts up over `frameCount` frames at 60 a second while its clip plays, then fades out.
    void PlayNumberAnimation2(int number, int frameCount);

protected:
    void SetAlpha(float alpha);
    void PlayAnimation(std::string_view clipName);
    void StopAnimation();

private:
    WebpNumber3D* Number();
    void ShowCount(float value, bool centred);

    Ref<WebpNumber3D> _webpNumber3D;
    Ref<SpriteRenderer> _iconRenderer;
};

}  // namespace Game
