#include "engine/input/Screen.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "playtest/gallery/LayoutRules.h"

namespace Playtest::Layout {

namespace {

/// The contrast ratio of a text's colour with what lies under it, from 1 (the same) to 21 (black on white), below
/// which it cannot be read. Large, bold type is read at 3; a game's texts are all of that kind.
constexpr float kLeastContrast = 1.8f;
/// How far apart two colours are, from 0 to 1 in each channel, for a pixel to be the text's own or not.
constexpr float kNearColour = 0.12f;
constexpr float kFarColour = 0.3f;

bool LettersCross(const Piece& text, const Rect& area) {
    return std::ranges::any_of(text.Letters, [&](const Rect& letter) { return Cross(letter, area); });
}

bool LettersCross(const Piece& a, const Piece& b) {
    return a.Bounds.Overlaps(b.Bounds) &&
           std::ranges::any_of(b.Letters, [&](const Rect& letter) { return LettersCross(a, letter); });
}

/// How much of the pixels within `area` show the text's own colour.
float ShareOfInk(const Bitmap& frame, const Rect& area, Color ink) {
    const float scale = static_cast<float>(frame.width) / Screen::Size().x;
    const int x0 = std::max(0, static_cast<int>(area.min.x * scale));
    const int y0 = std::max(0, static_cast<int>(area.min.y * scale));
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(area.max.x * scale)));
    const int y1 = std::min(frame.height, static_cast<int>(std::ceil(area.max.y * scale)));
    int near = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* pixel = frame.At(x, y);
            near += std::max({std::abs(pixel[0] / 255.f - ink.r), std::abs(pixel[1] / 255.f - ink.g),
                              std::abs(pixel[2] / 255.f - ink.b)}) < kNearColour;
        }
    }
    return x1 > x0 && y1 > y0 ? static_cast<float>(near) / static_cast<float>((x1 - x0) * (y1 - y0)) : 0.f;
}

/// Whether `over` hides a good part of some letter of `text` on the drawn frame: where it lies, the letters show
/// much less of their colour than they do elsewhere. A transparent margin of a control's picture hides nothing.
bool HidesLetters(const Piece& text, const Rect& over, const Bitmap& frame) {
    constexpr float kPartOfLetter = 0.2f;
    constexpr float kUsualInk = 0.15f;
    const Color ink = text.Drawn->GetColor();
    float inkOutside = 0;
    float areaOutside = 0;
    std::vector<Rect> hidden;
    for (const Rect& letter : text.Letters) {
        const Rect common = letter.Intersection(over);
        const float area = letter.Width() * letter.Height();
        const float commonArea = common.IsEmpty() ? 0 : common.Width() * common.Height();
        if (commonArea >= kPartOfLetter * area) {
            hidden.push_back(common);
        } else if (commonArea == 0) {
            inkOutside += ShareOfInk(frame, letter, ink) * area;
            areaOutside += area;
        }
    }
    if (hidden.empty()) {
        return false;
    }
    const float usual = areaOutside > 0 ? inkOutside / areaOutside : kUsualInk;
    float inkUnder = 0;
    float areaUnder = 0;
    for (const Rect& part : hidden) {
        inkUnder += ShareOfInk(frame, part, ink) * part.Width() * part.Height();
        areaUnder += part.Width() * part.Height();
    }
    return usual > 0.03f && inkUnder / areaUnder < 0.35f * usual;
}

/// The relative luminance of a colour that the screen shows.
float Luminance(float r, float g, float b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

bool HasOutline(const GameObject& node) {
    return std::ranges::any_of(node.GetAll<Shadow>(), [](const Ref<Shadow>& effect) { return effect->IsEnabled(); });
}

/// The contrast of a text with what is drawn around its letters, from the drawn screen; none if the text cannot be
/// told apart there, as where something covers it.
std::optional<float> ContrastOf(const Piece& text, const Bitmap& frame) {
    const Color ink = text.Drawn->GetColor();
    const float scale = static_cast<float>(frame.width) / Screen::Size().x;
    const Rect area = text.Bounds.Intersection(Rect::FromSize({}, Screen::Size()));
    const int x0 = std::max(0, static_cast<int>(area.min.x * scale));
    const int y0 = std::max(0, static_cast<int>(area.min.y * scale));
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(area.max.x * scale)));
    const int y1 = std::min(frame.height, static_cast<int>(std::ceil(area.max.y * scale)));
    int near = 0;
    std::vector<float> around;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* pixel = frame.At(x, y);
            const float r = pixel[0] / 255.f;
            const float g = pixel[1] / 255.f;
            const float b = pixel[2] / 255.f;
            const float distance = std::max({std::abs(r - ink.r), std::abs(g - ink.g), std::abs(b - ink.b)});
            if (distance < kNearColour) {
                ++near;
            } else if (distance > kFarColour) {
                around.push_back(Luminance(r, g, b));
            }
        }
    }
    // Off the screen, or too few of the text's own pixels: it is drawn in another colour (a material, a gradient) or
    // is covered.
    const int all = std::max(0, x1 - x0) * std::max(0, y1 - y0);
    if (all == 0 || near < all / 20) {
        return std::nullopt;
    }
    const float own = Luminance(ink.r, ink.g, ink.b);
    if (around.empty() || std::ssize(around) < all / 20) {
        return 1.f;
    }
    std::ranges::nth_element(around, around.begin() + std::ssize(around) / 2);
    return Contrast(own, around[around.size() / 2]);
}

}  // namespace

void FindCoveredTexts(const std::vector<Piece>& pieces, const FrameSource& frame, std::vector<std::string>& problems) {
    for (const Piece& text : pieces) {
        if (!IsText(text) || text.Alpha < kFaint || IsBadge(*text.Node)) {
            continue;
        }
        std::set<const GameObject*> told;
        for (const Piece& over : pieces) {
            if (over.Order <= text.Order || over.Alpha < kFaint || over.Node->IsUnder(*text.Node) ||
                !over.Bounds.Overlaps(text.Bounds) || IsBadge(*over.Node)) {
                continue;
            }
            if (IsText(over)) {
                // A state drawn over the one before it, with the same words in the same place, reads the same.
                const Vec2 apart = over.Bounds.Center() - text.Bounds.Center();
                const bool isSame =
                    TextOf(over) == TextOf(text) && std::abs(apart.x) <= kTouch && std::abs(apart.y) <= kTouch;
                if (!isSame && LettersCross(text, over)) {
                    problems.push_back(fmt::format("{} is drawn over {}", Name(over), Name(text)));
                }
            } else if (frame && over.Control && !text.Node->IsUnder(*over.Control) && !told.contains(over.Control) &&
                       LettersCross(text, over.Bounds) && HidesLetters(text, over.Bounds, frame())) {
                told.insert(over.Control);
                problems.push_back(fmt::format("{} is covered by the button {}", Name(text), over.Control->Path()));
            }
        }
    }
}

void FindFaintTexts(const std::vector<Piece>& pieces, const Bitmap& frame, std::vector<std::string>& problems) {
    for (const Piece& text : pieces) {
        // An outline or a shadow sets the letters off from anything.
        if (!IsText(text) || text.Alpha < 0.9f || HasOutline(*text.Node) || IsOverlaid(pieces, text)) {
            continue;
        }
        if (const std::optional<float> contrast = ContrastOf(text, frame); contrast && *contrast < kLeastContrast) {
            problems.push_back(
                fmt::format("{} is hard to read: a contrast of {:.1f} with what lies under it", Name(text), *contrast));
        }
    }
}

}  // namespace Playtest::Layout
