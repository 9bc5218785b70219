/*
 * Searches the lists that events have filled, and merges the ends of several feedbacks into one
 * callback.
 */
#include "home/screen/HomeHooks.h"

#include <algorithm>

namespace Game {

const HomeHooks::OfferButton* HomeHooks::OfferButtonOf(HomeButtonType type) {
    const auto& buttons = Instance().OfferButtons;
    const auto found = std::ranges::find(buttons, type, &OfferButton::Type);
    // Points into the vector itself, so it should not be kept: adding a button may move the
    // elements.
    return found == buttons.end() ? nullptr : &*found;
}

bool HomeHooks::IsGameBackDue() {
    return std::ranges::any_of(Instance().GameBacks, [](const GameBack& back) { return back.IsDue(); });
}

void HomeHooks::PlayGameBacks(Action<> done) {
    std::vector<const GameBack*> due;
    for (const GameBack& back : Instance().GameBacks) {
        if (back.IsDue()) {
            due.push_back(&back);
        }
    }
    if (due.empty()) {
        done();
        return;
    }
    Log::Info("OtherDoGameBack {}", due.size());
    // Several feedbacks run side by side; the first to end completes the task, the others finish on their own.
    const auto once = std::make_shared<Action<>>(std::move(done));
    // The shared action is emptied before it runs, so a later end, or one from inside it, finds
    // nothing to call.
    const Action<> first = SelfContained([once] {
        if (*once) {
            Log::Info("OtherGameBackCallBack");
            std::exchange(*once, {})();
        }
    });
    // With one awaited and one ordinary feedback due, the ordinary one gets an empty callback;
    // with none awaited, all get `first`.
    const bool isAwaiting = std::ranges::any_of(due, &GameBack::IsAwaited);
    for (const GameBack* back : due) {
        back->Play(!isAwaiting || back->IsAwaited ? first : Action<>([] {}));
    }
}

}  // namespace Game
