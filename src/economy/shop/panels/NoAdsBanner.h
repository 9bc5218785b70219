#pragma once

#include "framework/widgets/ZDNode.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

/// Says that any purchase ends the interstitials.
class NoAdsBanner final : public ZDNode {
public:
    /// Puts the icon just before the text, however long that is in this language.
    void Init() {
        constexpr float kGap = 5;
        const Ref<ZDLocalizedText> text = Child<ZDLocalizedText>("Text");
        const Ref<ZDNode> icon = Child<ZDNode>("Icon");
        text->Reload();
        const float textWidth = text->PreferredWidth() * text->Node().LocalScale().x;
        icon->SetPositionX(text->PositionX() - (textWidth + icon->Width()) / 2 - kGap);
    }
};

}  // namespace Game
