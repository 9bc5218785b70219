#pragma once

#include <functional>

#include "match3/view/areas/CurtainChain.h"
#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// A curtain over a block of tiles: cloth under a rod, in a frame, held shut by a chain.
class CurtainNode final : public ZDNode {
public:
    std::shared_ptr<CurtainData> Curtain;

    static Ref<CurtainNode> Create(std::shared_ptr<CurtainData> curtain);

    void UpdateGoalNum() const { ShowCount(Curtain->GoalNum); }
    void UpdateGoalColor() const;
    /// One piece has arrived.
    void DisplayGoalNum();
    bool IsDisplayCompleted() const { return Curtain->Item.IsDisplayCompleted(); }
    /// Where pieces fly to, in the world.
    Vec2 GetGoalPosition() const { return _chain ? _chain->GetJewelrPositon() : Vec2(Node().Position()); }
    /// Breaks the chain and draws the cloth up; answers with the time that takes.
    float PlayPullup();
    float PullupTime() const;
    /// Visits the tiles along the edge, each with the side or corner that it lies on.
    void ForeachCircle(const std::function<void(TilePos, TileDirection)>& visit) const;

private:
    int GetChainId() const;
    Ref<GameObject> AddChain(std::string_view suffix, const std::string& name);
    void AddCloth();
    void ShowCount(int count) const;
    void ShatterChain();
    void PullUp();

    Ref<GameObject> _bgContainer;
    /// Only a decoration: the curtain counts and opens without it.
    Ref<CurtainChain> _chain;
};

}  // namespace Game
