#include "playtest/gallery/LayoutCheck.h"

#include <regex>

#include "app/views/BaseView.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/widgets/GuideArrow.h"
#include "home/guides/widgets/GuideHand.h"
#include "home/guides/widgets/GuideLayer.h"
#include "home/screen/HomeView.h"
#include "match3/scene/panels/BaseUIPanel.h"
#include "merge/town/map/Scenery.h"
#include "merge/town/tasks/TownViewBase.h"

namespace Playtest {
using namespace Game;
namespace {

/// A line of type is a good deal higher than its letters, so a box may be a little lower than its text.
constexpr float kLineSlack = 0.45f;
constexpr float kWidthSlack = 2;
/// In screen pixels: how far two things may touch, or something may reach past the edge, before it shows.
constexpr float kTouch = 3;
/// A graphic fainter than this is a glow or a shade, which may lie anywhere.
constexpr float kFaint = 0.35f;
/// The contrast ratio of a text's colour with what lies under it, from 1 (the same) to 21 (black on white), below
/// which it cannot be read. Large, bold type is read at 3; a game's texts are all of that kind.
constexpr float kLeastContrast = 1.8f;
/// How far apart two colours are, from 0 to 1 in each channel, for a pixel to be the text's own or not.
constexpr float kNearColour = 0.12f;
constexpr float kFarColour = 0.3f;
/// In the canvas's units: how far in from a popup's edge its panel's frame runs.
constexpr float kFrameBorder = 30;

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

bool IsUnderTag(const GameObject& node, std::string_view tag) {
    for (const GameObject* step = &node; step; step = step->Parent()) {
        if (step->Tag == tag) {
            return true;
        }
    }
    return false;
}

/// Whether the node, or one above it, is a page of a carousel, which waits beside the screen until it is swiped in.
bool IsCarouselPage(const GameObject& node) {
    return IsUnderTag(node, "CarouselPage");
}

bool IsOffScreen(const GameObject& button) {
    const bool isScrolled = button.GetInParents<ScrollRect>() && !button.Get<ScrollRect>();
    return !isScrolled && !IsCarouselPage(button) &&
           !Rect::FromSize({}, Screen::Size()).Contains(RectUtility::ScreenBounds(button).Center());
}

bool TakesClicks(const GameObject& node) {
    return std::ranges::any_of(node.ComponentList(),
                               [](const auto& component) { return dynamic_cast<IPointerClickHandler*>(&*component); });
}

Rect ToScreen(const GameObject& node, const Rect& local) {
    const Rect world = node.LocalToWorld().Bounds(local);
    const Ref<Canvas> canvas = Canvas::Of(node);
    return canvas ? Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)} : world;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

/// Whether two boxes share more than a touch.
bool Cross(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return !common.IsEmpty() && common.Width() > kTouch && common.Height() > kTouch;
}

/// Something that a view draws, as it is drawn now.
struct Piece {
    GameObject* Node = nullptr;
    Graphic* Drawn = nullptr;
    /// The mesh's box in the object's own space; empty for a text.
    Rect Local;
    /// The masks' window on screen.
    Rect Window;
    /// On screen, cut by the masks above it.
    Rect Bounds;
    /// For a text, each letter's ink on screen, cut likewise; letters hidden by a mask are left out.
    std::vector<Rect> Letters;
    /// The tree's order of drawing.
    int Order = 0;
    float Alpha = 1;
    /// The nearest object above that takes clicks, the piece's own included.
    GameObject* Control = nullptr;
    /// The nearest column above, if any.
    GameObject* Column = nullptr;
    /// Whether a mask above cuts the piece off anywhere.
    bool IsCut = false;
};

/// Where each letter's ink lies. The atlas keeps a margin for the distance field around it.
std::vector<Rect> LettersOf(Text& label) {
    constexpr float kMargin = 2.f * kDistanceSpread / (2 * GlyphAtlas::kPixelsPerEm);
    std::vector<Rect> letters;
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs()) {
        const Rect cell = Global<GlyphAtlas>().Get(*glyph.font, glyph.id).bounds;
        if (cell.IsEmpty()) {
            continue;
        }
        const Rect ink = {glyph.origin + (cell.min + Vec2(kMargin)) * glyph.size,
                          glyph.origin + (cell.max - Vec2(kMargin)) * glyph.size};
        // A text scaled to nothing, as a page that waits folded, shows no letter.
        if (const Rect seen = ToScreen(label.Node(), ink); !ink.IsEmpty() && !seen.IsEmpty()) {
            letters.push_back(seen);
        }
    }
    return letters;
}

/// Whether the object lays its children out in a column, or scrolls them up and down.
bool IsColumn(const GameObject& node) {
    const Ref<ScrollRect> scroll = node.Get<ScrollRect>();
    return node.Get<VerticalLayoutGroup>() || (scroll && scroll->Vertical && !scroll->Horizontal);
}

/// Walks a view's tree as its canvas draws it, collecting what shows.
class Collector {
public:
    std::vector<Piece> Pieces;

    void Walk(GameObject& node, float alpha, Rect window, GameObject* control, GameObject* column) {
        if (!node.IsActiveSelf()) {
            return;
        }
        if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>()) {
            alpha *= group->Alpha;
        }
        if (alpha <= 0) {
            return;
        }
        if (TakesClicks(node)) {
            control = &node;
        }
        const Ref<MaskBase> mask = node.Get<MaskBase>();
        const Ref<Graphic> drawn = node.Get<Graphic>();
        if (drawn && drawn->IsEnabled() && node.GetRectTransform() && (!mask || mask->ShowsGraphic())) {
            Add(node, *drawn, alpha, window, control, column);
        }
        const Ref<Mask> shaped = node.Get<Mask>();
        if (mask && node.GetRectTransform() && !(shaped && shaped->Inverse)) {
            window = window.Intersection(RectUtility::ScreenBounds(node));
        }
        if (IsColumn(node)) {
            column = &node;
        }
        for (const auto& child : node.ChildList()) {
            Walk(*child, alpha, window, control, column);
        }
    }

