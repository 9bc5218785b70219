/*
 * Builds a match-three board from rows of text, plays it without a level scene and reads it back
 * in the same kind of letters. The constructor turns the text into a level, lets the caller edit
 * it, then starts the board and hooks its callbacks to count moves, settlings and collected goals.
 * Touches go to the board at once, while frames pass only when the host is stepped. Log faults
 * gather during the run and are checked when the object is destroyed.
 */
#include "support/TestBoard.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "host/desktop/OffscreenGraphics.h"
#include "host/desktop/Png.h"
#include "host/posix/Installation.h"
#include "main/Features.h"

namespace Game {
namespace {

/// Indexed by `ElementColor` and by `EffectType`.
constexpr std::string_view kColors = "?rgybpo";
constexpr std::string_view kEffects = " >-|*@";
constexpr double kNoon = 1767787200;
constexpr Vec2 kGoalPanel{-3, 8};

// Colours are looked up first, then effects; what is in neither table and is no '.' becomes a box.
// 'R' is lowered to 'r', index 1 of kColors; '*' is index 4 of kEffects; '3' gives a box of level
// 3.
ElementCfg ElementOf(char letter, TilePos cell) {
    ElementCfg element(cell);
    if (const size_t color = kColors.find(static_cast<char>(std::tolower(letter))); color != std::string_view::npos) {
        element.Color = static_cast<ElementColor>(color);
    } else if (const size_t effect = kEffects.find(letter); effect != std::string_view::npos) {
        element.Type = ElementType::Effect;
        element.Effect = static_cast<EffectType>(effect);
    } else if (letter == '.') {
        element.Type = ElementType::None;
    } else {
        element.Type = ElementType::Box;
        element.Level = letter == '#' ? 1 : letter - '0';
    }
    return element;
}

// A null element reads as '.', the same as one of type None. A box of level 1 comes back as '#',
// so a row written with '1' does not read back letter for letter.
char LetterOf(const ElementData* element) {
    switch (element ? element->Type : ElementType::None) {
        case ElementType::None: return '.';
        case ElementType::Normal: return kColors.at(ToInt(element->Color));
        case ElementType::Effect: return kEffects.at(ToInt(element->Effect));
        case ElementType::Box: return element->Level == 1 ? '#' : static_cast<char>('0' + element->Level);
        default: return '%';
    }
}

void LayOut(TilePageCfg& page, std::string_view rows) {
    page.TileCfgs.clear();
    page.ElementCfgs.clear();
    page.Range = {{0, 0}, {0, 0}};
    TilePos cell{0, 0};
    for (const char letter : rows) {
        if (letter == '/') {
            cell = {cell.Row + 1, 0};
            continue;
        }
        if (letter != '_') {
            page.TileCfgs[cell] = TileCfg(TileType::Normal, cell);
            page.ElementCfgs[cell] = ElementOf(letter, cell);
        }
        // A cell without a tile widens the range too. For "rg/y" the last cell goes (0, 0), (0,
        // 1), (1, 1): a shorter row does not narrow the page.
        page.Range.Last = {cell.Row, std::max(cell.Col, page.Range.Last.Col)};
        ++cell.Col;
    }
}

}  // namespace

TestBoard::TestBoard(std::string_view rows, const Edit& edit, uint64_t seed)
    : _host(Host::Installation::ShippedSettings(), _saves.Path(), kNoon, seed) {
    Log::Force(false);
    Screen::Resize(1080, 1920);
    RegisterFeatures();
    const auto level = LevelOf(rows);
    if (edit) {
        // The edit has to come before Start, which builds the play data from the level.
        edit(*level, *level->CurrentTilePageCfg());
    }
    Start(level);
}

TestBoard::~TestBoard() {
    std::vector<std::string> faults = Log::TakeFaults();
    // Unreadable files are expected only after Withhold. Even then just the faults with this
    // ending are dropped; any other still fails the test.
    std::erase_if(faults, [&](const std::string& fault) { return _lacksContent && fault.ends_with("cannot be read"); });
    EXPECT_EQ(faults, std::vector<std::string>());
}

void TestBoard::Start(std::shared_ptr<LevelCfg> level) {
    const auto play = std::make_shared<GameData>(std::move(level));
    play->Status = GameStatus::Playing;
    _board = Instantiate("GameScene/TilePageLayer")->Get<TilePageLayer>();
    _board->Init(play, play->CurrentTilePage());
    _board->OnGetGoalPosition = Bind(_board, [](GoalType) { return kGoalPanel; });
    _board->OnDidRepairElements += Bind(_board, [this] { ++Settlings; });
    _board->OnDidExchangeElements += Bind(_board, [this] { ++MovesMade; });
    _board->OnDidCollectGoal += Bind(_board, [this](GoalType goal, int count, bool) {
        Arrived[goal] += count;
        // With no scene around the board, the goal item is told here that its pieces have landed.
        // Settle waits for the goals' display to be done as well as for the board.
        if (GoalItem* item = _board->Play().Goals.GetGoalItem(goal)) {
            item->DidCollect(count);
        }
    });
    _board->StartGame();
}

std::shared_ptr<LevelCfg> TestBoard::LevelOf(std::string_view rows) {
    const auto level = std::make_shared<LevelCfg>(1);
    LayOut(*level->CurrentTilePageCfg(), rows);
    return level;
}

// The signature is that of Edit, so this can be passed to the constructor as it is.
void TestBoard::Refill(LevelCfg&, TilePageCfg& page) {
    for (auto& [cell, tile] : page.TileCfgs) {
        if (cell.Row == 0) {
            tile.Type = TileType::Enter;
        }
    }
}

std::string TestBoard::Text() const {
    std::string text;
    for (const TilePos cell : Page().Range()) {
        // The separator goes before each row but the first, which is known by the text still being
        // empty.
        if (cell.Col == Page().Range().First.Col && !text.empty()) {
            text += '/';
        }
        text += Page().GetTileAt(cell) ? LetterOf(Page().GetElementAt(cell).get()) : '_';
    }
    return text;
}

EffectType TestBoard::EffectAt(TilePos cell) const {
    const ElementPtr& element = Page().GetElementAt(cell);
    return element ? element->Effect : EffectType::None;
}

void TestBoard::Drag(Swap swap) {
    const Vec2 end = _board->GetTilePositionToWorldSpace(swap.To);
    _board->OnTouchBegan(_board->GetTilePositionToWorldSpace(swap.From));
    _board->OnTouchMoved(end);
    _board->OnTouchEnded(end);
}

void TestBoard::Tap(TilePos cell) {
    Drag({cell, cell});
}

void TestBoard::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _host.Step();
    }
}

