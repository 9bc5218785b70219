/*
 * Runs a level's tutorial step by step: each step cuts holes in a shadow over the board, lifts the
 * goals or a booster above it, points a hand at cells and filters touches down to those cells. The
 * scene reports the player's deeds through the Did methods, which advance the step counter. A step
 * follows either at once, with the shadow kept, or after the board settles, in which case
 * everything is hidden until DidRepairElements shows the next one. What is lifted is borrowed from
 * other panels, so EndGuide has to hand it all back.
 */
#include "match3/scene/guides/LevelGuideLayer.h"

#include "app/util/Cache.h"
#include "home/guides/widgets/GuideContent.h"
#include "home/guides/widgets/SkipButton.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/panels/BoosterButton.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {

namespace {

// Which of the hole pictures to load, and the turn in degrees that fits its open sides to the
// neighbours.
struct HoleShape {
    int picture;
    float degrees;
};

/// The hole of a cell, by which of its neighbours are uncovered too: 1 above, 2 left, 4 right, 8 below.
HoleShape ShapeOf(int neighbours) {
    // Turns go by quarter: picture 2 opens to the right, so -90 makes it open downwards. Left and
    // below give 2 | 8 = 10, hence picture 3 at -90. Opposite pairs, such as 2 | 4, and three or
    // more neighbours all fall to picture 4, which needs no turn.
    switch (neighbours) {
        case 0: return {1, 0};
        case 4: return {2, 0};
        case 8: return {2, -90};
        case 2: return {2, -180};
        case 1: return {2, -270};
        case 4 | 8: return {3, 0};
        case 2 | 8: return {3, -90};
        case 1 | 2: return {3, -180};
        case 1 | 4: return {3, -270};
        default: return {4, 0};
    }
}

}  // namespace

Ref<LevelGuideLayer> LevelGuideLayer::Create(GuideCfg guideCfg, GameScene& scene, const Ref<GameObject>& parent) {
    const auto layer = CreateLayer<LevelGuideLayer>();
    layer->Node().SetParent(parent);
    layer->Init();
    layer->_guideCfg = std::move(guideCfg);
    layer->_scene = scene;
    layer->_skipButton->OnClickedEvent += Bind(layer, &LevelGuideLayer::EndGuide);
    layer->_selectedEff = layer->Child("SelectedEff");
    // Lifted panels are hung in this child, which is stretched over the layer.
    layer->_maskUILayer = GameObject::CreateRect("MaskUILayer", layer->Node());
    layer->_maskUILayer->GetRectTransform()->Stretch();
    return layer;
}

void LevelGuideLayer::StartGuide() {
    // Steps are counted from 1, and a step number without a configuration ends the guide.
    _step = 1;
    ShowCurrentStep(false);
}

void LevelGuideLayer::EndGuide() {
    // Each clearing call copes with nothing having been lifted, so skipping is possible at any
    // step. Emptying the touch cells also takes this layer's filter off the board.
    ClearMask();
    ClearMaskBooster();
    ClearMaskGoals();
    ClearMaskTilePageLayer();
    HiddenHand();
    SetTouchTiles({});
    GuideLayer::EndGuide();
}

void LevelGuideLayer::Update() {
    if (!GuardWayOn()) {
        UpdateInput();
    }
}

std::string LevelGuideLayer::LostWay() const {
    // The booster that a step lifts is the one thing of the level that it can lose: its button, taken into the layer.
    const GuideStepCfg* step = ShownStep();
    // An empty string means that nothing is lost. That includes the time between two steps, when
    // ShownStep is null.
    if (!step || step->MaskBooster == PropID::None || (_maskBoosterButton && _maskBoosterButton->Node().IsActive())) {
        return {};
    }
    return fmt::format("the lesson of level {0} at \"{1}\": its booster is not on show",
                       _scene->GetGameData().LevelID(), step->GuideContentKey());
}