private:
    void Add(GameObject& node, Graphic& drawn, float alpha, const Rect& window, GameObject* control,
             GameObject* column) {
        alpha *= drawn.RendererAlpha * drawn.Alpha();
        if (alpha <= 0) {
            return;
        }
        Piece piece{.Node = &node,
                    .Drawn = &drawn,
                    .Window = window,
                    .Order = _order++,
                    .Alpha = alpha,
                    .Control = control,
                    .Column = column};
        if (const auto label = dynamic_cast<Text*>(&drawn)) {
            if (label->GetText().empty()) {
                return;
            }
            for (const Rect& letter : LettersOf(*label)) {
                const Rect seen = letter.Intersection(window);
                piece.IsCut |= seen != letter;
                if (!seen.IsEmpty()) {
                    piece.Letters.push_back(seen);
                    piece.Bounds = piece.Letters.size() == 1 ? seen : piece.Bounds.Union(seen);
                }
            }
            if (piece.Letters.empty()) {
                return;
            }
        } else {
            const Mesh& mesh = drawn.BuildMesh();
            if (mesh.IsEmpty()) {
                return;
            }
            // A filled picture is judged by its whole shape, as the track that it fills is.
            const auto image = dynamic_cast<Image*>(&drawn);
            piece.Local =
                image && image->Type == ImageType::Filled ? node.GetRectTransform()->LocalRect() : mesh.Bounds();
            const Rect whole = ToScreen(node, piece.Local);
            piece.Bounds = whole.Intersection(window);
            piece.IsCut = piece.Bounds != whole;
            if (piece.Bounds.IsEmpty()) {
                return;
            }
        }
        Pieces.push_back(std::move(piece));
    }

    int _order = 0;
};

std::vector<Piece> PiecesOf(GameObject& root) {
    Collector collector;
    const Rect everywhere = Grown(Rect::FromSize({}, Screen::Size()), 1e6f);
    collector.Walk(root, 1, everywhere, nullptr, nullptr);
    return std::move(collector.Pieces);
}

bool IsText(const Piece& piece) {
    return !piece.Letters.empty();
}

std::string Name(const Piece& piece) {
    if (const auto label = dynamic_cast<Text*>(piece.Drawn)) {
        return fmt::format("\"{}\" at {}", Strings::Replace(label->GetText(), "\n", "\\n"), piece.Node->Path());
    }
    return piece.Node->Path();
}

bool LettersCross(const Piece& text, const Rect& area) {
    return std::ranges::any_of(text.Letters, [&](const Rect& letter) { return Cross(letter, area); });
}

bool LettersCross(const Piece& a, const Piece& b) {
    return a.Bounds.Overlaps(b.Bounds) &&
           std::ranges::any_of(b.Letters, [&](const Rect& letter) { return LettersCross(a, letter); });
}

// The things that are meant to lie where the rules below would find fault, each with its reason.

