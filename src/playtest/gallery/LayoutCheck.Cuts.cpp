/*
 * Finds what shows cut: by the screen's edge, by the border of its own picture, by the window of a
 * column or row, or by the edge of a guide's light. The checks get pieces gathered beforehand,
 * pass over those fainter than kFaint and add a line to `problems` for what they find. Pictures
 * are measured through Opaque by their ink, as a clear margin can be cut unseen. The first three
 * checks read one list of pieces; the last needs the layers together, to hold a guide's light
 * against the pieces of popups.
 */
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectUtility.h"
#include "playtest/gallery/LayoutRules.h"

namespace Playtest::Layout {

namespace {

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

}  // namespace

void FindCutByTheEdge(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    const Rect screen = Rect::FromSize({}, Screen::Size());
    // Reaching out by up to kTouch is forgiven. The plain bounds are tried first, so that the ink
    // is measured just for pieces that reach farther.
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
        // Something as wide as the screen counts as a ground, and is told at none of the four
        // edges; likewise something as tall. On a screen 1080 wide, a box from -100 to 1000 is
        // 1100 wide and passes, while one from -50 to 150 is cut by the left edge once 50 is more
        // than kTouch.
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

void FindPicturesCutFlat(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    Opaque opaque;
    // Kept by sprite, so a picture used in many places is told once, at the first piece that shows
    // it cut. A sprite that passed is not kept, and is looked at again on its next piece.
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
        // The button must show whole while its picture does not. A button that is itself partly
        // outside the window is cut along with its pictures, which is no finding.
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
            // Sides 0 to 3 are left, bottom, right and top; `across` is 0 for x and 1 for y. A
            // picture from 10 to 110 in x, seen from 10 to 90, has a cut of 20 on side 2.
            const int across = side % 2;
            const float cut = side < 2 ? seen.min[across] - whole.min[across] : whole.max[across] - seen.max[across];
            if (cut <= kLeastCut) {
                continue;
            }
            // Without an answer from the pixels the size decides: of a picture 100 wide, a cut of
            // 6 stays under the 8 allowed, and one of 10 is told if it is also more than kTouch.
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

void FindThingsCutByALight(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems) {
    // Of a thing's area: how much must lie on each side of the edge for it to show cut.
    constexpr float kShareOnEachSide = 0.2f;
    const auto isCut = [](const Rect& thing, const Rect& light) {
        // Between a fifth and four fifths of the thing must be lit. Of an area of 10000, 5000 lit
        // is a cut; 1500 is a mere touch, and 9000 leaves the thing as good as whole.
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
                    // Only things under a quarter of the light's area are judged, since a panel
                    // that the light falls on is bound to be crossed by its edge. For a light of
                    // 400 by 400 that means less than 40000.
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

}  // namespace Playtest::Layout
