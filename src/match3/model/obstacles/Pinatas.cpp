/*
 * Clears pinatas and cat houses as normal elements and sends what they held to the goals. Both
 * handlers read what they need from the node first, let ClearOnce turn away a repeated hit, count
 * the goal at once and start the flights after the match delay.
 */
#include "match3/model/obstacles/Pinatas.h"

#include "match3/model/flights/FlyingEffects.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

using LevelConstant::TileSize;

/// Where the candies leave from, around the pinata's middle.
constexpr Vec2 kCandySpread[Pinatas::kCandies] = {
    {-0.3f * TileSize, 0.15f * TileSize}, {0, 0.35f * TileSize}, {0.3f * TileSize, 0.15f * TileSize}};

}  // namespace

void Pinatas::Init() {
    Handle(ElementType::Pinata, &Pinatas::ClearPinata);
    Handle(ElementType::CatHouse, &Pinatas::ClearCatHouse);
}

bool Pinatas::ClearOnce(const Ref<ElementNode>& node) {
    if (node->Status() == MatchStatus::Clearing) {
        return false;
    }
    Clearing().ClearNormalElement(node);
    return true;
}

void Pinatas::ClearPinata(const Ref<ElementNode>& node) {
    const float delay = node->Match().MatchDelayTime;
    if (!ClearOnce(node)) {
        return;
    }
    int candies = 0;
    // Counting stops at the first candy that the goal does not take: with two still wanted,
    // candies ends at 2 and only two fly.
    while (candies < kCandies && Clearing().CountGoal(GoalType::Candy)) {
        ++candies;
    }
    BoardFeedback::Play(SoundEffect::ElementPinataMatch);
    // The position is copied now, because the node may have left its place when the delay is over.
    After(delay, [this, from = node->WorldPosition(), candies] {
        BoardFeedback::Play(SoundEffect::ElementPinataExplode);
        for (int candy = 0; candy < candies; ++candy) {
            Board().Flights().PlayCollectGoalAnimation(GoalType::Candy, from + kCandySpread[candy], 0.1f * candy);
        }
    });
}

void Pinatas::ClearCatHouse(const Ref<ElementNode>& node) {
    const float delay = node->Match().MatchDelayTime;
    const bool isCat = node->Data().Hide == HideType::Hided;
    // The order matters: ClearOnce runs first so that a house without its cat is cleared too, and
    // the goal is counted only when a cat is there.
    if (!ClearOnce(node) || !isCat || !Clearing().CountGoal(GoalType::Cat)) {
        return;
    }
    After(delay,
          [this, from = node->WorldPosition()] { Board().Flights().PlayCollectGoalAnimation(GoalType::Cat, from); });
}

}  // namespace Game
