#include "playtest/level/LevelRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/config/DataConfig.h"
#include "app/data/DataManager.h"
#include "app/scenes/GameSceneManager.h"
#include "economy/wallet/BagData.h"
#include "match3/model/LevelConstant.h"
#include "match3/view/board/TilePageLayer.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/level/BoardAudit.h"
#include "playtest/level/LevelDamage.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr int kStuckFrames = 30 * 60;
/// The bonus phase goes on for as long as its cascades make special pieces, settling after each wave. That is rarely
/// more than half a minute, and never this long unless something feeds it.
constexpr int kMostFramesPerMove = 4 * kStuckFrames;
/// A level file is played as this level, by which every booster is unlocked, unless its name gives its own.
constexpr int kLevelOfFiles = 100;
constexpr int kBoostersOfEachKind = 3;

/// Owns callbacks that refer to local variables.
class Listener : public Trackable {
public:
    Listener() = default;
};

bool IsNumber(std::string_view text) {
    return !text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// What the player brings into a level depends on its number: from the level at which the win streak opens, its box
/// puts pieces on the board before the first move. So a copy of a shipped level that keeps its name, Level_N.json, is
/// played as level N, as the player meets it.
int LevelOfFile(const std::string& path) {
    constexpr std::string_view kShippedName = "Level_";
    const std::string stem = std::filesystem::path(path).stem();
    if (!stem.starts_with(kShippedName) || !IsNumber(stem.substr(kShippedName.size()))) {
        return kLevelOfFiles;
    }
    const int number = std::stoi(stem.substr(kShippedName.size()));
    return number >= 1 && number <= LevelConstant::MaxLevelCount ? number : kLevelOfFiles;
}

uint64_t HashOf(const GameData& play) {
    constexpr uint64_t kFnvBasis = 0xCBF29CE484222325;
    constexpr uint64_t kFnvPrime = 0x100000001B3;
    uint64_t hash = kFnvBasis;
    const auto mix = [&](int value) { hash = (hash ^ static_cast<uint32_t>(value)) * kFnvPrime; };
    const TilePage& page = *play.CurrentTilePage();
    for (const TilePos cell : page.Range()) {
        const ElementPtr& element = page.GetElementAt(cell);
        mix(element ? element->ElementID() : -1);
        mix(element ? element->Level : 0);
        for (const auto& cover : {page.GetTileCover(cell), page.GetTopCover(cell)}) {
            mix(cover ? cover->CoverLevel : 0);
        }
    }
    for (const GoalItem& goal : play.Goals.GoalItems()) {
        mix(goal.Count());
    }
    return hash;
}

std::string Describe(const GameScene& scene) {
    const GameData& play = scene.GetGameData();
    std::string text = fmt::format("{}, {} moves left, touches {}; {}; goals:", EnumName(play.Status), play.Moves,
                                   scene.IsTakingTouches() ? "on" : "off", scene.GetTilePageLayer()->Dump());
    for (const GoalItem& goal : play.Goals.GoalItems()) {
        text += fmt::format(" {} {} (shown {})", EnumName(goal.Type), goal.Count(), goal.DisplayCount());
    }
    return text;
}

}  // namespace

LevelRun::LevelRun(const Options& options, Order order) : _order(std::move(order)), _seed(options.Seed) {
    Driver driver(options);
    Listener listener;
    Log::OnMessage() += Bind(&listener, [this](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error && std::ranges::count(Errors, message) == 0) {
            Errors.emplace_back(message);
        }
    });
    const std::shared_ptr<LevelCfg> level = ReadLevel();
    if (!level || !level->IsPlayable()) {
        Errors.clear();
        return;
    }
    const Ref<GameScene> scene = Enter(driver, level);
    Result = Play(driver, scene);
    MovesUsed = scene->GetGameData().Round;
    Hash = HashOf(scene->GetGameData());
    if (Result == LevelResult::Stuck) {
        Dump = Describe(*scene);
    }
    Shoot(driver);
    Log::TakeFaults();
}

std::shared_ptr<LevelCfg> LevelRun::ReadLevel() {
    std::shared_ptr<LevelCfg> level;
    if (IsNumber(_order.Level)) {
        level = DataConfig::Instance().GetLevelCfg(std::stoi(_order.Level));
    } else if (const auto json = JsonData::Parse((std::ostringstream() << std::ifstream(_order.Level).rdbuf()).str());
               json && LevelCfg::IsLevelFile(*json)) {
        level = std::make_shared<LevelCfg>(LevelOfFile(_order.Level), *json);
    }
    if (!level || !_order.IsDamaged) {
        return level;
    }
    const JsonData file = DamageLevel(level->CreateLevelCfgData(), _seed);
    DamagedFile = file.ToJson();
    // As the game, which reads no level from a file whose pages are not pages.
    return LevelCfg::IsLevelFile(file) ? std::make_shared<LevelCfg>(level->LevelID, file) : nullptr;
}

