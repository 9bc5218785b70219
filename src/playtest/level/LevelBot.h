#pragma once

#include <deque>

#include "engine/input/Input.h"
#include "match3/scene/GameScene.h"
#include "playtest/level/MoveFinder.h"

namespace Playtest {
using namespace Engine;

/// `Greedy` plays for the goals and `Random` makes any move that counts. `Chaos` also swaps blindly, moves while
/// pieces are falling, and uses boosters.
NAMED_ENUM(BotStyle, Greedy, Random, Chaos);

/// Plays the open level by touch. It has dice of its own, and never disturbs the game's.
class LevelBot {
public:
    static constexpr Game::PropID kBoosters[] = {Game::PropID::Hammer, Game::PropID::Darts, Game::PropID::Magnet,
                                                 Game::PropID::Shuffle};

    LevelBot(Ref<Game::GameScene> scene, BotStyle style, uint64_t seed)
        : _scene(std::move(scene)), _style(style), _dice(seed) {}

    /// Call it before every frame. It never steps the game itself.
    void Update();

private:
    struct Touch {
        TouchPhase Phase;
        Vec2 Point;
    };

    void MakeMove();
    void MakeMischief();
    void PickBooster();
    bool IsBoosterSelected() const;
    void AimBooster();
    /// Taps the close button of the popup on top, as a player does who did not mean to shop, and answers whether
    /// there was one.
    bool CloseTopPopup();
    void Swipe(Game::TilePos from, Game::TilePos to);
    void Swipe(Vec2 from, Vec2 to);
    Game::TilePos AnyCell();

    Ref<Game::GameScene> _scene;
    BotStyle _style;
    Random _dice;
    /// One for each of the coming frames.
    std::deque<Touch> _touches;
    bool _holdsBooster = false;
    /// From a tap on a booster until nothing that it opened is left.
    bool _mayHaveOpenedPopup = false;
    int _restFrames = 0;
};

}  // namespace Playtest
