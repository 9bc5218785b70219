#pragma once

#include "engine/Core.h"
#include "engine/render/Bitmap.h"

namespace Engine {
class Graphic;
class Texture;
struct Sprite;
}  // namespace Engine

/// What the layout check sees of the views on show, which each of its rules looks at.
namespace Playtest::Layout {
using namespace Engine;

/// In screen pixels: how far two things may touch, or something may reach past the edge, before it shows.
constexpr float kTouch = 3;
/// A graphic fainter than this is a glow or a shade, which may lie anywhere.
constexpr float kFaint = 0.35f;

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

/// What is drawn apart and looked at whole: a popup, the screen under the popups, or a guide over them.
struct Layer {
    Ref<GameObject> Root;
    bool IsScreen = false;
    bool IsPopup = false;
    /// Whether another popup is drawn over this one, which dims it or lays a lesson over it.
    bool IsUnderPopup = false;
    bool IsGuide = false;
};

/// What the tree from `root` down draws, in the order that its canvas draws it.
std::vector<Piece> PiecesOf(GameObject& root);

/// Whether the piece is a text, with letters that show.
bool IsText(const Piece& piece);

/// How a problem names the piece: a text by its words and its place.
std::string Name(const Piece& piece);

/// The words of a text's piece.
const std::string& TextOf(const Piece& piece);

/// A box in the object's own space, on screen.
Rect ToScreen(const GameObject& node, const Rect& local);

/// The box with `by` added on every side; less for a negative `by`.
Rect Grown(const Rect& rect, float by);

/// Whether two boxes share more than a touch.
bool Cross(const Rect& a, const Rect& b);

/// Whether the node, or one above it, is a page of a carousel, which waits beside the screen until it is swiped in.
bool IsCarouselPage(const GameObject& node);

/// Whether the object is a row of things, such as rewards or goals, or a part of one.
bool IsInARow(const GameObject& node);

/// Whether something drawn later lies over much of the piece, such as a page of a book over the page under it.
bool IsOverlaid(const std::vector<Piece>& pieces, const Piece& piece);

/// Whether the picture is the kit's speech bubble, which a tip opens over the scene beside what it tells of.
bool IsBubble(const Piece& piece);

// The things that are meant to lie where the rules would find fault, each with its reason.

/// The count of news on a button sits on its corner, over whatever is there: the kit's round badge, with its count.
bool IsBadge(const GameObject& node);

/// Where a picture is opaque, on screen: its sprite's transparent margin left out. The textures are read once for
/// each look.
class Opaque {
public:
    Rect BoundsOf(const Piece& piece);

    /// The same, before the masks above the picture cut it.
    Rect WholeBoundsOf(const Piece& piece);

    /// Whether the picture's ink runs into edges of its own picture across and along, each along a stretch that
    /// stops well short of the corners: a round thing drawn larger than its picture, which shows cut flat there. A
    /// shape that fills its picture to the corners, as a panel does, meets its edges on purpose, and so do a bust cut
    /// off at its foot and a strip that runs on at both ends; one that only touches an edge stays round.
    bool IsCutByItsOwnEdge(const Piece& piece);

    /// Of the picture's ink, the share that runs solid along the line of the screen where `seen`, what shows of it,
    /// ends on the side `side` (0 left, 1 bottom, 2 right, 3 top): how flat the picture shows cut there. A round
    /// thing cut by a few pixels already shows a flat edge of half its width. Empty for a picture whose pixels cannot
    /// be read, or one drawn sliced or tiled.
    std::optional<float> FlatShareAlong(const Piece& piece, const Rect& seen, int side);

private:
    const Bitmap& PixelsOf(const Sprite& sprite);

    std::optional<Rect> InkOf(const Sprite& sprite);

    std::map<const Texture*, Bitmap> _pixels;
};

}  // namespace Playtest::Layout