void TestBoard::Settle() {
    constexpr int kPatienceFrames = 30 * 60;
    // The check comes before the step, so a board already at rest costs no frame. After 1800
    // frames the wait is given up.
    for (int frame = 0; frame < kPatienceFrames; ++frame, Step()) {
        if (_board->IsSettled() && _board->Play().Goals.IsDisplayDone()) {
            return;
        }
    }
    ADD_FAILURE() << "the board " << Text() << " does not settle: " << _board->Dump();
}

void TestBoard::Play(Swap swap) {
    Drag(swap);
    Settle();
}

void TestBoard::Withhold(std::vector<std::string> prefixes) {
    _lacksContent = true;
    // The reader owns its prefixes, since it is called long after this method has returned. A
    // withheld path answers nullopt, and other paths go on to the shipped reader.
    Catalogue::Open(
        [prefixes = std::move(prefixes), read = Host::Installation::CatalogueReader()](const std::string& path) {
            const bool isWithheld =
                std::ranges::any_of(prefixes, [&](const auto& start) { return path.starts_with(start); });
            return isWithheld ? std::nullopt : read(path);
        });
}

void TestBoard::Shot(const std::string& file) {
    if (!_graphics) {
        // Graphics and camera are made at the first shot, so a test that takes none does without
        // them. _graphics is declared before _host and is therefore destroyed after it.
        _graphics = std::make_unique<Host::OffscreenGraphics>();
        Global<FrameRenderer>().Attach(*_graphics);
        GameObject::Create("Camera")->Add<Camera>()->OrthographicSize = 9.6f;
    }
    // Half the screen each way: 1080 by 1920 gives a picture of 540 by 960.
    Host::WritePng(file, Global<FrameRenderer>().Capture(Screen::Width() / 2, Screen::Height() / 2));
}

}  // namespace Game
