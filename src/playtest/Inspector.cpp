/*
 * Answers, from the engine's object tree and its raycasts, which objects are active, where a
 * finger would land on them and what would take the touch. Searches walk down from the world's
 * roots and skip an inactive object with all that is below it. Questions about taps try one point
 * only, the object's middle from `ScreenCentre`, so a control whose middle is covered counts as
 * out of reach even if an edge of it is free. No state is kept between calls, so an answer holds
 * for the moment it was asked.
 */
#include "playtest/Inspector.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"

namespace Playtest::Inspector {
namespace {

// Visits a parent before its children, which gives the results the order of the tree. The lists
// are being iterated meanwhile, so `visit` must not add or remove objects.
template <class Visit>
void VisitActive(const std::vector<std::unique_ptr<GameObject>>& nodes, const Visit& visit) {
    for (const auto& node : nodes) {
        if (node->IsActive()) {
            visit(*node);
            VisitActive(node->ChildList(), visit);
        }
    }
}

/// A `*` in `pattern` stands for any run of characters and a `|` parts names of which any will do, so that a path can
/// name the button of an event in whatever look the event has.
bool NameMatches(std::string_view name, std::string_view pattern) {
    // The bar is split off before any star is looked at, so a star belongs to its own alternative:
    // "Btn*|Close" means "Btn*" or "Close".
    if (const size_t bar = pattern.find('|'); bar != std::string_view::npos) {
        return NameMatches(name, pattern.substr(0, bar)) || NameMatches(name, pattern.substr(bar + 1));
    }
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return name == pattern;
    }
    if (!name.starts_with(pattern.substr(0, star))) {
        return false;
    }
    const std::string_view rest = pattern.substr(star + 1);
    // Tries each length of the star's run, from none up to the rest of the name. For "abc" against
    // "a*c" it tries "bc" and then "c", which matches. Going as far as the name's end lets a
    // closing star match an empty run.
    for (size_t from = star; from <= name.size(); ++from) {
        if (NameMatches(name.substr(from), rest)) {
            return true;
        }
    }
    return false;
}

// The object itself must match the last name. The climb to the root then uses up the other names
// from the back, and ancestors that match nothing are passed over: "Home/Buy" finds Buy in
// Home/Panel/Buy.
bool HasNames(const GameObject& node, const std::vector<std::string>& names) {
    if (names.empty() || !NameMatches(node.Name(), names.back())) {
        return false;
    }
    auto wanted = names.rbegin();
    for (const GameObject* step = &node; step && wanted != names.rend(); step = step->Parent()) {
        // Moves on by one on a match and by none otherwise, so one ancestor never stands for two
        // names.
        wanted += NameMatches(step->Name(), *wanted);
    }
    return wanted == names.rend();
}

Vec2 ScreenCentre(const GameObject& node) {
    if (node.GetRectTransform() || !Camera::Main()) {
        return RectUtility::ScreenBounds(node).Center();
    }
    return Vec2(Camera::Main()->WorldToScreenPoint(node.Position()));
}

bool IsOnScreen(Vec2 point) {
    return Rect::FromSize({}, Screen::Size()).Contains(point);
}

GameObject* TopmostAt(Vec2 point) {
    const auto hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().Get();
}

/// "04:59", or "2h 10m" and the like.
bool IsCountdown(std::string_view text) {
    // Both tests are needed: "250" has only the allowed characters but no colon or unit, so it
    // counts as an ordinary text, while "04:59" passes both.
    return text.find_first_not_of("0123456789: dhms") == std::string_view::npos &&
           text.find_first_of(":dhms") != std::string_view::npos;
}

void Describe(const GameObject& node, int depth, std::string& lines) {
    if (!node.IsActive()) {
        return;
    }
    lines += std::string(depth, ' ') + node.Name();
    if (node.GetRectTransform()) {
        const Rect box = RectUtility::ScreenBounds(node);
        lines += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", box.Center().x, box.Center().y, box.Width(), box.Height());
        // Marked only when the click goes to this very object, so a label inside a button carries
        // no mark of its own.
        if (IsOnScreen(box.Center()) && EventSystem::ClickTargetAt(box.Center()) == &node) {
            lines += " [tap]";
        }
    }
    if (const Ref<Text> text = node.Get<Text>()) {
        // Line breaks are escaped to keep each object on one line.
        lines += " \"" + Strings::Replace(text->GetText(), "\n", "\\n") + '"';
    }
    lines += '\n';
    for (const auto& child : node.ChildList()) {
        Describe(*child, depth + 1, lines);
    }
}

}  // namespace