void LevelGuideLayer::ShowCurrentStep(bool immediately) {
    const GuideStepCfg* step = CurrentStep();
    if (!step) {
        EndGuide();
        return;
    }
    // From here on ShownStep reports this step again, and a further settling of the board does not
    // show it twice.
    _repairDoneToNextStep = false;
    std::vector<TilePos> touchTiles = step->TouchTiles;
    std::vector<TilePos> maskTiles = step->MaskTiles;
    // A step that points at the piece its move made follows that piece, which may have fallen while the board
    // settled; when something set it off on the way, the step has nothing left to point at.
    if (const ElementPtr made = std::exchange(_madeEffect, nullptr);
        made && touchTiles.size() == 1 && touchTiles.front() == _madeEffectAt) {
        // The piece must still lie on the board at its own position and still be special. If it
        // was made at {5, 3} and fell to {7, 3}, both the hole and the touch cell move to {7, 3};
        // if it is gone, the step is passed over.
        const TilePage& page = _scene->GetTilePageLayer()->Page();
        if (page.GetElementAt(made->Pos) != made || !made->IsEffect()) {
            ++_step;
            ShowCurrentStep(immediately);
            return;
        }
        std::ranges::replace(maskTiles, _madeEffectAt, made->Pos);
        touchTiles.front() = made->Pos;
    }
    // A level being tried out from the editor has no texts for its steps until they are written: such a step shows
    // its cells without a text box.
    const bool hasText = !_scene->GetGameData().IsPlayTest || GuideContent::HasText(step->GuideContentKey());
    // An immediate step follows one whose shadow and text box are still up, so only their contents
    // change.
    if (!immediately) {
        if (hasText) {
            ShowGuideContent(false);
        }
        ShowShadowLayer(true);
    }
    if (hasText) {
        UpdateGuideContent(step->GuideContentKey(), step->ContentPosition, false);
    } else {
        HiddenGuideContent(false);
    }
    // Skipping is offered only on steps that ask for a touch on the board, and not in the help
    // game.
    _skipButton->Node().SetActive(!step->TouchTiles.empty() && !Cache::Instance().IsHelpGame);

    ClearMask();
    AddMaskTiles(maskTiles);
    std::ranges::for_each(step->MaskRects, [this](Rect rect) { AddMaskRectAt(rect); });
    if (step->MaskGoals) {
        MaskGoals();
    }
    if (step->MaskBooster != PropID::None) {
        MaskBooster(step->MaskBooster);
    }
    if (_selectedBoosterType == PropID::Shuffle) {
        MaskTilePageLayer();
    }

    // The cells are set before the test below, which reads the member and not the moved-from
    // local. A booster step without cells waits for its button, while a step of text alone takes a
    // tap.
    SetTouchTiles(std::move(touchTiles));
    // The shuffle has no cell to aim at, so a tap moves its lesson on.
    _touchToNextStep = _touchTiles.empty() && (!_maskBoosterButton || _maskTilePageLayer);
    HiddenHand();
    // Two cells mean a swap, shown as a drag from the first to the second; one cell means a tap.
    if (_touchTiles.size() > 1) {
        ShowHandMove(GetTilePosition(_touchTiles[0]), GetTilePosition(_touchTiles[1]));
    } else if (_touchTiles.size() == 1) {
        ShowHandClick(GetTilePosition(_touchTiles[0]));
    }
}

void LevelGuideLayer::NextStepNow() {
    ++_step;
    ShowCurrentStep(true);
}

void LevelGuideLayer::NextStepWhenSettled() {
    // The counter moves on now, but the step is shown only by DidRepairElements. Until then
    // ShownStep is null and no cell is let through, so touches during the settling do not reach
    // the scene by way of this layer.
    ++_step;
    _repairDoneToNextStep = true;
    _skipButton->Node().SetActive(false);
    SetTouchTiles({});
    ClearMask();
    ClearMaskBooster();
    HiddenShadowLayer(true);
    HiddenGuideContent(true);
    HiddenHand();
}

void LevelGuideLayer::DidSelectedBoosterButton(PropID booster) {
    if (const GuideStepCfg* step = ShownStep(); step && step->MaskBooster == booster) {
        // Set before the next step is shown, because ShowCurrentStep reads it to decide whether to
        // raise the board. The button itself stays lifted until the booster is used.
        _selectedBoosterType = booster;
        HiddenArrow();
        NextStepNow();
    }
}

void LevelGuideLayer::DidUseBooster(PropID) {
    NextStepWhenSettled();
    ClearMaskTilePageLayer();
}

void LevelGuideLayer::DidExchangeElements() {
    // The cells are emptied as soon as the step ends, so a second exchange before the next step
    // does not skip one.
    if (!_touchTiles.empty()) {
        NextStepWhenSettled();
    }
}

void LevelGuideLayer::DidMakeEffect(const ElementPtr& special) {
    // The move's own match comes first: it is made before the board reports the move.
    if ((_repairDoneToNextStep || !_touchTiles.empty()) && !_madeEffect) {
        _madeEffect = special;
        // The cell is copied because the piece's own position changes as it falls, and the step's
        // configuration names the cell where it was made.
        _madeEffectAt = special->Pos;
    }
}

void LevelGuideLayer::DidRepairElements() {
    if (_repairDoneToNextStep) {
        ShowCurrentStep(false);
    }
}

bool LevelGuideLayer::OnTouchBegan(const ZDTouchPtr& touch) {
    // A tap during the printing only completes the text; the next one can move on. The exchange
    // spends the permission, which the following step grants anew if it also waits for a tap.
    if (_guideContent->TextPrinting()) {
        _guideContent->StopTextPrinting();
    } else if (std::exchange(_touchToNextStep, false)) {
        NextStepNow();
    } else if (LetsThrough(touch)) {
        OnDidTouchBegan.Run(touch);
    }
    return true;
}

void LevelGuideLayer::OnTouchMoved(const ZDTouchPtr& touch) {
    // The cell under the finger is tested each time, so a drag is passed on only while it is over
    // permitted cells.
    if (LetsThrough(touch)) {
        OnDidTouchMoved.Run(touch);
    }
}