/// The count of news on a button sits on its corner, over whatever is there: the kit's round badge, with its count.
bool IsBadge(const GameObject& node) {
    const GameObject* step = &node;
    for (int up = 0; step && up < 2; ++up, step = step->Parent()) {
        const Ref<Image> image = step->Get<Image>();
        if ((image && image->GetSprite() && image->GetSprite()->name.starts_with("ui_round_")) ||
            step->Name().starts_with("RedPoint") || step->Name().starts_with("RedDot")) {
            return true;
        }
    }
    return false;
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

const std::string& TextOf(const Piece& piece) {
    return dynamic_cast<Text&>(*piece.Drawn).GetText();
}

/// Texts covered by a control, or by another text drawn later in the same view. Telling a control's picture from
/// its transparent margin needs the drawn frame.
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

/// Where a picture is opaque, on screen: its sprite's transparent margin left out. The textures are read once for
/// each look.
class Opaque {
public:
    Rect BoundsOf(const Piece& piece) { return WholeBoundsOf(piece).Intersection(piece.Window); }

    /// The same, before the masks above the picture cut it.
    Rect WholeBoundsOf(const Piece& piece) {
        const auto image = dynamic_cast<Image*>(piece.Drawn);
        if (!image || !image->GetSprite() || !image->GetSprite()->texture || image->Type == ImageType::Tiled) {
            return IsText(piece) ? piece.Bounds : ToScreen(*piece.Node, piece.Local);
        }
        const Sprite& sprite = *image->GetSprite();
        const std::optional<Rect> inked = InkOf(sprite);
        if (!inked) {
            return {};
        }
        // In pixels of the sprite, from each of its edges.
        const Vec2 low = inked->min - sprite.rect.min;
        const Vec2 high = sprite.rect.max - inked->max;
        Rect local = piece.Local;
        if (image->Type == ImageType::Simple || sprite.border == Border{}) {
            const Vec2 size = local.Size() / sprite.rect.Size();
            local = {local.min + low * size, local.max - high * size};
        } else {
            // A sliced picture keeps its edges at their size.
            const float units = kPixelsPerUnit * image->BorderScale / sprite.pixelsPerUnit;
            local = {local.min + low * units, local.max - high * units};
        }
        return ToScreen(*piece.Node, local);
    }

    /// Whether the picture's ink runs into edges of its own picture across and along, each along a stretch that
    /// stops well short of the corners: a round thing drawn larger than its picture, which shows cut flat there. A
    /// shape that fills its picture to the corners, as a panel does, meets its edges on purpose, and so do a bust cut
    /// off at its foot and a strip that runs on at both ends; one that only touches an edge stays round.
    bool IsCutByItsOwnEdge(const Piece& piece) {
        // Of the edge's length: the least stretch of ink that shows flat, and how far in from each corner it stops.
        constexpr float kFlatShare = 0.25f;
        constexpr float kCornerShare = 0.12f;
        auto* const image = dynamic_cast<Image*>(piece.Drawn);
        if (!image || !image->GetSprite() || !image->GetSprite()->texture || image->Type == ImageType::Tiled ||
            image->Type == ImageType::Filled ||
            (image->Type == ImageType::Sliced && image->GetSprite()->border != Border{})) {
            return false;
        }
        const Sprite& sprite = *image->GetSprite();
        const Bitmap& pixels = PixelsOf(sprite);
        if (pixels.IsEmpty() || pixels.format != PixelFormat::Rgba) {
            return false;
        }
        constexpr uint8_t kSolid = 128;
        const int x0 = std::max(0, static_cast<int>(sprite.rect.min.x));
        const int y0 = std::max(0, static_cast<int>(sprite.rect.min.y));
        const int x1 = std::min(pixels.width, static_cast<int>(sprite.rect.max.x));
        const int y1 = std::min(pixels.height, static_cast<int>(sprite.rect.max.y));
        if (x1 - x0 < 8 || y1 - y0 < 8) {
            return false;
        }
        // Each edge as its first pixel, the step along it and its length.
        const struct {
            Vec2i from, step;
            int length;
        } edges[] = {{{x0, y0}, {1, 0}, x1 - x0},
                     {{x0, y1 - 1}, {1, 0}, x1 - x0},
                     {{x0, y0}, {0, 1}, y1 - y0},
                     {{x1 - 1, y0}, {0, 1}, y1 - y0}};
        const auto isCut = [&](const auto& edge) {
            int first = -1;
            int last = -1;
            int solid = 0;
            for (int i = 0; i < edge.length; ++i) {
                const Vec2i at = edge.from + edge.step * i;
                if (pixels.At(at.x, at.y)[3] >= kSolid) {
                    first = first < 0 ? i : first;
                    last = i;
                    ++solid;
                }
            }
            const float corner = kCornerShare * static_cast<float>(edge.length);
            return static_cast<float>(solid) >= kFlatShare * static_cast<float>(edge.length) &&
                   static_cast<float>(first) > corner && static_cast<float>(edge.length - 1 - last) > corner;
        };
        return (isCut(edges[0]) || isCut(edges[1])) && (isCut(edges[2]) || isCut(edges[3]));
    }

    /// Of the picture's ink, the share that runs solid along the line of the screen where `seen`, what shows of it,
    /// ends on the side `side` (0 left, 1 bottom, 2 right, 3 top): how flat the picture shows cut there. A round
    /// thing cut by a few pixels already shows a flat edge of half its width. Empty for a picture whose pixels cannot
    /// be read, or one drawn sliced or tiled.
    std::optional<float> FlatShareAlong(const Piece& piece, const Rect& seen, int side) {
        auto* const image = dynamic_cast<Image*>(piece.Drawn);
        if (!image || !image->GetSprite() || !image->GetSprite()->texture || image->Type == ImageType::Tiled ||
            image->Type == ImageType::Filled ||
            (image->Type == ImageType::Sliced && image->GetSprite()->border != Border{})) {
            return std::nullopt;
        }
        const Sprite& sprite = *image->GetSprite();
        const Bitmap& pixels = PixelsOf(sprite);
        if (pixels.IsEmpty() || pixels.format != PixelFormat::Rgba) {
            return std::nullopt;
        }
        const Rect drawn = ToScreen(*piece.Node, piece.Local);
        const std::optional<Rect> inked = InkOf(sprite);
        if (drawn.IsEmpty() || !inked) {
            return std::nullopt;
        }
        const int across = side % 2;
        const int along = 1 - across;
        const float line = side < 2 ? seen.min[across] : seen.max[across];
        // Just inside what shows, in pixels of the sprite.
        const float share = (line - drawn.min[across]) / drawn.Size()[across];
        const float inward = side < 2 ? 0.5f : -0.5f;
        const int at =
            static_cast<int>(std::floor(sprite.rect.min[across] + share * sprite.rect.Size()[across] + inward));
        const int from = std::max(0, static_cast<int>(inked->min[along]));
        const int to = std::min(along == 0 ? pixels.width : pixels.height, static_cast<int>(inked->max[along]));
        if (at < 0 || at >= (across == 0 ? pixels.width : pixels.height) || to <= from) {
            return std::nullopt;
        }
        constexpr uint8_t kSolid = 128;
        int solid = 0;
        for (int i = from; i < to; ++i) {
            const uint8_t* pixel = across == 1 ? pixels.At(i, at) : pixels.At(at, i);
            solid += pixel[3] >= kSolid ? 1 : 0;
        }
        return static_cast<float>(solid) / static_cast<float>(to - from);
    }

private:
    const Bitmap& PixelsOf(const Sprite& sprite) {
        auto [found, isNew] = _pixels.try_emplace(sprite.texture.get());
        if (isNew) {
            found->second = sprite.texture->Read();
        }
        return found->second;
    }

    std::optional<Rect> InkOf(const Sprite& sprite) {
        const Bitmap& pixels = PixelsOf(sprite);
        if (pixels.IsEmpty() || pixels.format != PixelFormat::Rgba) {
            return sprite.rect;
        }
        constexpr uint8_t kSolid = 128;
        Vec2i low{std::numeric_limits<int>::max()};
        Vec2i high{std::numeric_limits<int>::min()};
        const int x0 = std::max(0, static_cast<int>(sprite.rect.min.x));
        const int y0 = std::max(0, static_cast<int>(sprite.rect.min.y));
        const int x1 = std::min(pixels.width, static_cast<int>(sprite.rect.max.x));
        const int y1 = std::min(pixels.height, static_cast<int>(sprite.rect.max.y));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (pixels.At(x, y)[3] >= kSolid) {
                    low = glm::min(low, Vec2i(x, y));
                    high = glm::max(high, Vec2i(x + 1, y + 1));
                }
            }
        }
        if (high.x <= low.x) {
            return std::nullopt;
        }
        return Rect{Vec2(low), Vec2(high)};
    }

    std::map<const Texture*, Bitmap> _pixels;
};

/// Whatever a view draws partly off the screen. A backdrop that bleeds off two opposite edges, or spans the whole
/// width or height of the screen where it leaves it, is meant to.
void FindCutByTheEdge(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    const Rect screen = Rect::FromSize({}, Screen::Size());
    const Rect inside = Grown(screen, kTouch);
    Opaque opaque;
    for (const Piece& piece : pieces) {
        // A mask's own shape may be far larger than what it lets show, as a circle whose arc is a track.
        if (piece.Alpha < kFaint || IsCarouselPage(*piece.Node) || piece.Node->Get<MaskBase>() ||
            !Cross(piece.Bounds, screen) || inside.Intersection(piece.Bounds) == piece.Bounds) {
            continue;
        }
        const Rect box = opaque.BoundsOf(piece);
        const bool left = box.min.x < -kTouch;
        const bool right = box.max.x > screen.max.x + kTouch;
        const bool bottom = box.min.y < -kTouch;
        const bool top = box.max.y > screen.max.y + kTouch;
        const bool spansWidth = box.Width() >= screen.Width() - 2 * kTouch;
        const bool spansHeight = box.Height() >= screen.Height() - 2 * kTouch;
        const bool acrossWidth = (left && right) || spansWidth;
        const bool acrossHeight = (top && bottom) || spansHeight;
        std::vector<std::string> edges;
        if (left && !acrossWidth && !spansHeight) {
            edges.emplace_back("left");
        }
        if (right && !acrossWidth && !spansHeight) {
            edges.emplace_back("right");
        }
        if (top && !acrossHeight && !spansWidth) {
            edges.emplace_back("top");
        }
        if (bottom && !acrossHeight && !spansWidth) {
            edges.emplace_back("bottom");
        }
        if (!edges.empty()) {
            problems.push_back(
                fmt::format("{} is cut by the {} edge of the screen", Name(piece), Strings::Join(edges, " and ")));
        }
    }
}

