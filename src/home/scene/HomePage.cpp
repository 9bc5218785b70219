/*
 * Slides the parts of the home interface out and back together through one Slider.
 */
#include "home/scene/HomePage.h"

namespace Game {

namespace {

constexpr float kSlideSeconds = 0.5f;

// Paths start at this node, and each offset is how far that part travels when it is out.
constexpr std::pair<const char*, Vec2> kChrome[] = {
    {"BottomPanel", {0, -750}},
    {"ViewNodes/HomeView/TopRoot", {0, 550}},
    {"ViewNodes/HomeView/BottomNode", {0, -750}},
    {"ViewNodes/HomeView/TopLeftMaskNode", {-550, 0}},
    {"ViewNodes/HomeView/TopAvatar", {-550, 0}},
    {"ViewNodes/HomeView/TopRightMaskNode", {550, 0}},
};

}  // namespace

Slider& HomePage::Chrome() {
    // The exchange sets the flag and returns its old value, so the parts are added once, on first
    // use. Anything that moves them must come through here, since _chrome is empty before that.
    if (!std::exchange(_hasChrome, true)) {
        for (const auto& [path, offset] : kChrome) {
            _chrome.Add(Child(path), offset);
        }
    }
    return _chrome;
}

void HomePage::MoveOut(Action<> then) {
    Chrome().Move(true, kSlideSeconds, Ease::InOutBack, std::move(then));
}

void HomePage::MoveIn(Action<> then) {
    Chrome().Move(false, kSlideSeconds, Ease::OutBack, std::move(then));
}

void HomePage::TryMoveIn(Action<> then) {
    if (IsInMoveOut()) {
        MoveIn(std::move(then));
    } else {
        then();
    }
}

}  // namespace Game