std::vector<Ref<GameObject>> Matching(const std::string& path) {
    const std::vector<std::string> names = Strings::SplitNonEmpty(path, '/');
    std::vector<Ref<GameObject>> matches;
    VisitActive(World::Roots(), [&](GameObject& node) {
        if (HasNames(node, names)) {
            matches.emplace_back(node);
        }
    });
    return matches;
}

std::vector<Ref<Component>> ActiveOfClass(const std::string& className) {
    std::vector<Ref<Component>> found;
    VisitActive(World::Roots(), [&](GameObject& node) {
        for (const auto& owned : node.ComponentList()) {
            Component& component = *owned;
            // Spelling a name out is slow, and the mangled one contains it.
            if (Strings::Contains(typeid(component).name(), className) && TypeName(typeid(component)) == className) {
                found.emplace_back(component);
            }
        }
    });
    return found;
}

std::optional<Vec2> TapPoint(const GameObject& node) {
    const Vec2 point = ScreenCentre(node);
    if (!IsOnScreen(point) || !EventSystem::Current()) {
        return std::nullopt;
    }
    const GameObject* topmost = TopmostAt(point);
    // With nothing hit, a UI object takes no touch, but an object of the world can still be
    // reached at that point.
    if (!topmost) {
        return node.GetRectTransform() ? std::nullopt : std::optional(point);
    }
    const GameObject* clicked = EventSystem::ClickTargetAt(point);
    // Either the first thing hit belongs to the object, or the object is part of what the click
    // goes to, like a label in a button.
    return topmost->IsUnder(node) || (clicked && node.IsUnder(*clicked)) ? std::optional(point) : std::nullopt;
}

// Means something only after `TapPoint` gave nothing: it does not test whether the object can be
// tapped, and would name the object's own child as its cover.
std::string WhyUntappable(const GameObject& node) {
    if (!IsOnScreen(ScreenCentre(node))) {
        return "it is off screen";
    }
    if (!EventSystem::Current()) {
        return "input is locked";
    }
    const GameObject* topmost = TopmostAt(ScreenCentre(node));
    return topmost ? "it is covered by " + topmost->Path() : "nothing there takes touches";
}

const GameObject* CoverOf(const GameObject& node) {
    return EventSystem::Current() && IsOnScreen(ScreenCentre(node)) ? TopmostAt(ScreenCentre(node)) : nullptr;
}

std::vector<Control> Controls() {
    std::vector<Control> controls;
    if (!EventSystem::Current()) {
        return controls;
    }
    VisitActive(World::Roots(), [&](GameObject& node) {
        const auto takesClicks = [](const auto& component) { return dynamic_cast<IPointerClickHandler*>(&*component); };
        if (node.GetRectTransform() && std::ranges::any_of(node.ComponentList(), takesClicks)) {
            const Vec2 point = ScreenCentre(node);
            if (IsOnScreen(point) && EventSystem::ClickTargetAt(point) == &node) {
                controls.push_back({node, point});
            }
        }
    });
    return controls;
}

size_t Fingerprint() {
    std::string seen;
    for (const Control& control : Controls()) {
        seen += control.Node->Name();
    }
    VisitActive(World::Roots(), [&](GameObject& node) {
        if (const Ref<Text> text = node.Get<Text>(); text && !IsCountdown(text->GetText())) {
            seen += text->GetText();
        }
    });
    return std::hash<std::string>()(seen);
}

std::string Tree(const GameObject& root) {
    std::string lines;
    Describe(root, 0, lines);
    return lines;
}

}  // namespace Playtest::Inspector