/// A picture that its own picture cuts flat, as a ring drawn past the edges of its sprite.
void FindPicturesCutFlat(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    Opaque opaque;
    std::set<const Sprite*> told;
    for (const Piece& piece : pieces) {
        auto* const image = dynamic_cast<Image*>(piece.Drawn);
        if (piece.Alpha < kFaint || !image || !image->GetSprite() || told.contains(image->GetSprite().get()) ||
            !opaque.IsCutByItsOwnEdge(piece)) {
            continue;
        }
        told.insert(image->GetSprite().get());
        problems.push_back(fmt::format("{} ({}) is cut flat by the edges of its own picture", piece.Node->Path(),
                                       image->GetSprite()->name));
    }
}

/// A column of the screen that runs over one of the screen's buttons outside it.
void FindColumnsOverButtons(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    std::set<std::pair<const GameObject*, const GameObject*>> told;
    for (const Piece& item : pieces) {
        if (!item.Column || item.Alpha < kFaint) {
            continue;
        }
        for (const Piece& button : pieces) {
            if (!button.Control || button.Control->IsUnder(*item.Column) || item.Column->IsUnder(*button.Control) ||
                button.Alpha < kFaint || !Cross(item.Bounds, button.Bounds) ||
                !told.insert({item.Column, button.Control}).second) {
                continue;
            }
            problems.push_back(fmt::format("the column {} runs over the button {} ({})", item.Column->Path(),
                                           button.Control->Path(), Name(item)));
        }
    }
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

/// Whether something drawn later lies over much of the piece, such as a page of a book over the page under it.
bool IsOverlaid(const std::vector<Piece>& pieces, const Piece& piece) {
    const float area = piece.Bounds.Width() * piece.Bounds.Height();
    return std::ranges::any_of(pieces, [&](const Piece& over) {
        const Rect common = over.Bounds.Intersection(piece.Bounds);
        return over.Order > piece.Order && over.Alpha > kFaint && !over.Node->IsUnder(*piece.Node) &&
               !common.IsEmpty() && common.Width() * common.Height() > 0.3f * area;
    });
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

/// What is drawn apart and looked at whole: a popup, the screen under the popups, or a guide over them.
struct Layer {
    Ref<GameObject> Root;
    bool IsScreen = false;
    bool IsPopup = false;
    /// Whether another popup is drawn over this one, which dims it or lays a lesson over it.
    bool IsUnderPopup = false;
    bool IsGuide = false;
};

std::vector<Layer> LayersOnShow() {
    std::vector<Layer> layers;
    const std::vector<Ref<BaseView>> views = World::FindAll<BaseView>();
    const bool isPopupShown =
        std::ranges::any_of(views, [](const Ref<BaseView>& view) { return view->GetAlertType() != AlertType::None; });
    for (const Ref<BaseView>& view : views) {
        // The home screen's pages are views too, and wait beside the screen; the screen is looked at whole when no
        // popup hides it.
        const bool isScreen = view->GetAlertType() == AlertType::None;
        if (!isScreen || !isPopupShown) {
            layers.push_back({view->Node(), isScreen, !isScreen});
        }
    }
    if (const Ref<HomeView> home = HomeView::Instance(); home && home->Node().IsActive() && !isPopupShown) {
        layers.push_back({home->Node(), true, false});
    }
    // A level's panels, its goals above the board and its boosters below, are its screen.
    for (const Ref<BaseUIPanel>& panel : World::FindAll<BaseUIPanel>()) {
        if (panel->Node().IsActive() && !isPopupShown) {
            layers.push_back({panel->Node(), true, false});
        }
    }
    // A building's view of the town stands over the map as a popup does.
    for (const Ref<TownViewBase>& view : World::FindAll<TownViewBase>()) {
        if (view->Node().IsActive()) {
            layers.push_back({.Root = view->Node(), .IsPopup = true});
        }
    }
    for (const Ref<GuideLayer>& guide : World::FindAll<GuideLayer>()) {
        layers.push_back({.Root = guide->Node(), .IsGuide = true});
    }
    for (const Ref<GuideMainView>& guide : World::FindAll<GuideMainView>()) {
        if (guide->Node().IsActive()) {
            layers.push_back({.Root = guide->Node(), .IsGuide = true});
        }
    }
    for (Layer& layer : layers) {
        layer.IsUnderPopup = layer.IsPopup && std::ranges::any_of(layers, [&layer](const Layer& other) {
                                 return other.IsPopup && other.Root->Parent() == layer.Root->Parent() &&
                                        other.Root->SiblingIndex() > layer.Root->SiblingIndex();
                             });
    }
    return layers;
}

/// The indices that lead from the world's roots down to the node.
std::vector<int> TreePlace(const GameObject& node) {
    std::vector<int> place;
    const GameObject* step = &node;
    for (; step->Parent(); step = step->Parent()) {
        place.push_back(step->SiblingIndex());
    }
    const auto& roots = World::Roots();
    place.push_back(static_cast<int>(std::ranges::find_if(roots, [&](const auto& root) { return &*root == step; }) -
                                     roots.begin()));
    std::ranges::reverse(place);
    return place;
}

/// Whether `node` is drawn after `other`: by the sorting layers and orders of their canvases, then by the tree.
bool IsDrawnAfter(const GameObject& node, const GameObject& other) {
    const auto sorted = [](const GameObject& of) {
        for (const GameObject* step = &of; step; step = step->Parent()) {
            if (const Ref<Canvas> canvas = step->Get<Canvas>(); canvas && canvas->SortsItself()) {
                return std::pair{SortingLayer::Rank(canvas->SortingLayerName()), canvas->SortingOrder()};
            }
        }
        return std::pair{SortingLayer::Rank(SortingLayer::kDefault), 0};
    };
    if (const auto a = sorted(node), b = sorted(other); a != b) {
        return a > b;
    }
    return TreePlace(node) > TreePlace(other);
}

/// Whether `over` hides a share of what lies in `under`, or that share of itself lies on it: more than a touch at an
/// edge.
bool Covers(const Rect& over, const Rect& under, float share) {
    const Rect common = over.Intersection(under);
    if (common.IsEmpty()) {
        return false;
    }
    const float area = common.Width() * common.Height();
    return area > share * std::min(over.Width() * over.Height(), under.Width() * under.Height());
}

/// Whether something is large enough, and wholly behind `box`, to be the ground that it lies on: a panel, a page or a
/// guide's shade, rather than a row or an item.
bool IsBackdropOf(const Rect& piece, const Rect& box) {
    constexpr float kTimesLarger = 8;
    return piece.Intersection(box) == box &&
           piece.Width() * piece.Height() >= kTimesLarger * box.Width() * box.Height();
}

/// Whether the object is a row of things, such as rewards or goals, or a part of one.
bool IsInARow(const GameObject& node) {
    for (const GameObject* step = &node; step; step = step->Parent()) {
        if (step->Get<HorizontalLayoutGroup>()) {
            return true;
        }
    }
    return false;
}

/// A picture of a button in a column or a row that the column's window cuts off, while the button itself stands
/// whole inside it: a balloon that rises out of its button and is cut flat by the top of the column. A row scrolled
/// half out of its list has its button cut too, and is left alone.
void FindPicturesCutByTheirColumn(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    // Of the picture's ink across the cut: how flat its edge must show; and, where the pixels cannot say, how much
    // of its height or width must be cut off for it to show.
    constexpr float kFlatShare = 0.2f;
    constexpr float kShareCut = 0.08f;
    constexpr float kLeastCut = 1;
    Opaque opaque;
    std::set<const GameObject*> told;
    for (const Piece& piece : pieces) {
        if (IsText(piece) || !piece.IsCut || piece.Alpha < kFaint || !piece.Control || IsCarouselPage(*piece.Node) ||
            piece.Node->Get<MaskBase>() || !dynamic_cast<Image*>(piece.Drawn) ||
            (!piece.Column && !IsInARow(*piece.Node)) || told.contains(piece.Node)) {
            continue;
        }
        const Rect button = RectUtility::ScreenBounds(*piece.Control);
        const Rect window = Grown(piece.Window, kTouch);
        if (button.IsEmpty() || window.Intersection(button) != button) {
            continue;
        }
        const Rect whole = opaque.WholeBoundsOf(piece);
        const Rect seen = whole.Intersection(piece.Window);
        if (whole.IsEmpty() || seen.IsEmpty()) {
            continue;
        }
        bool isCut = false;
        for (int side = 0; side < 4 && !isCut; ++side) {
            const int across = side % 2;
            const float cut = side < 2 ? seen.min[across] - whole.min[across] : whole.max[across] - seen.max[across];
            if (cut <= kLeastCut) {
                continue;
            }
            const std::optional<float> flat = opaque.FlatShareAlong(piece, seen, side);
            isCut = flat ? *flat >= kFlatShare : cut > kTouch && cut > kShareCut * whole.Size()[across];
        }
        if (isCut) {
            told.insert(piece.Node);
            problems.push_back(fmt::format("{} of the button {} is cut by the edge of its {}", piece.Node->Path(),
                                           piece.Control->Path(), piece.Column ? "column" : "row"));
        }
    }
}

/// Whether the picture is the kit's speech bubble, which a tip opens over the scene beside what it tells of.
bool IsBubble(const Piece& piece) {
    const auto image = dynamic_cast<Image*>(piece.Drawn);
    return image && image->GetSprite() && image->GetSprite()->name == "ui_bubble";
}

/// A speech bubble that lies over much of a thing of the views under it, such as the chest that it tells of: a
/// bubble stands beside what it points at. The ground, a panel or the room behind, may lie anywhere under it.
void FindBubblesOverThings(const std::vector<Piece>& bubbles,
                           const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems) {
    // Of the thing's opaque area, how much the bubble may hide; and how small a thing goes unnoticed, of the
    // bubble's area.
    constexpr float kShareHidden = 0.6f;
    constexpr float kLeastThing = 0.15f;
    Opaque opaque;
    for (const Piece& bubble : bubbles) {
        if (!IsBubble(bubble) || bubble.Alpha < kFaint) {
            continue;
        }
        const Rect box = bubble.Bounds;
        const float area = box.Width() * box.Height();
        std::set<const GameObject*> told;
        for (const auto& [layer, pieces] : looked) {
            if (layer.IsUnderPopup) {
                continue;
            }
            for (const Piece& thing : pieces) {
                if (IsText(thing) || thing.Alpha < kFaint || thing.Node == bubble.Node ||
                    thing.Node->IsUnder(*bubble.Node) || bubble.Node->IsUnder(*thing.Node) || IsBubble(thing) ||
                    !thing.Bounds.Overlaps(box) || !IsDrawnAfter(*bubble.Node, *thing.Node) ||
                    told.contains(thing.Node)) {
                    continue;
                }
                const Rect inked = opaque.BoundsOf(thing);
                const float inkedArea = inked.Width() * inked.Height();
                const Rect common = inked.Intersection(box);
                if (inked.IsEmpty() || common.IsEmpty() || inkedArea < kLeastThing * area || IsBackdropOf(inked, box) ||
                    common.Width() * common.Height() < kShareHidden * inkedArea) {
                    continue;
                }
                told.insert(thing.Node);
                problems.push_back(fmt::format("the bubble {} lies over {}", bubble.Node->Path(), thing.Node->Path()));
            }
        }
    }
}

bool CoversALetter(const Piece& text, const Rect& over) {
    constexpr float kShareOfALetter = 0.15f;
    return std::ranges::any_of(text.Letters, [&](const Rect& letter) { return Covers(over, letter, kShareOfALetter); });
}

/// The arrow of a guide, which bobs towards what it points at, and its copies: the object that turns it.
const GameObject* GuideArrowOf(const GameObject& node) {
    const GameObject* step = &node;
    for (int up = 0; step && up < 2; ++up, step = step->Parent()) {
        if (step->Get<GuideArrow>() || step->Name().starts_with("GuideArrow")) {
            return step;
        }
    }
    return nullptr;
}

/// The control that an arrow points at: the smallest one met along the way it points, from its tip on, but one that
/// it lies on. Unturned, a guide layer's arrow points up, and the overlay's arrow picture to the right.
const GameObject* PointedAt(const GameObject& arrow, const Rect& box,
                            const std::vector<std::pair<Layer, std::vector<Piece>>>& looked) {
    constexpr int kSteps = 12;
    const Ref<Canvas> canvas = Canvas::Of(arrow);
    if (!canvas) {
        return nullptr;
    }
    const Vec2 from = canvas->WorldToScreen(arrow.ToWorld({0, 0}));
    const Vec2 unturned = arrow.Get<GuideArrow>() ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 way = Normalized(canvas->WorldToScreen(arrow.ToWorld(unturned)) - from);
    const float reach = std::max(box.Width(), box.Height());
    for (int step = 0; step <= kSteps; ++step) {
        const Vec2 point = box.Center() + way * (reach / 2 + reach * static_cast<float>(step) / 4);
        const GameObject* found = nullptr;
        float least = std::numeric_limits<float>::max();
        for (const auto& [layer, pieces] : looked) {
            for (const Piece& piece : pieces) {
                if (!piece.Control || layer.IsUnderPopup || GuideArrowOf(*piece.Node)) {
                    continue;
                }
                const Rect bounds = RectUtility::ScreenBounds(*piece.Control);
                if (bounds.Contains(point) && !bounds.Contains(box.Center()) &&
                    bounds.Width() * bounds.Height() < least) {
                    least = bounds.Width() * bounds.Height();
                    found = piece.Control;
                }
            }
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

/// A guide's arrow that lies on a text, or on a thing of a row, of any view but what it points at, and is not hidden
/// under it: one that the guide's shade dims is seen too. A popup under another is hidden by it.
void FindArrowsOverContent(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems) {
    // An arrow's point may touch the edge of a picture beside what it points at.
    constexpr float kShareOfAPicture = 0.3f;
    Opaque opaque;
    for (const auto& [guide, arrows] : looked) {
        for (const Piece& arrow : arrows) {
            const GameObject* turned = GuideArrowOf(*arrow.Node);
            if (!guide.IsGuide || !turned || IsText(arrow) || arrow.Alpha < kFaint) {
                continue;
            }
            const Rect box = opaque.BoundsOf(arrow);
            // The overlay knows what it lifted for the player to tap.
            const Ref<GuideMainView> overlay = guide.Root->Get<GuideMainView>();
            const Ref<GameObject> lifted = overlay ? overlay->GetBindGuideBtn() : nullptr;
            const GameObject* target = lifted ? nullptr : PointedAt(*turned, box, looked);
            const auto isAimedAt = [&](const GameObject& node) {
                return (target && (&node == target || node.IsUnder(*target))) ||
                       (lifted && (&node == lifted.Get() || node.IsUnder(*lifted)));
            };
            for (const auto& [layer, pieces] : looked) {
                if (layer.IsUnderPopup) {
                    continue;
                }
                for (const Piece& piece : pieces) {
                    if (piece.Alpha < kFaint || piece.Node->IsUnder(*turned) || piece.Node == turned ||
                        !piece.Bounds.Overlaps(box)) {
                        continue;
                    }
                    // What the guide lifts over its shade must not hide the arrow that points at it.
                    if (isAimedAt(*piece.Node)) {
                        if (!IsText(piece) && IsDrawnAfter(*piece.Node, *arrow.Node) &&
                            Covers(box, opaque.BoundsOf(piece), kShareOfAPicture)) {
                            problems.push_back(fmt::format("the guide's arrow {} is hidden under {}", turned->Path(),
                                                           piece.Node->Path()));
                        }
                        continue;
                    }
                    if (!IsDrawnAfter(*arrow.Node, *piece.Node)) {
                        continue;
                    }
                    if (IsText(piece)) {
                        if (CoversALetter(piece, box) && !IsOverlaid(pieces, piece)) {
                            problems.push_back(
                                fmt::format("the guide's arrow {} lies over {}", turned->Path(), Name(piece)));
                        }
                    } else if (IsInARow(*piece.Node) && !IsBackdropOf(piece.Bounds, box) &&
                               Covers(box, opaque.BoundsOf(piece), kShareOfAPicture)) {
                        problems.push_back(fmt::format("the guide's arrow {} lies over the picture {}", turned->Path(),
                                                       piece.Node->Path()));
                    }
                }
            }
        }
    }
}

/// An icon of a text's own group, on its line and beside it, that stands on its first or last letters, whichever is
/// drawn first, as a pig on the last digit of its count. A count on its icon's corner, a track or a panel under a
/// text, and the glow behind a group are not beside it.
void FindPicturesOnTexts(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    constexpr float kWidestIcon = 2;
    constexpr float kTallestIcon = 3;
    constexpr float kShareOfTheGround = 0.7f;
    Opaque opaque;
    for (const Piece& text : pieces) {
        if (!IsText(text) || text.Alpha < kFaint || IsBadge(*text.Node)) {
            continue;
        }
        for (const Piece& picture : pieces) {
            if (IsText(picture) || picture.Alpha < kFaint || IsBadge(*picture.Node) ||
                picture.Node->Parent() != text.Node->Parent() || !picture.Bounds.Overlaps(text.Bounds)) {
                continue;
            }
            const Rect box = opaque.BoundsOf(picture);
            const Vec2 centre = box.Center();
            const bool isBeside = centre.y >= text.Bounds.min.y && centre.y <= text.Bounds.max.y &&
                                  (centre.x < text.Bounds.min.x || centre.x > text.Bounds.max.x);
            // A tag that the text's letters lie on is its ground.
            const bool isGround = Covers(box, text.Bounds, kShareOfTheGround) &&
                                  box.Width() * box.Height() >= text.Bounds.Width() * text.Bounds.Height();
            if (box.IsEmpty() || !isBeside || isGround || box.Width() > kWidestIcon * box.Height() ||
                box.Height() > kTallestIcon * text.Bounds.Height() || !CoversALetter(text, box)) {
                continue;
            }
            problems.push_back(fmt::format("the picture {} stands on {}", picture.Node->Path(), Name(text)));
        }
    }
}

/// The holes that a guide's shade leaves, on screen: where its light falls.
std::vector<Rect> LightsOf(const GameObject& guide) {
    std::vector<Rect> lights;
    for (const Ref<Mask>& shade : guide.GetAllInChildren<Mask>()) {
        if (!shade->Inverse || !shade->Node().IsActive()) {
            continue;
        }
        for (const Ref<Graphic>& hole : shade->Shapes) {
            if (hole && hole->Node().IsActive()) {
                lights.push_back(RectUtility::ScreenBounds(hole->Node()));
            }
        }
    }
    return lights;
}

/// A text, or a picture smaller than the light, of a view under a guide, that the edge of the guide's light runs
/// through: half lit and half in the shade, as a box and its score cut in two.
void FindThingsCutByALight(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems) {
    // Of a thing's area: how much must lie on each side of the edge for it to show cut.
    constexpr float kShareOnEachSide = 0.2f;
    const auto isCut = [](const Rect& thing, const Rect& light) {
        const Rect lit = thing.Intersection(light);
        const float area = thing.Width() * thing.Height();
        const float litArea = lit.IsEmpty() ? 0 : lit.Width() * lit.Height();
        return area > 0 && litArea > kShareOnEachSide * area && litArea < (1 - kShareOnEachSide) * area;
    };
    Opaque opaque;
    for (const auto& [guide, unused] : looked) {
        if (!guide.IsGuide) {
            continue;
        }
        for (const Rect& light : LightsOf(*guide.Root)) {
            for (const auto& [layer, pieces] : looked) {
                if (!layer.IsPopup || layer.IsUnderPopup) {
                    continue;
                }
                for (const Piece& piece : pieces) {
                    if (piece.Alpha < kFaint) {
                        continue;
                    }
                    const Rect box = IsText(piece) ? piece.Bounds : opaque.BoundsOf(piece);
                    const bool isSmaller = box.Width() * box.Height() < light.Width() * light.Height() / 4;
                    if (isSmaller && isCut(box, light)) {
                        problems.push_back(fmt::format("the light of the guide {} cuts {} in two", guide.Root->Path(),
                                                       IsText(piece) ? Name(piece) : piece.Node->Path()));
                    }
                }
            }
        }
    }
}

/// Where a text that the world draws, such as a label over a building of the town, lies on screen, with the plaque and
/// the lock that it stands with when it keeps itself in view; none for one that does not show.
std::optional<Rect> ScreenBoundsOf(const TextMesh& label, const Camera& camera) {
    if (!label.IsEnabled() || !label.Node().IsActive() || label.GetText().empty() ||
        label.Anchor != TextAnchor::MiddleCenter) {
        return std::nullopt;
    }
    float alpha = label.GetColor().a;
    for (const GameObject* step = &label.Node(); step; step = step->Parent()) {
        if (const Ref<CanvasGroup> group = step->Get<CanvasGroup>()) {
            alpha *= group->Alpha;
        }
    }
    if (alpha < kFaint) {
        return std::nullopt;
    }
    const Vec2 size = label.Size();
    const Ref<KeepInView> group = label.Node().GetInParents<KeepInView>();
    const Rect world = group ? group->Box() : label.Node().LocalToWorld().Bounds(Rect::FromSize(-size / 2.f, size));
    const Vec2 low(camera.WorldToScreenPoint(Vec3(world.min, 0)));
    const Vec2 high(camera.WorldToScreenPoint(Vec3(world.max, 0)));
    return Rect{glm::min(low, high), glm::max(low, high)};
}

/// A text of the world, which the screen's views are drawn over, that lies under one of the home screen's buttons: at
/// its foot, such as Level and Merge, or in the columns of events at its sides.
void FindWorldTextsUnderButtons(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                                std::vector<std::string>& problems) {
    constexpr float kShareOfTheText = 0.1f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Ref<HomeView> home = HomeView::Instance();
    if (!home || !home->Node().IsActive()) {
        return;
    }
    std::vector<Ref<GameObject>> groups;
    for (const char* name : {"BottomNode", "TopLeftMaskNode", "TopRightMaskNode"}) {
        if (Ref<GameObject> group = home->Node().Find(name)) {
            groups.push_back(std::move(group));
        }
    }
    const auto isOnTheScreen = [&groups](const GameObject& control) {
        return std::ranges::any_of(groups,
                                   [&control](const Ref<GameObject>& group) { return control.IsUnder(*group); });
    };
    Opaque opaque;
    for (const Ref<TextMesh>& label : World::FindAll<TextMesh>()) {
        const std::optional<Rect> box = ScreenBoundsOf(*label, *camera);
        if (!box || !Cross(*box, Rect::FromSize({}, Screen::Size()))) {
            continue;
        }
        std::set<const GameObject*> told;
        for (const auto& [layer, pieces] : looked) {
            if (layer.IsUnderPopup) {
                continue;
            }
            for (const Piece& piece : pieces) {
                if (!piece.Control || !isOnTheScreen(*piece.Control) || piece.Alpha < kFaint ||
                    told.contains(piece.Control) || !Covers(opaque.BoundsOf(piece), *box, kShareOfTheText)) {
                    continue;
                }
                told.insert(piece.Control);
                problems.push_back(fmt::format("\"{}\" at {} lies under the button {}", label->GetText(),
                                               label->Node().Path(), piece.Control->Path()));
            }
        }
    }
}

/// A count of a badge or on a track, as "3" or "0/10", or a red point: what a round button is not.
bool IsCountOrPoint(const Piece& piece) {
    constexpr float kLargestPoint = 100;
    static const std::regex count(R"(^\d+(/\d+)?$)");
    if (IsText(piece)) {
        return std::regex_match(TextOf(piece), count);
    }
    const GameObject& node = *piece.Node;
    const Ref<Image> image = node.Get<Image>();
    const bool isRound = image && image->GetSprite() && image->GetSprite()->name.starts_with("ui_round_");
    const RectTransform* place = node.GetRectTransform();
    return (isRound || node.Name().starts_with("RedPoint") || node.Name().starts_with("RedDot")) && place &&
           place->LocalRect().Width() <= kLargestPoint;
}

/// A count or a red point on a button's corner that stands on the letters of a text of the same view, as the count of
/// a locked booster on the level that unlocks it. The badge's own count is its, and a badge that the text is drawn
/// over is hidden by it.
void FindBadgesOnTexts(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    Opaque opaque;
    for (const Piece& text : pieces) {
        if (!IsText(text) || text.Alpha < kFaint) {
            continue;
        }
        for (const Piece& badge : pieces) {
            if (IsText(badge) || badge.Order <= text.Order || badge.Alpha < kFaint || !IsCountOrPoint(badge) ||
                text.Node->IsUnder(*badge.Node) || !badge.Bounds.Overlaps(text.Bounds) ||
                !CoversALetter(text, opaque.BoundsOf(badge))) {
                continue;
            }
            problems.push_back(fmt::format("the badge {} stands on {}", badge.Node->Path(), Name(text)));
            break;
        }
    }
}

/// The panel that a popup's container draws, on screen; none for a popup that fills the screen.
std::optional<Rect> FrameOf(const GameObject& view) {
    Ref<GameObject> container = view.Find("Container");
    if (!container) {
        container = view.Find("Root/Container");
    }
    if (!container || !container->IsActive()) {
        return std::nullopt;
    }
    const auto draws = [](const GameObject& node) {
        const Ref<Image> image = node.Get<Image>();
        return image && image->IsEnabled() && image->GetSprite();
    };
    const Ref<GameObject> back = container->Find("Bg");
    const GameObject* panel = draws(*container) ? container.Get() : back && draws(*back) ? back.Get() : nullptr;
    if (!panel) {
        return std::nullopt;
    }
    const Rect frame = RectUtility::ScreenBounds(*panel);
    if (frame.Width() >= Screen::Size().x - 2 * kTouch || frame.Height() >= Screen::Size().y - 2 * kTouch) {
        return std::nullopt;
    }
    return frame;
}

/// A badge that stands over a popup's panel, undimmed, though it belongs to another view; and a badge of the popup's
/// own that straddles its panel's edge, half off the card.
void FindBadgesOverFrames(const std::vector<Layer>& layers, std::vector<std::string>& problems) {
    // The screen's badges too, which the popups dim unless something draws them over.
    std::vector<Ref<GameObject>> roots;
    const auto add = [&roots](GameObject& root) {
        if (std::ranges::none_of(roots, [&root](const Ref<GameObject>& known) { return known.Get() == &root; })) {
            roots.emplace_back(root);
        }
    };
    for (const Layer& layer : layers) {
        add(*layer.Root);
    }
    for (const Ref<BaseView>& view : World::FindAll<BaseView>()) {
        if (view->GetAlertType() == AlertType::None) {
            add(view->Node());
        }
    }
    if (const Ref<HomeView> home = HomeView::Instance(); home && home->Node().IsActive()) {
        add(home->Node());
    }
    std::vector<std::vector<Piece>> badges;
    for (const Ref<GameObject>& root : roots) {
        std::vector<Piece> pieces = PiecesOf(*root);
        std::erase_if(pieces, [](const Piece& piece) { return piece.Alpha < kFaint || !IsCountOrPoint(piece); });
        badges.push_back(std::move(pieces));
    }
    for (const Layer& popup : layers) {
        const std::optional<Rect> frame = popup.IsPopup && !popup.IsUnderPopup ? FrameOf(*popup.Root) : std::nullopt;
        if (!frame) {
            continue;
        }
        const float border = kFrameBorder * Canvas::Of(*popup.Root)->ScaleFactor();
        const Rect inner = Grown(*frame, -border);
        for (size_t i = 0; i < roots.size(); ++i) {
            const bool isOwn = roots[i] == popup.Root || roots[i]->IsUnder(*popup.Root);
            for (const Piece& badge : badges[i]) {
                if (!Cross(badge.Bounds, *frame)) {
                    continue;
                }
                if (isOwn && inner.Intersection(badge.Bounds) != badge.Bounds) {
                    problems.push_back(
                        fmt::format("the badge {} stands on the edge of {}'s panel", Name(badge), popup.Root->Path()));
                } else if (!isOwn && !popup.Root->IsUnder(*roots[i]) && IsDrawnAfter(*badge.Node, *popup.Root)) {
                    problems.push_back(
                        fmt::format("the badge {} stands over {}'s panel, undimmed", Name(badge), popup.Root->Path()));
                }
            }
        }
    }
}

}  // namespace

std::vector<std::string> LayoutProblems(const FrameSource& frameSource, bool withColours) {
    std::vector<std::string> problems;
    std::optional<Bitmap> drawn;
    const FrameSource frame = !frameSource ? FrameSource{} : [&]() -> const Bitmap& {
        if (!drawn) {
            drawn = frameSource();
        }
        return *drawn;
    };
    const std::vector<Layer> layers = LayersOnShow();
    std::vector<std::pair<Layer, std::vector<Piece>>> looked;
    for (const Layer& layer : layers) {
        if (layer.IsPopup) {
            for (const Ref<Text>& label : layer.Root->GetAllInChildren<Text>()) {
                if (IsRaw(label->GetText())) {
                    problems.push_back(fmt::format("{} shows \"{}\"", label->Node().Path(), label->GetText()));
                } else if (!label->GetText().empty() && Overflows(*label)) {
                    problems.push_back(fmt::format("\"{}\" overflows {}", label->GetText(), label->Node().Path()));
                }
            }
            for (const Ref<ZDButton>& button : layer.Root->GetAllInChildren<ZDButton>()) {
                if (IsOffScreen(button->Node())) {
                    problems.push_back(button->Node().Path() + " lies off screen");
                }
            }
        }
        const std::vector<Piece> pieces = PiecesOf(*layer.Root);
        FindCoveredTexts(pieces, frame, problems);
        FindCutByTheEdge(pieces, problems);
        FindPicturesCutFlat(pieces, problems);
        FindPicturesOnTexts(pieces, problems);
        FindBadgesOnTexts(pieces, problems);
        if (layer.IsScreen) {
            FindColumnsOverButtons(pieces, problems);
        }
        FindPicturesCutByTheirColumn(pieces, problems);
        // The screen's own texts lie on the rooms and the town, which the scene draws apart from the canvas; a popup
        // under another is dimmed by it on purpose.
        if (frame && withColours && !layer.IsScreen && !layer.IsUnderPopup) {
            FindFaintTexts(pieces, frame(), problems);
        }
        looked.emplace_back(layer, pieces);
    }
    FindArrowsOverContent(looked, problems);
    FindBadgesOverFrames(layers, problems);
    FindWorldTextsUnderButtons(looked, problems);
    FindThingsCutByALight(looked, problems);
    // A tip's bubble is lifted above everything while it is open.
    std::vector<Piece> bubbles;
    for (const auto& [layer, pieces] : looked) {
        std::ranges::copy_if(pieces, std::back_inserter(bubbles), &IsBubble);
    }
    if (const Ref<GameObject> top = EffectMgr::GetTopTransform(); top && top->IsActive()) {
        std::ranges::copy_if(PiecesOf(*top), std::back_inserter(bubbles), &IsBubble);
    }
    FindBubblesOverThings(bubbles, looked, problems);
    // A view of the home screen is looked at with the screen, too.
    std::vector<std::string> once;
    for (std::string& problem : problems) {
        if (std::ranges::find(once, problem) == once.end()) {
            once.push_back(std::move(problem));
        }
    }
    return once;
}

}  // namespace Playtest
