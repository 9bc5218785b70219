/*
 * Finds things that lie over one another where they should stand apart: columns, bubbles, guide
 * arrows, icons and badges over buttons, texts, pictures or panel edges, and labels of the world
 * under the home screen's buttons. The checks pass over faint pieces, compare rectangles through
 * Covers, mostly with the ink that Opaque measures, and add a line to `problems` for each finding.
 * Where it matters which of two is on top, IsDrawnAfter or the pieces' Order decides. Most work on
 * pieces gathered beforehand; the check of panel edges gathers its own from the layers' roots and
 * from views outside them.
 */
#include <regex>

#include "app/views/BaseView.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/widgets/GuideArrow.h"
#include "home/screen/HomeView.h"
#include "merge/town/map/Scenery.h"
#include "playtest/gallery/LayoutRules.h"

namespace Playtest::Layout {
using namespace Game;

namespace {

/// In the canvas's units: how far in from a popup's edge its panel's frame runs.
constexpr float kFrameBorder = 30;

/// The indices that lead from the world's roots down to the node.
std::vector<int> TreePlace(const GameObject& node) {
    // Gathered from the node upwards and turned round at the end, so that two places compare from
    // the root down. The third child of the first child of the second root gives {1, 0, 2}.
    std::vector<int> place;
    const GameObject* step = &node;
    for (; step->Parent(); step = step->Parent()) {
        place.push_back(step->SiblingIndex());
    }
    const auto& roots = World::Roots();
    // A root that is not in the list gets the index past the last one, and so ranks behind all the
    // listed roots.
    place.push_back(static_cast<int>(std::ranges::find_if(roots, [&](const auto& root) { return &*root == step; }) -
                                     roots.begin()));
    std::ranges::reverse(place);
    return place;
}

/// Whether `node` is drawn after `other`: by the sorting layers and orders of their canvases, then by the tree.
bool IsDrawnAfter(const GameObject& node, const GameObject& other) {
    // The nearest canvas that sorts itself decides, starting with the node's own; canvases that do
    // not are passed over. With none up to the root, the default layer and order 0 hold.
    const auto sorted = [](const GameObject& of) {
        for (const GameObject* step = &of; step; step = step->Parent()) {
            if (const Ref<Canvas> canvas = step->Get<Canvas>(); canvas && canvas->SortsItself()) {
                return std::pair{SortingLayer::Rank(canvas->SortingLayerName()), canvas->SortingOrder()};
            }
        }
        return std::pair{SortingLayer::Rank(SortingLayer::kDefault), 0};
    };
    // The layer's rank weighs more than the order: {1, 0} is drawn after {0, 5}. Just a tie in
    // both goes on to the tree.
    if (const auto a = sorted(node), b = sorted(other); a != b) {
        return a > b;
    }
    // A parent's place is the beginning of its child's, and the longer one is greater, so {1, 0,
    // 2} comes after {1, 0}, and the next sibling {1, 1} after both. A node does not come after
    // itself.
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
    // The share is taken of the smaller of the two, so the order of the rectangles makes no
    // difference. With a share of 0.3, a badge of 20 by 20 with half of itself on a long text
    // covers it, as 200 is more than 120.
    return area > share * std::min(over.Width() * over.Height(), under.Width() * under.Height());
}

/// Whether something is large enough, and wholly behind `box`, to be the ground that it lies on: a panel, a page or a
/// guide's shade, rather than a row or an item.
bool IsBackdropOf(const Rect& piece, const Rect& box) {
    constexpr float kTimesLarger = 8;
    // The first rectangle is the possible ground, and must hold the second one entirely. Behind a
    // box of 100 by 100 it needs an area of at least 80000.
    return piece.Intersection(box) == box &&
           piece.Width() * piece.Height() >= kTimesLarger * box.Width() * box.Height();
}

bool CoversALetter(const Piece& text, const Rect& over) {
    constexpr float kShareOfALetter = 0.15f;
    // Letters are asked one by one, because a text's rectangle also holds gaps and empty ends of
    // lines, where a picture hides nothing.
    return std::ranges::any_of(text.Letters, [&](const Rect& letter) { return Covers(over, letter, kShareOfALetter); });
}

/// The arrow of a guide, which bobs towards what it points at, and its copies: the object that turns it.
const GameObject* GuideArrowOf(const GameObject& node) {
    const GameObject* step = &node;
    // Looks at the node and its parent, no higher, so a picture deeper inside an arrow does not
    // count as part of it.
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
    // Two points are carried through the arrow's own transform and the canvas, and their
    // difference is the way on screen, with the arrow's turning and any mirroring in it.
    const Vec2 way = Normalized(canvas->WorldToScreen(arrow.ToWorld(unturned)) - from);
    const float reach = std::max(box.Width(), box.Height());
    for (int step = 0; step <= kSteps; ++step) {
        // The steps start half the arrow's longer side from its centre and go on by a quarter of
        // that side. For an arrow 80 long they lie 40, 60, 80 and so on up to 280 from the centre.
        const Vec2 point = box.Center() + way * (reach / 2 + reach * static_cast<float>(step) / 4);
        const GameObject* found = nullptr;
        float least = std::numeric_limits<float>::max();
        for (const auto& [layer, pieces] : looked) {
            for (const Piece& piece : pieces) {
                if (!piece.Control || layer.IsUnderPopup || GuideArrowOf(*piece.Node)) {
                    continue;
                }
                const Rect bounds = RectUtility::ScreenBounds(*piece.Control);
                // Among controls that hold the same point the smallest wins, so a button comes
                // before a larger control around it. A farther point is tried only when this one
                // meets none, so nearness goes before size.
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

/// Where a text that the world draws, such as a label over a building of the town, lies on screen, with the plaque and
/// the lock that it stands with when it keeps itself in view; none for one that does not show.
std::optional<Rect> ScreenBoundsOf(const TextMesh& label, const Camera& camera) {
    // The rectangle below is laid evenly around the node's origin, which is right just for a text
    // anchored in its middle; others are left out rather than misplaced.
    if (!label.IsEnabled() || !label.Node().IsActive() || label.GetText().empty() ||
        label.Anchor != TextAnchor::MiddleCenter) {
        return std::nullopt;
    }
    // The groups' alphas multiply all the way up: a label at 1 inside two groups at 0.5 shows at
    // 0.25.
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
    // The projected corners are sorted again, so that the rectangle has its lower corner first
    // whichever way the camera maps them.
    return Rect{glm::min(low, high), glm::max(low, high)};
}

/// A count of a badge or on a track, as "3" or "0/10", or a red point: what a round button is not.
bool IsCountOrPoint(const Piece& piece) {
    constexpr float kLargestPoint = 100;
    // Takes digits, with or without a slash and more digits, and nothing around them: "x3", "3/"
    // and "1,000" do not match.
    static const std::regex count(R"(^\d+(/\d+)?$)");
    if (IsText(piece)) {
        return std::regex_match(TextOf(piece), count);
    }
    const GameObject& node = *piece.Node;
    const Ref<Image> image = node.Get<Image>();
    const bool isRound = image && image->GetSprite() && image->GetSprite()->name.starts_with("ui_round_");
    const RectTransform* place = node.GetRectTransform();
    // The width is the node's own, before any scaling to the screen, so the limit means the same
    // at each screen size. Without the size limit a large round button would pass for a point.
    return (isRound || node.Name().starts_with("RedPoint") || node.Name().starts_with("RedDot")) && place &&
           place->LocalRect().Width() <= kLargestPoint;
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
    // The container's own picture goes before that of its "Bg" child. If neither draws, there is
    // no panel whose edge could be crossed.
    const GameObject* panel = draws(*container) ? container.Get() : back && draws(*back) ? back.Get() : nullptr;
    if (!panel) {
        return std::nullopt;
    }
    const Rect frame = RectUtility::ScreenBounds(*panel);
    // Reaching the screen's size in one direction is enough to count as filling it.
    if (frame.Width() >= Screen::Size().x - 2 * kTouch || frame.Height() >= Screen::Size().y - 2 * kTouch) {
        return std::nullopt;
    }
    return frame;
}

}  // namespace

void FindColumnsOverButtons(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    std::set<std::pair<const GameObject*, const GameObject*>> told;
    for (const Piece& item : pieces) {
        if (!item.Column || item.Alpha < kFaint) {
            continue;
        }
        for (const Piece& button : pieces) {
            // A column's own buttons, and a button that holds the column, are no clash. The
            // insertion must stay last: put earlier, it would note pairs that are faint or apart,
            // and a later piece of the same pair that does overlap would go untold.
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
        // Begun anew for each bubble, so a thing under two bubbles is told for both.
        std::set<const GameObject*> told;
        for (const auto& [layer, pieces] : looked) {
            if (layer.IsUnderPopup) {
                continue;
            }
            for (const Piece& thing : pieces) {
                // The bubble's own parts and the nodes that hold it are left out, and so is what
                // is drawn over the bubble, since that stays visible.
                if (IsText(thing) || thing.Alpha < kFaint || thing.Node == bubble.Node ||
                    thing.Node->IsUnder(*bubble.Node) || bubble.Node->IsUnder(*thing.Node) || IsBubble(thing) ||
                    !thing.Bounds.Overlaps(box) || !IsDrawnAfter(*bubble.Node, *thing.Node) ||
                    told.contains(thing.Node)) {
                    continue;
                }
                const Rect inked = opaque.BoundsOf(thing);
                const float inkedArea = inked.Width() * inked.Height();
                const Rect common = inked.Intersection(box);
                // For a bubble of 300 by 100, things under 4500 in area go unnoticed. One of 100
                // by 80 is told once at least 4800 of its 8000 are hidden, unless it is large
                // enough to be the ground around the bubble.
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

void FindArrowsOverContent(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems) {
    // An arrow's point may touch the edge of a picture beside what it points at.
    constexpr float kShareOfAPicture = 0.3f;
    Opaque opaque;
    for (const auto& [guide, arrows] : looked) {
        for (const Piece& arrow : arrows) {
            // The loop runs over all pieces of the layer, and this picks out those that belong to
            // an arrow in a guide.
            const GameObject* turned = GuideArrowOf(*arrow.Node);
            if (!guide.IsGuide || !turned || IsText(arrow) || arrow.Alpha < kFaint) {
                continue;
            }
            const Rect box = opaque.BoundsOf(arrow);
            // The overlay knows what it lifted for the player to tap.
            const Ref<GuideMainView> overlay = guide.Root->Get<GuideMainView>();
            const Ref<GameObject> lifted = overlay ? overlay->GetBindGuideBtn() : nullptr;
            // The way is searched only if the overlay names nothing. With neither, nothing counts
            // as aimed at, and whatever the arrow touches is judged as lying beside its target.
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
                        // An arrow may lie on its own target. For a picture there, just the
                        // reverse is told: the picture drawn later and covering more than the
                        // allowed share.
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
                    // A text is harmed as soon as a letter is covered. A picture is looked at only
                    // in a row, and told when over 0.3 of the smaller of it and the arrow is
                    // shared, unless it is the arrow's ground.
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

void FindPicturesOnTexts(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    // These limits tell an icon from a panel or a bar. Beside a text 40 tall, an icon may be up to
    // 120 tall, and at most twice as wide as it is tall.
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
            // The icon's middle must be level with the text but left or right of it. A picture
            // centred within the text's width is not taken for one that slipped onto it.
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

void FindWorldTextsUnderButtons(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                                std::vector<std::string>& problems) {
    constexpr float kShareOfTheText = 0.1f;
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the labels have no place on screen, and without an active home screen
    // there are no buttons to hold them against.
    if (!camera) {
        return;
    }
    const Ref<HomeView> home = HomeView::Instance();
    if (!home || !home->Node().IsActive()) {
        return;
    }
    std::vector<Ref<GameObject>> groups;
    // Only buttons under these nodes count, so a popup's button over a label of the town is not
    // told. A name that is not found is left out.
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
        // A button often has several pieces, such as its ground and its icon; kept by control, it
        // is told once for each label.
        std::set<const GameObject*> told;
        for (const auto& [layer, pieces] : looked) {
            if (layer.IsUnderPopup) {
                continue;
            }
            for (const Piece& piece : pieces) {
                // More than a tenth of the smaller of the two must be shared. For a label of 200
                // by 40 under a larger piece, that is more than 800.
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

void FindBadgesOnTexts(const std::vector<Piece>& pieces, std::vector<std::string>& problems) {
    Opaque opaque;
    for (const Piece& text : pieces) {
        if (!IsText(text) || text.Alpha < kFaint) {
            continue;
        }
        for (const Piece& badge : pieces) {
            // The badge must come later in the order than the text, or the text would lie on top
            // of it. A text inside the badge, such as its count, belongs there.
            if (IsText(badge) || badge.Order <= text.Order || badge.Alpha < kFaint || !IsCountOrPoint(badge) ||
                text.Node->IsUnder(*badge.Node) || !badge.Bounds.Overlaps(text.Bounds) ||
                !CoversALetter(text, opaque.BoundsOf(badge))) {
                continue;
            }
            problems.push_back(fmt::format("the badge {} stands on {}", badge.Node->Path(), Name(text)));
            // One badge is enough for a text; further ones on the same text are not told.
            break;
        }
    }
}

void FindBadgesOverFrames(const std::vector<Layer>& layers, std::vector<std::string>& problems) {
    // The screen's badges too, which the popups dim unless something draws them over.
    std::vector<Ref<GameObject>> roots;
    const auto add = [&roots](GameObject& root) {
        // The same root can come from the layers, from the views and from the home screen. Added
        // twice, its badges would be told twice.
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
    // Runs parallel to `roots`: the badges at an index belong to the root at that index, so
    // neither list may be reordered or thinned alone.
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
        // The border is given in canvas units and the frame in pixels. At a scale of 0.5 the 30
        // units become 15 pixels, and a frame from 100 to 900 has its inner part from 115 to 885.
        const float border = kFrameBorder * Canvas::Of(*popup.Root)->ScaleFactor();
        const Rect inner = Grown(*frame, -border);
        for (size_t i = 0; i < roots.size(); ++i) {
            // A popup's own badge must lie wholly in the inner part once it meets the frame. One
            // from elsewhere may be under the panel, and is told just when it is drawn after the
            // popup's root and its own root does not hold the popup.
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

}  // namespace Playtest::Layout
