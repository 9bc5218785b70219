/*
 * Turns a view's tree of objects into a flat list of pieces in the order they are drawn, and
 * measures those pieces for the layout rules. The walk goes from parent to child and hands down
 * the alpha so far, the window that masks leave open, and the nearest click handler and column, so
 * a piece already knows its surroundings. A piece with letters counts as a text, and the others
 * are pictures. For pictures, Opaque maps the solid pixels of the sprite back through the piece's
 * local rectangle to the screen, and keeps the pixels it has read for later questions.
 */
#include "playtest/gallery/LayoutPieces.h"

#include "engine/input/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Playtest::Layout {

namespace {

// The object itself counts, as well as everything above it.
bool IsUnderTag(const GameObject& node, std::string_view tag) {
    for (const GameObject* step = &node; step; step = step->Parent()) {
        if (step->Tag == tag) {
            return true;
        }
    }
    return false;
}

// Judged by the interface alone: whether the component is enabled is not asked.
bool TakesClicks(const GameObject& node) {
    return std::ranges::any_of(node.ComponentList(),
                               [](const auto& component) { return dynamic_cast<IPointerClickHandler*>(&*component); });
}

/// Where each letter's ink lies. The atlas keeps a margin for the distance field around it.
std::vector<Rect> LettersOf(Text& label) {
    // In ems, since the cell is multiplied by the glyph's size further down. If this came to 0.1,
    // a glyph of size 40 would lose 4 units on each side.
    constexpr float kMargin = 2.f * kDistanceSpread / (2 * GlyphAtlas::kPixelsPerEm);
    std::vector<Rect> letters;
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs()) {
        // A glyph without ink, such as a space, has no cell, so there can be fewer letters than
        // glyphs.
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
    // A list that scrolls both ways is not a column.
    return node.Get<VerticalLayoutGroup>() || (scroll && scroll->Vertical && !scroll->Horizontal);
}

/// Walks a view's tree as its canvas draws it, collecting what shows.
class Collector {
public:
    // In drawing order, a parent before its children, so Order rises along the list.
    std::vector<Piece> Pieces;

    // The arguments are passed by value: what a node changes reaches its descendants but not its
    // siblings.
    void Walk(GameObject& node, float alpha, Rect window, GameObject* control, GameObject* column) {
        if (!node.IsActiveSelf()) {
            return;
        }
        // Groups multiply: 0.5 within 0.5 leaves 0.25. Once the product is zero nothing below can
        // show again, so the whole branch is left out.
        if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>()) {
            alpha *= group->Alpha;
        }
        if (alpha <= 0) {
            return;
        }
        // Set before the node's own graphic is added, so a button's picture belongs to the button.
        // The innermost handler wins.
        if (TakesClicks(node)) {
            control = &node;
        }
        const Ref<MaskBase> mask = node.Get<MaskBase>();
        const Ref<Graphic> drawn = node.Get<Graphic>();
        // A mask that hides its own graphic gives no piece, but still narrows the window for its
        // children below.
        if (drawn && drawn->IsEnabled() && node.GetRectTransform() && (!mask || mask->ShowsGraphic())) {
            Add(node, *drawn, alpha, window, control, column);
        }
        // Done after Add, because a mask clips its children and not its own picture. The window is
        // a rectangle, so a shaped mask counts by its bounds, and an inverse one, which shows what
        // lies outside it, leaves the window as it is.
        const Ref<Mask> shaped = node.Get<Mask>();
        if (mask && node.GetRectTransform() && !(shaped && shaped->Inverse)) {
            window = window.Intersection(RectUtility::ScreenBounds(node));
        }
        // Also after Add: the background of a column belongs to the column around it, if there is
        // one, and not to itself.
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
        // A graphic that is wholly transparent is skipped alone; Walk still goes on to its
        // children.
        alpha *= drawn.RendererAlpha * drawn.Alpha();
        if (alpha <= 0) {
            return;
        }
        // The number is taken before the checks below can drop the piece, so the orders may have
        // gaps. They are fit for comparing, not for use as an index.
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
                // One clipped letter marks the whole text as cut, and so does a letter that lies
                // wholly outside the window, though it is not kept.
                piece.IsCut |= seen != letter;
                if (!seen.IsEmpty()) {
                    piece.Letters.push_back(seen);
                    // The first letter replaces the initial bounds; a union with them could take
                    // in a place where no letter stands.
                    piece.Bounds = piece.Letters.size() == 1 ? seen : piece.Bounds.Union(seen);
                }
            }
            // A text without a visible letter must not become a piece, since IsText would take it
            // for a picture.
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
            // Local stays unclipped and in the node's own space, because Opaque needs the full
            // rectangle to match it with the sprite's pixels. Only Bounds is clipped.
            const Rect whole = ToScreen(node, piece.Local);
            piece.Bounds = whole.Intersection(window);
            piece.IsCut = piece.Bounds != whole;
            if (piece.Bounds.IsEmpty()) {
                return;
            }
        }
        Pieces.push_back(std::move(piece));
    }

    // Starts again with each Collector, so the orders of pieces from two calls of PiecesOf say
    // nothing about each other.
    int _order = 0;
};

}  // namespace

