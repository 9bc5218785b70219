#include "playtest/level/LevelRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/config/DataConfig.h"
#include "app/data/DataManager.h"
#include "app/scenes/GameSceneManager.h"
#include "economy/wallet/BagData.h"
#include "match3/view/board/TilePageLayer.h"
#include "playtest/Progress.h"
#include "playtest/level/BoardAudit.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr int kStuckFrames = 30 * 60;
/// A level file is played as this level, by which every booster is unlocked.
constexpr int kLevelOfFiles = 100;
constexpr int kBoostersOfEachKind = 3;

bool IsNumber(std::string_view text) {
    return !text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == text.npos;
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
    class Listener : public Trackable {
    public:
        Listener() = default;
    } listener;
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

std::shared_ptr<LevelCfg> LevelRun::ReadLevel() const {
    if (IsNumber(_order.Level)) {
        return DataConfig::Instance().GetLevelCfg(std::stoi(_order.Level));
    }
    const auto json = JsonData::Parse((std::ostringstream() << std::ifstream(_order.Level).rdbuf()).str());
    return json ? std::make_shared<LevelCfg>(kLevelOfFiles, *json) : nullptr;
}

Ref<GameScene> LevelRun::Enter(Driver& driver, std::shared_ptr<LevelCfg> level) const {
    Progress::SkipTo(level->LevelID);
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
    const TilePageLayer& board = *scene->GetTilePageLayer();
    LevelBot bot(scene, _order.Bot, _seed);
    int moves = play.Moves;
    bool isSettled = true;
    for (int lastMove = 0; Frames - lastMove < kStuckFrames; ++Frames) {
        if (play.Status == GameStatus::Success) {
            return LevelResult::Won;
        }
        if (play.Status == GameStatus::Fail && board.IsSettled() && play.Goals.IsDisplayDone()) {
            return LevelResult::Lost;
        }
        if (const bool wasSettled = std::exchange(isSettled, board.IsSettled());
            isSettled && !wasSettled && play.Round > 0) {
            Audit(board);
        }
        bot.Update();
        driver.GetHost().Step();
        if (std::exchange(moves, play.Moves) != play.Moves) {
            lastMove = Frames;
        }
        if (Frames % _order.FramesPerShot == 0) {
            Shoot(driver);
        }
    }
    return LevelResult::Stuck;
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
    return line.ToJson();
}

}  // namespace Playtest