void LevelGuideLayer::OnTouchEnded(const ZDTouchPtr& touch) {
    if (LetsThrough(touch)) {
        OnDidTouchEnded.Run(touch);
    }
}

bool LevelGuideLayer::CanTouchAt(TilePos cell) const {
    return std::ranges::find(_touchTiles, cell) != _touchTiles.end();
}

bool LevelGuideLayer::LetsThrough(const ZDTouchPtr& touch) const {
    return CanTouchAt(_scene->GetTilePageLayer()->GetTilePos(touch->Location()));
}

void LevelGuideLayer::SetTouchTiles(std::vector<TilePos> cells) {
    _touchTiles = std::move(cells);
    Callback<bool(TilePos)>& filter = _scene->GetTilePageLayer()->IsGuideTouch;
    // With no cells the board is left without a filter, not with one that refuses everything.
    filter = nullptr;
    if (!_touchTiles.empty()) {
        filter = Bind(this, &LevelGuideLayer::CanTouchAt);
    }
}

Vec2 LevelGuideLayer::GetTilePosition(TilePos cell) const {
    return Node().ToLocal(_scene->GetTilePageLayer()->GetTilePositionToWorldSpace(cell));
}

void LevelGuideLayer::AddMaskTiles(const std::vector<TilePos>& cells) {
    constexpr TilePos kSides[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    // Measured between two neighbouring cells in the layer's own space, so it follows the scale at
    // which the board is drawn.
    const float tileSize = GetTilePosition({0, 1}).x - GetTilePosition({0, 0}).x;
    for (const TilePos cell : cells) {
        int neighbours = 0;
        for (int side = 0; side < std::ssize(kSides); ++side) {
            // The order of kSides gives the bits that ShapeOf expects. For cells {2, 3} and {2,
            // 4}, the first has a neighbour at side 2, so 1 << 2 = 4, and the second at side 1, so
            // 1 << 1 = 2: two end pieces facing each other.
            neighbours |= (std::ranges::find(cells, cell + kSides[side]) != cells.end()) << side;
        }
        const HoleShape shape = ShapeOf(neighbours);
        // One unit larger than the cell, so that adjoining holes overlap and leave no seam.
        GameObject& hole = AddHole(Sprite::Load(fmt::format("GuideTileMask-{}", shape.picture)), Vec2(tileSize + 1));
        hole.SetLocalPosition(GetTilePosition(cell));
        hole.SetLocalRotation(shape.degrees);
    }
}

void LevelGuideLayer::MaskGoals() {
    if (const Ref<GameObject>& goals = _scene->GetGameLeftUI()->GoalsBg()) {
        goals->SetParent(_maskUILayer, Keep::World);
    }
}

void LevelGuideLayer::ClearMaskGoals() {
    const GameLeftUI& panel = *_scene->GetGameLeftUI();
    if (panel.GoalsBg()) {
        panel.GoalsBg()->SetParent(panel.GoalsPanel(), Keep::World);
    }
}

void LevelGuideLayer::MaskBooster(PropID booster) {
    constexpr float kArrowHeight = 220;
    // Does nothing if a booster is already lifted, as on the step after its selection, or if the
    // panel has no button for this one.
    if (_maskBoosterButton || !(_maskBoosterButton = _scene->GetGameRightUI()->GetBoosterButton(booster))) {
        return;
    }
    _maskBoosterButton->Node().SetParent(_maskUILayer, Keep::World);
    _maskBoosterButton->SelectedBooster();
    _maskBoosterButton->ShowSelectedEffect(_selectedEff);
    ShowArrow(_maskBoosterButton->Position2D() + Vec2(0, kArrowHeight), 180);
}

void LevelGuideLayer::MaskTilePageLayer() {
    // The board goes between the shadow, which moves down among the panels, and the text.
    _maskTilePageLayer = true;
    _maskLayer->Node().SetParent(_scene->GameUIContainer(), Keep::World);
    _scene->GetTilePageLayer()->SetSortingLayerName("OverGameUI");
}

void LevelGuideLayer::ClearMaskTilePageLayer() {
    // The exchange makes repeated calls harmless to the board's order: only the call after a
    // raising puts things back.
    if (std::exchange(_maskTilePageLayer, false)) {
        _maskLayer->Node().SetParent(Node(), Keep::World);
        // The shadow has to lie beneath the layer's other children again, as reparenting alone
        // does not settle its place among them.
        _maskLayer->Node().SetAsFirstSibling();
        _scene->LowerBoard();
    }
}

void LevelGuideLayer::ClearMaskBooster() {
    if (const auto button = std::exchange(_maskBoosterButton, nullptr)) {
        button->Node().SetParent(_scene->GetGameRightUI()->RightPanel(), Keep::World);
        button->UnselectedBooster();
        // The effect was hung inside the button, so it is fetched back before the button goes on
        // without it.
        _selectedEff->SetParent(Node());
        _selectedEff->SetActive(false);
    }
}

}  // namespace Game
