/*
 * Draws the two kinds of element whose picture depends on the linked cells around them: shelves
 * and electric currents. Init just stores the config, and the picture appears when Reload is given
 * the page. That Reload asks the page which neighbours are linked and hands the answers, as open
 * or not, to a second Reload that picks the sprites. A shelf is put together from four quarter
 * sprites, while a current shows one piece turned to fit. A changed link alters the cells on both
 * sides, so both need a Reload.
 */
#include "tools/editor/view/EditLinkedNodes.h"

#include "engine/render/Pictures.h"
#include "match3/model/levelfile/TilePageCfg.h"

namespace LevelEditor {
namespace {

/// The ways a quarter looks at its neighbours: the diagonal one, the one above or below, the one beside.
struct QuarterRule {
    TileDirection Direction;
    // Neighbours are numbered 1 to 8 row by row, leaving out the cell itself: 1 to 3 above, 4
    // left, 5 right, 6 to 8 below.
    int Diagonal, Vertical, Beside;
    // Sprite numbers for each case, where 0 means that the quarter stays empty.
    int InnerCorner, OuterCorner, VerticalOpen, BesideOpen, AllShelf;
};

// A rule's place in this table is also the quarter's place in _quarters, so the two must keep the
// same length.
constexpr QuarterRule kQuarterRules[] = {
    {TileDirection::UpLeft, 1, 2, 4, 11, 1, 5, 7, 0},
    {TileDirection::UpRight, 3, 2, 5, 9, 2, 5, 8, 0},
    {TileDirection::DownLeft, 6, 7, 4, 12, 3, 6, 7, 0},
    {TileDirection::DownRight, 8, 7, 5, 10, 4, 6, 8, 13},
};

// Offsets as row and column, with row -1 above. The order must match the neighbour numbers in the
// rules: entry i is neighbour i + 1.
constexpr TilePos kAround[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace

Ref<EditElementShelfNode> EditElementShelfNode::Create() {
    return Instantiate(kTemplate)->Add<EditElementShelfNode>();
}

void EditElementShelfNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    // A null config is stored too; no neighbour then counts as linked.
    _elementCfg = std::move(elementCfg);
    if (_elementCfg) {
        ContentSize = Vec2(_elementCfg->Width, _elementCfg->Height) * LevelConstant::TileSize;
    }
}

bool EditElementShelfNode::IsSameShelf(int row, int col, const TilePageCfg& tilePageCfg) const {
    const ElementCfg* other = tilePageCfg.GetElementCfg({row, col});
    // Standing side by side is not enough: two shelves that the page does not link count as open
    // towards each other.
    return other && _elementCfg && other->Type == ElementType::Shelf &&
           tilePageCfg.ShelfLinkedCfg.IsConnected(_elementCfg->Pos, {row, col});
}

void EditElementShelfNode::Reload(const TilePageCfg& tilePageCfg) {
    bool open[8];
    for (int i = 0; i < 8; ++i) {
        const TilePos cell = TilePos{Row(), Col()} + kAround[i];
        // True also when the cell has no element. For a shelf at row 2, column 3, entry 1 looks at
        // row 1, column 3.
        open[i] = !IsSameShelf(cell.Row, cell.Col, tilePageCfg);
    }
    Reload(open[0], open[1], open[2], open[3], open[4], open[5], open[6], open[7]);
}

void EditElementShelfNode::Reload(bool isEmpty1, bool isEmpty2, bool isEmpty3, bool isEmpty4, bool isEmpty5,
                                  bool isEmpty6, bool isEmpty7, bool isEmpty8) {
    // The extra first entry lets the rules' numbers 1 to 8 be used as indexes directly.
    const bool open[] = {false, isEmpty1, isEmpty2, isEmpty3, isEmpty4, isEmpty5, isEmpty6, isEmpty7, isEmpty8};
    for (const QuarterRule& rule : kQuarterRules) {
        const bool d = open[rule.Diagonal];
        const bool a = open[rule.Vertical];
        const bool b = open[rule.Beside];
        int index = 0;
        // The order matters: two open sides make an outer corner whatever the diagonal is. A lone
        // shelf therefore gets 1, 2, 3 and 4. If just its right neighbour is linked, the
        // right-hand quarters have an open diagonal and an open vertical side and become 5 and 6.
        if (a && b) {
            index = rule.OuterCorner;
        } else if (d && !a && !b) {
            index = rule.InnerCorner;
        } else if (a && d) {
            index = rule.VerticalOpen;
        } else if (b && d) {
            index = rule.BesideOpen;
        } else if (!d && !a && !b) {
            index = rule.AllShelf;
        }
        if (index > 0) {
            CreateBgSprite(index, rule.Direction);
        } else {
            // Also reached when one side is open but the diagonal is not. It clears what an
            // earlier Reload left in the quarter.
            RemoveBgSprite(rule.Direction);
        }
    }
}

EditElementShelfNode::Quarter* EditElementShelfNode::QuarterAt(TileDirection direction) {
    const auto* const rule = std::ranges::find(kQuarterRules, direction, &QuarterRule::Direction);
    // Null for a straight direction, since the table holds the four diagonals alone.
    return rule == std::end(kQuarterRules) ? nullptr : &_quarters[rule - std::begin(kQuarterRules)];
}

int EditElementShelfNode::BlockIndex(TileDirection direction) const {
    const auto* const rule = std::ranges::find(kQuarterRules, direction, &QuarterRule::Direction);
    // 0 stands both for a direction without a quarter and for a quarter that shows nothing.
    return rule == std::end(kQuarterRules) ? 0 : _quarters[rule - std::begin(kQuarterRules)].Index;
}

void EditElementShelfNode::CreateBgSprite(int index, TileDirection direction) {
    Quarter* quarter = QuarterAt(direction);
    // An unchanged quarter is already placed, so a repeated Reload leaves it alone.
    if (!quarter || quarter->Index == index) {
        return;
    }
    quarter->Index = index;
    if (!quarter->Sprite) {
        quarter->Sprite = AddSprite(GetSpriteName(index));
    } else {
        quarter->Sprite->SetAtlasName(GetSpriteName(index));
    }
    // Half the sprite's size puts its inner corner on the cell's centre: a sprite of 0.5 by 0.5 in
    // the upper left goes to (-0.25, 0.25). It is worked out after the sprite is chosen, because
    // the pictures may differ in size.
    const Vec2 half = quarter->Sprite->ContentSize / 2.f;
    const bool isUp = direction == TileDirection::UpLeft || direction == TileDirection::UpRight;
    const bool isLeft = direction == TileDirection::UpLeft || direction == TileDirection::DownLeft;
    quarter->Sprite->SetPosition2D({isLeft ? -half.x : half.x, isUp ? half.y : -half.y});
}

void EditElementShelfNode::RemoveBgSprite(TileDirection direction) {
    if (Quarter* quarter = QuarterAt(direction); quarter && quarter->Sprite) {
        // The sprite object is kept for reuse. Index must go back to 0 with it, or CreateBgSprite
        // would take the same number for unchanged and leave the quarter blank.
        quarter->Sprite->SetSprite(nullptr);
        quarter->Index = 0;
    }
}

Ref<EditElectricCurrentNode> EditElectricCurrentNode::Create() {
    return Instantiate(kTemplate)->Add<EditElectricCurrentNode>();
}

void EditElectricCurrentNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    if (elementCfg) {
        _elementCfg = std::move(elementCfg);
    }
}

GameObject& EditElectricCurrentNode::Container() {
    return *Node().Child("Container");
}

Ref<SpriteRenderer> EditElectricCurrentNode::ElementRenderer() {
    // The drawing methods use both renderers unchecked, so the template's container must hold
    // children with these two names.
    return Container().Child<SpriteRenderer>("ElementSprite");
}

Ref<SpriteRenderer> EditElectricCurrentNode::CellRenderer() {
    return Container().Child<SpriteRenderer>("CellSprite");
}

SpritePtr EditElectricCurrentNode::GetSprite(const std::string& spriteName) {
    return Pictures::Find(spriteName);
}

bool EditElectricCurrentNode::IsConnected(int row, int col, const TilePageCfg& tilePageCfg) const {
    const ElementCfg* other = tilePageCfg.GetElementCfg({row, col});
    // Follows the same rule as the shelf, but with the page's links for currents.
    return other && _elementCfg && other->Type == ElementType::ElectricCurrent &&
           tilePageCfg.ElectricCurrents.IsConnected(_elementCfg->Pos, {row, col});
}

void EditElectricCurrentNode::Reload(const TilePageCfg& tilePageCfg) {
    const auto open = [&](TilePos offset) { return !IsConnected(Row() + offset.Row, Col() + offset.Col, tilePageCfg); };
    // Currents join through their sides alone, so the diagonals are passed as false and ignored.
    Reload(false, open({-1, 0}), false, open({0, -1}), open({0, 1}), false, open({1, 0}), false);
}

void EditElectricCurrentNode::Reload(bool /*isEmpty1*/, bool isEmpty2, bool /*isEmpty3*/, bool isEmpty4, bool isEmpty5,
                                     bool /*isEmpty6*/, bool isEmpty7, bool /*isEmpty8*/) {
    const bool up = !isEmpty2;
    const bool left = !isEmpty4;
    const bool right = !isEmpty5;
    const bool down = !isEmpty7;
    constexpr int kBend = 1;
    constexpr int kAcross = 2;
    constexpr int kDown = 3;
    constexpr int kEnd = 4;
    // Adds the four flags as 0 or 1 to count the links. One link gives an end piece, two opposite
    // links a straight piece, and two others a bend.
    switch (up + down + left + right) {
        case 1:
            CreateBgSprite(kEnd, up     ? TileDirection::Up
                                 : down ? TileDirection::Down
                                 : left ? TileDirection::Left
                                        : TileDirection::Right);
            break;
        case 2:
            if (left && right) {
                CreateCellSprite(kAcross);
            } else if (up && down) {
                CreateCellSprite(kDown);
            } else {
                // With opposite pairs ruled out above, one link is vertical and one horizontal, so
                // testing up and left settles the corner. Links up and left give UpLeft, which is
                // turned by 90.
                CreateCornerSprite(kBend, up ? (left ? TileDirection::UpLeft : TileDirection::UpRight)
                                             : (left ? TileDirection::DownLeft : TileDirection::DownRight));
            }
            break;
        default: break;  // None, three or four: the cell keeps what it showed.
    }
}

void EditElectricCurrentNode::CreateBgSprite(int index, TileDirection direction) {
    constexpr Vec2 kStubSize{1.16f, 0.24f};
    constexpr Vec2 kStubAt{0, -0.46f};
    const auto element = ElementRenderer();
    element->SetSprite(GetSprite(GetAtlasName(index)));
    element->Node().SetActive(true);
    const auto cell = CellRenderer();
    // A short stretch of the straight piece joins the end to the cell's edge. It lies below the
    // centre, towards a link that goes down.
    cell->SetSprite(GetSprite(GetAtlasName(3)));
    cell->DrawMode = SpriteDrawMode::Sliced;
    cell->SetSize(kStubSize);
    cell->Node().SetLocalPosition(kStubAt);
    cell->Node().SetActive(true);
    // The end is laid out for a link going down, and the container turns both sprites
    // counterclockwise from there: Right 90, Up 180, Left 270.
    switch (direction) {
        case TileDirection::Up: Container().SetLocalRotation(180); break;
        case TileDirection::Left: Container().SetLocalRotation(270); break;
        case TileDirection::Down: Container().SetLocalRotation(0); break;
        case TileDirection::Right: Container().SetLocalRotation(90); break;
        default: break;
    }
}

void EditElectricCurrentNode::CreateCellSprite(int index) {
    const auto cell = CellRenderer();
    cell->SetSprite(GetSprite(GetAtlasName(index)));
    cell->DrawMode = SpriteDrawMode::Sliced;
    cell->SetSize(Vec2(LevelConstant::TileSize));
    // Size, position and rotation are all set anew, because this renderer may last have served as
    // the short stub of an end piece.
    cell->Node().SetLocalPosition(Vec2{});
    cell->Node().SetActive(true);
    ElementRenderer()->Node().SetActive(false);
    Container().SetLocalRotation(0);
}

void EditElectricCurrentNode::CreateCornerSprite(int index, TileDirection direction) {
    const auto element = ElementRenderer();
    element->SetSprite(GetSprite(GetAtlasName(index)));
    element->Node().SetActive(true);
    // A bend is drawn by the element sprite alone, so a straight piece or stub from an earlier
    // Reload must be hidden.
    CellRenderer()->Node().SetActive(false);
    // The bend's picture joins up and right, so UpRight needs no turn. A quarter turn
    // counterclockwise makes it join left and up, hence 90 for UpLeft.
    switch (direction) {
        case TileDirection::UpLeft: Container().SetLocalRotation(90); break;
        case TileDirection::UpRight: Container().SetLocalRotation(0); break;
        case TileDirection::DownLeft: Container().SetLocalRotation(180); break;
        case TileDirection::DownRight: Container().SetLocalRotation(270); break;
        default: break;
    }
}

}  // namespace LevelEditor