bool IsCarouselPage(const GameObject& node) {
    return IsUnderTag(node, "CarouselPage");
}

// The result is an upright box, so a turned object gets one larger than itself. Without a canvas
// the world coordinates are returned as they are.
Rect ToScreen(const GameObject& node, const Rect& local) {
    const Rect world = node.LocalToWorld().Bounds(local);
    const Ref<Canvas> canvas = Canvas::Of(node);
    return canvas ? Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)} : world;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

// The common part must exceed kTouch both in width and in height: a long strip thinner than that
// is only a touch.
bool Cross(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return !common.IsEmpty() && common.Width() > kTouch && common.Height() > kTouch;
}

std::vector<Piece> PiecesOf(GameObject& root) {
    Collector collector;
    // Much larger than the screen, so that a piece beside the screen keeps its true bounds and
    // IsCut tells of masks alone.
    const Rect everywhere = Grown(Rect::FromSize({}, Screen::Size()), 1e6f);
    collector.Walk(root, 1, everywhere, nullptr, nullptr);
    // A member is not moved out by a plain return, so without the move the list would be copied.
    return std::move(collector.Pieces);
}

bool IsText(const Piece& piece) {
    return !piece.Letters.empty();
}

// Line breaks are written out as \n to keep a report on one line.
std::string Name(const Piece& piece) {
    if (const auto label = dynamic_cast<Text*>(piece.Drawn)) {
        return fmt::format("\"{}\" at {}", Strings::Replace(label->GetText(), "\n", "\\n"), piece.Node->Path());
    }
    return piece.Node->Path();
}

// The cast throws std::bad_cast for a picture, so ask IsText first.
const std::string& TextOf(const Piece& piece) {
    return dynamic_cast<Text&>(*piece.Drawn).GetText();
}

// A row at any height above the object counts, not just its direct parent.
bool IsInARow(const GameObject& node) {
    for (const GameObject* step = &node; step; step = step->Parent()) {
        if (step->Get<HorizontalLayoutGroup>()) {
            return true;
        }
    }
    return false;
}

// A single piece has to cover more than 0.3 of the area; shares are not added up. Over a text of
// 200 by 50, a picture covering 70 by 50 is enough, while two that cover a quarter each are not.
// The piece's own descendants do not count.
bool IsOverlaid(const std::vector<Piece>& pieces, const Piece& piece) {
    const float area = piece.Bounds.Width() * piece.Bounds.Height();
    return std::ranges::any_of(pieces, [&](const Piece& over) {
        const Rect common = over.Bounds.Intersection(piece.Bounds);
        return over.Order > piece.Order && over.Alpha > kFaint && !over.Node->IsUnder(*piece.Node) &&
               !common.IsEmpty() && common.Width() * common.Height() > 0.3f * area;
    });
}

