/*
 * Plays the help clip on show and keeps the popup from closing until that clip's event raises
 * _isOutSide.
 */
#include "app/views/HelpView.h"

#include "engine/animation/Animation.h"

namespace Game {

void HelpView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    if (const std::string clip = HelpAniName(); !clip.empty()) {
        _isOutSide = false;
        Child<Animation>(".")->Play(clip);
    }
}

void HelpView::HelpAnimatorEvent() {
    Log::Info("HelpAnimatorEvent!!!!");
    _isOutSide = true;
}

void HelpView::Expose(Fields& fields) {
    BaseView::Expose(fields);
    // The clip's event reaches the view through this name.
    fields.Method("HelpAnimatorEvent", Bind(this, &HelpView::HelpAnimatorEvent));
}

}  // namespace Game
