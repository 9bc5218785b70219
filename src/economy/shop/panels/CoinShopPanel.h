#pragma once

#include "framework/widgets/ZDNode.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

/// A row for a coin shop's popup. It pops in and out, and its buttons work only while it stands still.
class CoinShopPanel : public ZDNode {
public:
    virtual void Init() {}
    virtual void SetEnabled(bool enabled) {}
    virtual void RunShowAction(float delay);
    virtual void RunDismissAction(float delay);
};

/// A caption's outline and shadow would show through it while its panel is translucent, so they fade by themselves.
namespace CaptionEdge {

void FadeIn(const Ref<ZDLocalizedText>& caption, float delay);
void FadeOut(const Ref<ZDLocalizedText>& caption, float delay);

}  // namespace CaptionEdge

}  // namespace Game