bool IsBubble(const Piece& piece) {
    const auto image = dynamic_cast<Image*>(piece.Drawn);
    return image && image->GetSprite() && image->GetSprite()->name == "ui_bubble";
}

// Looks at the object and its direct parent, so a number within a badge counts as the badge, but
// anything deeper does not.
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

Rect Opaque::BoundsOf(const Piece& piece) {
    return WholeBoundsOf(piece).Intersection(piece.Window);
}

// Where the solid pixels lie, without regard to the window. A picture that has no sprite or is
// tiled counts with its full rectangle, and a text with its letters, which are already clipped. A
// sprite without a solid pixel gives an empty rectangle.
Rect Opaque::WholeBoundsOf(const Piece& piece) {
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
    // The margins stretch with the picture: a sprite 100 pixels wide drawn 200 wide turns a margin
    // of 10 pixels into 20 units.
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

// Asks for a flat cut on a horizontal and on a vertical edge together. A picture that is flat on
// one side, or on two opposite sides, does not count.
bool Opaque::IsCutByItsOwnEdge(const Piece& piece) {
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
    // Too small to judge: at 8 pixels the corner share is 0.96, hardly one pixel.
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
    // On an edge of 100 pixels, ink from 20 to 69 is a cut: 50 pixels are at least 25, and the
    // gaps of 20 and 30 exceed 12. Ink from 0 to 99 is not, as it reaches the corners like any
    // full rectangle. The solid pixels need not be connected. With none at all the first test
    // fails, so the -1 values do no harm.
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

// The share of solid pixels along one side of `seen`, measured just within it; none where the
// sprite's pixels cannot be matched with the screen. Sides 0 and 1 are the least x and y, 2 and 3
// the greatest.
std::optional<float> Opaque::FlatShareAlong(const Piece& piece, const Rect& seen, int side) {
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
    // Side 3, for example, gives across 1 and along 0: the line lies at seen.max.y and is followed
    // in x.
    const int across = side % 2;
    const int along = 1 - across;
    const float line = side < 2 ? seen.min[across] : seen.max[across];
    // Just inside what shows, in pixels of the sprite.
    const float share = (line - drawn.min[across]) / drawn.Size()[across];
    // Half a pixel inward picks the last one that shows. With a sprite from 0 to 100 drawn from
    // 200 to 400, a right side at 300 gives 49.5 and so column 49; a left side there gives 50.5
    // and column 50.
    const float inward = side < 2 ? 0.5f : -0.5f;
    const int at = static_cast<int>(std::floor(sprite.rect.min[across] + share * sprite.rect.Size()[across] + inward));
    // Measured along the extent of the ink, so that transparent margins of the sprite do not lower
    // the share.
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

// Read once for each texture, so sprites that share one share its pixels, and later changes to the
// texture are not seen. The sprite must have a texture; the callers check this first.
const Bitmap& Opaque::PixelsOf(const Sprite& sprite) {
    auto [found, isNew] = _pixels.try_emplace(sprite.texture.get());
    if (isNew) {
        found->second = sprite.texture->Read();
    }
    return found->second;
}

// Pixels that cannot be examined count as ink throughout, so the sprite's whole rectangle is
// returned. None means that they were examined and no solid one was found.
std::optional<Rect> Opaque::InkOf(const Sprite& sprite) {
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
                // The far corner is exclusive: a single pixel at (3, 5) gives a rectangle from (3,
                // 5) to (4, 6).
                high = glm::max(high, Vec2i(x + 1, y + 1));
            }
        }
    }
    // Without a solid pixel the starting values are still reversed. Both axes are set together, so
    // testing x is enough.
    if (high.x <= low.x) {
        return std::nullopt;
    }
    return Rect{Vec2(low), Vec2(high)};
}

}  // namespace Playtest::Layout
