/*
 * Sizes the button to its text's preferred width plus 140, so 200 gives 340.
 */
#include "home/guides/widgets/SkipButton.h"

#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

void SkipButton::Init() {
    constexpr float kPadding = 140;
    GetRectTransform()->SetWidth(Child<ZDLocalizedText>("SkipText")->PreferredWidth() + kPadding);
}

}  // namespace Game
