#include "playtest/gallery/LayoutCheck.h"

#include <regex>

#include "app/views/BaseView.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Playtest {
using namespace Game;
namespace {

/// A line of type is a good deal higher than its letters, so a box may be a little lower than its text.
constexpr float kLineSlack = 0.45f;
constexpr float kWidthSlack = 2;

bool Overflows(Text& label) {
    const Rect box = label.Node().GetRectTransform()->LocalRect();
    const TextLayout& layout = label.Layout();
    return layout.Size().x > box.Width() + kWidthSlack ||
           layout.Size().y > box.Height() + layout.FontSize() * kLineSlack;
}

/// "Shop.Title", or a text whose "{0}" was never filled in.
bool IsRaw(const std::string& text) {
    static const std::regex raw(R"(^[A-Z]\w+[._][A-Za-z][\w.]*\w$|\{\d[^}]*\})");
    return std::regex_search(text, raw);
}

/// Whether the node, or one above it, is a page of a carousel, which waits beside the screen until it is swiped in.
bool IsCarouselPage(const GameObject& node) {
    for (const GameObject* step = &node; step; step = step->Parent()) {
        if (step->Tag == "CarouselPage") {
            return true;
        }
    }
    return false;
}

bool IsOffScreen(const GameObject& button) {
    const bool isScrolled = button.GetInParents<ScrollRect>() && !button.Get<ScrollRect>();
    return !isScrolled && !IsCarouselPage(button) &&
           !Rect::FromSize({}, Screen::Size()).Contains(RectUtility::ScreenBounds(button).Center());
}

}  // namespace

std::vector<std::string> LayoutProblems() {
    std::vector<std::string> problems;
    for (const Ref<BaseView>& view : World::FindAll<BaseView>()) {
        // The home screen's pages are views too, and wait beside the screen.
        if (view->GetAlertType() == AlertType::None) {
            continue;
        }
        for (const Ref<Text>& label : view->Node().GetAllInChildren<Text>()) {
            if (IsRaw(label->GetText())) {
                problems.push_back(fmt::format("{} shows \"{}\"", label->Node().Path(), label->GetText()));
            } else if (!label->GetText().empty() && Overflows(*label)) {
                problems.push_back(fmt::format("\"{}\" overflows {}", label->GetText(), label->Node().Path()));
            }
        }
        for (const Ref<ZDButton>& button : view->Node().GetAllInChildren<ZDButton>()) {
            if (IsOffScreen(button->Node())) {
                problems.push_back(button->Node().Path() + " lies off screen");
            }
        }
    }
    return problems;
}

}  // namespace Playtest