Ref<GameScene> LevelRun::Enter(Driver& driver, std::shared_ptr<LevelCfg> level) const {
    Progress::SkipTo(level->LevelID);
    // A player at this level has had the day's first popups of the events already and taps Play: each run is one
    // level, not the start of a day.
    EventPlugins::SettleAll();
    for (const PropID booster : LevelBot::kBoosters) {
        DataManager::GetBagData().Add(booster, kBoostersOfEachKind);
    }
    driver.UntilScene(SceneType::Room);
    level->Guide.reset();
    Random::SeedAll(_seed);
    GameSceneManager::LoadScene(SceneParamPuzzle(std::make_shared<GameData>(Level(std::move(level)))));
    for (int frame = 0; frame < kStuckFrames; ++frame) {
        driver.GetHost().Step();
        if (const Ref<GameObject> node = World::Find("GameScene"); node && node->Get<GameScene>()->GetTilePageLayer()) {
            return node->Get<GameScene>();
        }
    }
    throw std::runtime_error("the level scene does not open: " + Strings::Join(Errors, "\n"));
}

LevelResult LevelRun::Play(Driver& driver, const Ref<GameScene>& scene) {
    const GameData& play = scene->GetGameData();
    TilePageLayer& board = *scene->GetTilePageLayer();
    Listener listener;
    std::map<GoalType, int> delivered;
    board.OnDidCollectGoal += Bind(&listener, [&](GoalType goal, int count, bool) { delivered[goal] += count; });
    // Bushes and hydrangeas write off the cells that they could not sow, which nothing then delivers.
    const Goal asked = play.Goals;
    board.OnUpdateGoal += Bind(&listener, [&](GoalType goal) {
        if (goal == GoalType::Grassland || goal == GoalType::Petal) {
            delivered[goal] = asked.GetGoalItemCount(goal) - play.Goals.GetGoalItem(goal)->DisplayCount();
        }
    });
    LevelBot bot(scene, _order.Bot, _seed);
    bool isOpening = _order.Sheet != nullptr;
    int moves = play.Moves;
    int lastMove = 0;
    int lastProgress = 0;
    board.OnDidRepairElements +=
        Bind(&listener, [&] { lastProgress = play.Status == GameStatus::BonusEffect ? Frames : lastProgress; });
    for (bool isSettled = true; Frames - lastProgress < kStuckFrames && Frames - lastMove < kMostFramesPerMove;
         ++Frames) {
        if (play.Status == GameStatus::Success) {
            CheckEarned(play, delivered);
            return LevelResult::Won;
        }
        if (play.Status == GameStatus::Fail && board.IsSettled() && play.Goals.IsDisplayDone()) {
            return LevelResult::Lost;
        }
        if (const bool wasSettled = std::exchange(isSettled, board.IsSettled());
            isSettled && !wasSettled && (play.Round > 0 || scene->IsTakingTouches())) {
            Audit(board);
        }
        if (isOpening && isSettled && scene->IsTakingTouches()) {
            constexpr float kSheetScale = 0.25f;
            _order.Sheet->Add(driver.Draw(kSheetScale));
            isOpening = false;
        }
        bot.Update();
        driver.GetHost().Step();
        if (std::exchange(moves, play.Moves) != play.Moves) {
            lastMove = lastProgress = Frames;
        }
        if (Frames % _order.FramesPerShot == 0) {
            Shoot(driver);
        }
    }
    return LevelResult::Stuck;
}

// A win is for free unless the board has delivered what the file asks for; in a coin level, unless a move was made.
// What the board does on its own before the first move earns nothing.
void LevelRun::CheckEarned(const GameData& play, const std::map<GoalType, int>& delivered) {
    if (play.Round == 0) {
        Errors.emplace_back("won before the first move");
        return;
    }
    const auto isMet = [&](const GoalItemCfg& goal) {
        const auto found = delivered.find(goal.Type);
        return goal.Type == GoalType::None || goal.Count <= (found == delivered.end() ? 0 : found->second);
    };
    const bool isEarned =
        play.Goals.IsCoinLevel
            ? play.Round > 0
            : !delivered.empty() && std::ranges::all_of(play.GetLevelCfg()->Goals.GoalItemCfgs, isMet);
    if (!isEarned) {
        Errors.emplace_back("won for free");
    }
}

// One fault leads to others, so only the first are of use.
void LevelRun::Audit(const TilePageLayer& board) {
    for (const std::string& fault : Errors.empty() ? AuditBoard(board) : std::vector<std::string>()) {
        Errors.push_back(fmt::format("frame {}: {}", Frames, fault));
    }
}

void LevelRun::Shoot(Driver& driver) const {
    constexpr float kScale = 0.5f;
    if (!_order.ShotDirectory.empty()) {
        Log::TakeFaults();
        const std::string level = std::filesystem::path(_order.Level).stem();
        driver.Shot(fmt::format("{}/{}-{}-{:05}.png", _order.ShotDirectory, level, _seed, Frames), kScale);
    }
}

std::string LevelRun::ToJson() const {
    JsonData line = JsonData::NewObject();
    line.Set("level", IsNumber(_order.Level) ? JsonData(std::stoi(_order.Level)) : JsonData(_order.Level));
    line.Set("seed", _seed);
    line.Set("result", Strings::ToLower(EnumName(Result)));
    line.Set("moves_used", MovesUsed);
    line.Set("frames", Frames);
    line.Set("errors", JsonData::NewArray({Errors.begin(), Errors.end()}));
    line.Set("hash", fmt::format("{:016x}", Hash));
    if (!Dump.empty()) {
        line.Set("dump", Dump);
    }
    if (!IsSound() && !DamagedFile.empty()) {
        line.Set("file", DamagedFile);
    }
    return line.ToJson();
}

}  // namespace Playtest
