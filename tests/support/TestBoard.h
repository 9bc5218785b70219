#pragma once

#include "engine/ports/Graphics.h"
#include "host/headless/HeadlessHost.h"
#include "host/posix/TemporaryDirectory.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {

struct Swap {
    TilePos From;
    TilePos To;
};

/// A running board without the level scene around it, made from rows of text with `/` between them:
///
///     r g y b p o   plain pieces, in either case      - |   rockets along a row, a column
///     ?             a piece of any colour             * @ > bomb, rainbow, plane
///     . _           an empty cell, no cell            # 1-4 a box of one level, or of so many
///
/// Nothing refills it unless `edit` calls `Refill`. It brings its own world, so use it in a plain TEST, one at a time.
/// A fault in the log fails the test.
class TestBoard {
public:
    using Edit = std::function<void(LevelCfg& level, TilePageCfg& page)>;

    /// The scene's side of things, as counted so far.
    int MovesMade = 0;
    int Settlings = 0;
    std::map<GoalType, int> Arrived;

    explicit TestBoard(std::string_view rows, const Edit& edit = {}, uint64_t seed = 1);
    ~TestBoard();

    /// The level that these rows stand for.
    static std::shared_ptr<LevelCfg> LevelOf(std::string_view rows);
    /// Makes the top row of a page entry tiles.
    static void Refill(LevelCfg& level, TilePageCfg& page);

    TilePageLayer& Board() const { return *_board; }
    TilePage& Page() const { return _board->Page(); }
    /// The board in the letters above, pieces in lower case; `%` is any other element.
    std::string Text() const;
    EffectType EffectAt(TilePos cell) const;

    /// These two only touch the board; no time passes.
    void Drag(Swap swap);
    void Tap(TilePos cell);
    void Step(int frames = 1);
    void Wait(float seconds) { Step(RoundToInt(seconds / Host::HeadlessHost::kFrameSeconds)); }
    /// Until the board has settled and every flight has landed. Fails the test if that never comes.
    void Settle();
    void Play(Swap swap);
    /// From now on, the catalogue's files whose paths start in one of these ways cannot be read. That is then no fault.
    void Withhold(std::vector<std::string> prefixes);
    void Shot(const std::string& file);

private:
    void Start(std::shared_ptr<LevelCfg> level);

    Host::TemporaryDirectory _saves;
    std::unique_ptr<Engine::Graphics> _graphics;
    Host::HeadlessHost _host;
    Ref<TilePageLayer> _board;
    bool _lacksContent = false;
};

}  // namespace Game
