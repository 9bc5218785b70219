#pragma once

#include "match3/model/matching/MatchInfo.h"
#include "match3/view/effects/CollectNode.h"

namespace Game {

class AnimationNode;
class ElementNode;
class TilePageLayer;

/// Flies collected things from the board to the goal panel, and reports each to the board when it lands.
/// A level only ends once all have landed, so a flight that cannot be shown is reported at once.
/// Flights start at world positions.
class AnimationController : public Trackable {
public:
    explicit AnimationController(TilePageLayer& board) : _board(board) {}

    /// `delay` lengthens the flight, and `offset` is taken off the goal's position.
    void PlayCollectGoalAnimation(GoalType goal, Vec2 position, float delay = 0, Vec2 offset = {}, float scale = 1);
    /// From where an effect of the animation layer shows the thing leaving the board. The effect goes back to its
    /// pool once its clip has played; the icon takes its size from the goal, whatever `scale` says.
    void PlayCollectGoalAnimation(GoalType goal, const Ref<AnimationNode>& goalNode, float delay = 0, Vec2 offset = {},
                                  float scale = 1);
    /// For a piece of a plain match, which swings out by way of the match's gathering point.
    void PlayCollectNormalGoal(GoalType goal, Vec2 position, const std::optional<CollectInfo>& info, float delay,
                               Vec2 offset = {}, float scale = 1);
    void PlayCollectGoalTrail(GoalType goal, Vec2 position, float delay = 0, Vec2 offset = {}, float scale = 0.8f);
    /// Flies an icon to a point of the goal layer and answers with the time it takes. Reporting is up to the caller.
    float PlayCollectGoalAnimation(GoalType goal, Vec2 position, Vec2 target, const std::optional<CollectInfo>& info);
    /// For an icon that the caller has placed on the board: it rises, swings, and then flies.
    void PlayCollectGoalNote(GoalType goal, const Ref<CollectNode>& icon, float delay);
    /// These fly the element's own view, which must be in the goal layer, and recycle it.
    void PlayCollectBearNode(GoalType goal, const Ref<ElementNode>& bear);
    void PlayCollectOctopusNode(GoalType goal, const Ref<ElementNode>& octopus, float moveTime);
    /// Sends a tesla ball's trail from a point of the goal layer to a world position; answers with the time it takes.
    float PlayFlyToElement(Vec2 start, Vec2 end, float moveTime);
    /// Between two points of the goal layer.
    void PlayBonusEffectTrail(Vec2 start, Vec2 end, float seconds);

    Ref<CollectNode> GetCollectNode();
    int GetGoalOrder() { return _goalOrder++; }
    void RecycleGoalOrder() { --_goalOrder; }

private:
    Vec2 GoalPoint(GoalType goal) const;
    Ref<CollectNode> TakeOff(GoalType goal, Vec2 position, float scale);
    Tween FlyIcon(const Ref<CollectNode>& icon, Vec2 target, Vec2 control, float seconds);
    Tween FlyIconToGoal(GoalType goal, const Ref<CollectNode>& icon, Vec2 offset, float delay);
    void Land(GoalType goal, const Ref<CollectNode>& icon);
    void Swing(GoalType goal, const Ref<CollectNode>& icon);
    void LandElementAfter(const Tween& flight, GoalType goal, const Ref<ElementNode>& node);

    TilePageLayer& _board;
    /// Gives overlapping flights each a drawing order of its own.
    int _goalOrder = 1000;
};

}  // namespace Game
