/*
 * Builds the picture of a curtain from its data and plays its count, its break and its rise.
 * `Create` stores the data and the size first, because the cloth and the chain are laid out from
 * them. Arriving pieces go through `DisplayGoalNum`. `PlayPullup` starts the break, and a tween
 * then calls `PullUp`, which shatters the chain and slides the cloth behind a mask.
 */
#include "match3/view/areas/CurtainNode.h"

#include "engine/render/Pictures.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/Tween.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

using LevelConstant::HalfTileSize;
using LevelConstant::TileSize;

constexpr float kBreakSeconds = 25.f / 60;
enum Order { kFrame = 610, kCloth, kRod, kChain };

}  // namespace

Ref<CurtainNode> CurtainNode::Create(std::shared_ptr<CurtainData> curtain) {
    const Ref<CurtainNode> node = CreateWidget<CurtainNode>({}, "CurtainNode");
    node->Curtain = std::move(curtain);
    node->ContentSize = Vec2(node->Curtain->Width, node->Curtain->Height) * TileSize;
    // The group keeps this curtain's mask from reaching another.
    node->GetSortingGroup();
    node->AddCloth();
    SpriteRenderer& frame = AddBoardSprite(node->Node(), "Curtain-3")->GetSpriteRenderer();
    frame.DrawMode = SpriteDrawMode::Sliced;
    frame.SetSize(node->ContentSize);
    frame.SetSortingOrder(kFrame);
    if (const Ref<GameObject> chain = node->AddChain("", "Chain")) {
        node->_chain = chain->Add<CurtainChain>();
        node->_chain->ID = node->GetChainId();
    }
    node->UpdateGoalNum();
    node->UpdateGoalColor();
    return node;
}

void CurtainNode::AddCloth() {
    _bgContainer = GameObject::Create("Bgs", Node());
    // Rods get a parent of their own, so they stay in place when `PullUp` moves `_bgContainer`.
    const Ref<GameObject> rods = GameObject::Create("Rods", Node());
    const TileRange area = Curtain->Area();
    for (const TilePos cell : area) {
        const int piece = NinePatchIndex(area, cell);
        AddBoardSprite(*_bgContainer, fmt::format("Curtain-2-{}", piece), OffsetInBlock(area, cell))->SetOrder(kCloth);
        if (cell.Row == area.First.Row) {
            AddBoardSprite(*rods, fmt::format("Curtain-1-{}", piece), OffsetInBlock(area, cell))->SetOrder(kRod);
        }
    }
}

int CurtainNode::GetChainId() const {
    const int height = Curtain->Height;
    // Heights of 4 and 5 give 3, and 6 and 7 give 4, by integer division. Heights below 3 or above
    // one screen share chain 1.
    return height < 3 || height > LevelConstant::MaxTileRowNumOneScreen ? 1 : height == 3 ? 2 : height / 2 + 1;
}

Ref<GameObject> CurtainNode::AddChain(std::string_view suffix, const std::string& name) {
    constexpr float kBelowTop = 0.39f;
    Ref<GameObject> chain =
        Instantiate(fmt::format("GameScene/Elements/Curtain/CurtainChain0{0}{1}", GetChainId(), suffix));
    // Without an asset for this size the callers get null and carry on without a chain or debris.
    if (!chain) {
        return nullptr;
    }
    chain->SetName(name);
    chain->SetParent(Node());
    chain->SetLocalPosition(Vec2(0, ContentSize.y / 2 - kBelowTop));
    chain->GetOrAdd<ZDNode>()->SetOrder(kChain);
    return chain;
}

void CurtainNode::ShowCount(int count) const {
    if (_chain) {
        _chain->UpdateGoalNum(count);
    }
}

void CurtainNode::UpdateGoalColor() const {
    if (_chain) {
        _chain->UpdateGoalColor(Curtain->Collects);
    }
}

void CurtainNode::DisplayGoalNum() {
    // The piece is recorded before the count is read for the label.
    Curtain->Item.DidCollect(1);
    ShowCount(Curtain->Item.DisplayCount());
    if (_chain) {
        _chain->PlayHit();
    }
    BoardFeedback::Play(SoundEffect::ElementCurtainMatch);
}

float CurtainNode::PlayPullup() {
    if (_chain) {
        _chain->PlayBreak();
    }
    Tween::After(kBreakSeconds, Bind(this, &CurtainNode::PullUp));
    // The rise starts only after the break, so the times add up: a curtain 5 high takes 25/60 +
    // 0.26, about 0.68 seconds.
    return kBreakSeconds + PullupTime();
}

float CurtainNode::PullupTime() const {
    constexpr float kByHeight[] = {0.40f, 0.16f, 0.16f, 0.20f, 0.23f, 0.26f, 0.30f, 0.33f, 0.36f, 0.16f, 0.43f, 0.46f};
    // Heights past the table, from 12 up, fall back to the entry for height 1, 0.16 seconds.
    return Curtain->Height < std::ssize(kByHeight) ? kByHeight[Curtain->Height] : kByHeight[1];
}

void CurtainNode::ShatterChain() {
    BoardFeedback::Play(SoundEffect::ElementCurtainReady);
    if (_chain) {
        _chain->Node().SetActive(false);
    }
    // `Curtains::Burst` finds the debris by the name `ExplodeChain`, so both must change together.
    if (const Ref<GameObject> debris = AddChain("_Break", "ExplodeChain")) {
        const SpritePtr jewel = CurtainChain::GetJewelrSprite(Curtain->Collects);
        debris->Child<SpriteRenderer>("Eff_Debris_Medium/Jewelry")->SetSprite(jewel);
    }
}

void CurtainNode::PullUp() {
    constexpr float kMaskInset = 0.3f;
    ShatterChain();
    // The mask hangs on the curtain itself and not on `_bgContainer`, so it stands still while the
    // cloth moves up out of it and disappears.
    const Ref<GameObject> mask = GameObject::Create("MaskBg", Node());
    mask->Add<SpriteMask>()->SetSprite(Pictures::Get("Tile-TileBg_01"));
    mask->SetLocalScale(Vec3(Curtain->Width, static_cast<float>(Curtain->Height) - kMaskInset, 1));
    for (const Ref<SpriteRenderer>& cloth : _bgContainer->GetAllInChildren<SpriteRenderer>()) {
        cloth->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    }
    Tween::LocalMoveY(_bgContainer, ContentSize.y - HalfTileSize, PullupTime());
}

void CurtainNode::ForeachCircle(const std::function<void(TilePos, TileDirection)>& visit) const {
    using enum TileDirection;
    constexpr TileDirection kSides[] = {UpLeft, Up, UpRight, Left, None, Right, DownLeft, Down, DownRight};
    for (const TilePos cell : Curtain->Area()) {
        // `NinePatchIndex` counts from 1 and the table from 0, hence the subtraction: piece 1 is
        // `UpLeft`, and piece 5, the middle, is `None` and is skipped.
        if (const TileDirection side = kSides[NinePatchIndex(Curtain->Area(), cell) - 1]; side != None) {
            visit(cell, side);
        }
    }
}

}  // namespace Game
