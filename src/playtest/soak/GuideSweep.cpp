#include "playtest/soak/GuideSweep.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/config/DataConfig.h"
#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/util/GameConstant.h"
#include "economy/wallet/LivesData.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/help/HelpData.h"
#include "match3/model/LevelConstant.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "merge/state/MergeHelper.h"
#include "playtest/GuideAnswer.h"
#include "playtest/HomeScreen.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"
#include "playtest/level/LevelPlayer.h"
#include "playtest/soak/GuideStart.h"
#include "playtest/soak/Journey.h"
#include "playtest/soak/TutorialKills.h"

namespace Playtest {
using namespace Game;

namespace {

/// How long a screen may take to answer the back key: a popup's opening, or the way home.
constexpr float kAnswerSeconds = 3;
/// How long the home screen may keep moving before it takes taps.
constexpr float kHomeSettleSeconds = 20;
/// How much the new player plays between two looks at whether a guide was answered, in game seconds.
constexpr double kSliceSeconds = 5;
/// As long as a player stays on the same level, merge level and tasks built before they are taken as stuck.
constexpr double kStuckSeconds = 3 * 3600;
/// A player who keeps running out of moves is playing, not stuck: a super hard level, which the greedy finger wins one
/// time in three to ten, takes more tries than three hours of lives give. This many in a row, though, is a level
/// that the player cannot win.
constexpr int kMostTriesOfALevel = 30;
/// Where the new player sets the phone down at the end.
constexpr double kMostSecondsHome = 600;

bool IsInLevel() {
    const Ref<GameScene> scene = World::FindFirst<GameScene>();
    return scene && scene->GetTilePageLayer();
}

/// Whether the back key, pressed now, is answered within a few seconds: a popup opens or closes, the scene is left, or
/// what the screen offers changes (a booster in hand is put down).
bool AnswersBack(Driver& driver) {
    const Ref<GameObject> before = Driver::TopPopup();
    const bool wasInLevel = IsInLevel();
    const size_t shown = Inspector::Fingerprint();
    driver.Back();
    const int frames = RoundToInt(kAnswerSeconds / Host::HeadlessHost::kFrameSeconds);
    for (int frame = 0; frame < frames; ++frame, driver.Step()) {
        if (Driver::TopPopup() != before || IsInLevel() != wasInLevel || LoadingScene::IsLoadingActive() ||
            Inspector::Fingerprint() != shown) {
            return true;
        }
    }
    return false;
}

/// Why the player is stuck: where they stand, `since` when it says so, the guide on show, the popup on top, and what
/// was left to do.
std::string StuckAt(const std::string& since = "") {
    const Journey::Standing standing = Journey::Standing::Now();
    const std::string guides = GuidesShown();
    const std::string left = Journey::LeftToDo();
    const Ref<GameObject> popup = Driver::TopPopup();
    return fmt::format(
        "the player got stuck at level {}, merge level {} and {} tasks built{}, in scene {}{}: {}; left "
        "to do: {}",
        standing.Level, standing.MergeLevel, standing.TasksBuilt, since, EnumName(AppLifeCycle::Instance().CurScene),
        popup ? ", under " + popup->Name() : "", guides.empty() ? "no guide up" : guides,
        left.empty() ? "nothing without a life" : left);
}

}  // namespace

GuideCut GuideCut::Parse(const std::string& text) {
    GuideCut cut;
    size_t used = 0;
    try {
        cut.Level = std::stoi(text, &used);
        if (used < text.size() && text[used] == '+') {
            const std::string minutes = text.substr(used + 1);
            cut.Minutes = std::stoi(minutes, &used);
            used = used == minutes.size() ? text.size() : 0;
        }
    } catch (const std::logic_error&) {
        used = 0;
    }
    if (used != text.size() || cut.Level < 1 || cut.Minutes < 0) {
        throw std::runtime_error(fmt::format("no cut \"{}\": a level, or a level, + and minutes at it", text));
    }
    return cut;
}

std::string GuideCut::ToString() const {
    return Minutes == 0 ? fmt::format("level {}", Level)
                        : fmt::format("level {} after {} minutes at it", Level, Minutes);
}

std::string GuideCut::FileEnd() const {
    return Minutes == 0 ? fmt::format("-level-{}.txt", Level)
                        : fmt::format("-level-{}-after-{}-minutes.txt", Level, Minutes);
}

bool GuideSweep::IsSound() const {
    return std::ranges::all_of(_cases, [](const Case& tried) { return tried.Fault.empty(); });
}

void GuideSweep::Try(const std::string& name, const std::function<void()>& play) {
    Case& tried = _cases.emplace_back(Case{name, "", ""});
    try {
        play();
    } catch (const std::exception& failure) {
        tried.Fault = failure.what();
        if (!ShotFolder.empty() && _driver.IsRunning()) {
            _driver.Shot(fmt::format("{}/case-{}.png", ShotFolder, _cases.size()), 0.5f);
        }
    }
    for (const std::string& error : _driver.TakeErrors()) {
        tried.Fault += (tried.Fault.empty() ? "" : "; ") + error;
    }
}

void GuideSweep::ReachHome() {
    _driver.UntilScene(SceneType::Room);
    _driver.Wait(1);
    // What came up on the way (an event's start, its own guide) is answered as a player answers it.
    Journey player(_driver, 1);
    player.PlayUntilHome(kMostSecondsHome);
    if (!player.IsSound()) {
        throw std::runtime_error("on the way home: " + Strings::Join(player.TakeErrors(), "; "));
    }
    if (!HomeScreen::AwaitTaps(_driver, kHomeSettleSeconds)) {
        throw std::runtime_error("the home screen takes no tap: " + HomeScreen::WhyNoTap());
    }
}

void GuideSweep::ExpectFreeInLevel() {
    if (IsGuideUp()) {
        throw std::runtime_error("still up: " + GuidesShown());
    }
    if (!AnswersBack(_driver)) {
        throw std::runtime_error("the level does not answer the back key");
    }
    // The quit prompt that the key opened closes again on it, once it has opened, and the level goes on.
    _driver.Wait(1);
    if (Driver::TopPopup() && !AnswersBack(_driver)) {
        throw std::runtime_error("the level's quit prompt does not answer the back key");
    }
}

void GuideSweep::ExpectFreeAtHomeAfter(Journey& player) {
    // What comes up as the player sets the phone down (a gift, an event's start) is answered first.
    constexpr int kMostComings = 5;
    for (int coming = 1;; ++coming) {
        player.PlayUntilHome(kMostSecondsHome);
        if (!player.IsSound()) {
            throw std::runtime_error(Strings::Join(player.TakeErrors(), "; "));
        }
        try {
            ExpectFreeAtHome();
            return;
        } catch (const Interrupted&) {
            if (coming == kMostComings) {
                throw;
            }
        }
    }
}

void GuideSweep::ExpectFreeAtHome() {
    if (IsGuideUp()) {
        throw std::runtime_error("still up: " + GuidesShown());
    }
    if (!HomeScreen::AwaitTaps(_driver, kHomeSettleSeconds)) {
        throw std::runtime_error("the home screen takes no tap: " + HomeScreen::WhyNoTap());
    }
    if (!AnswersBack(_driver) || !Driver::TopPopup()) {
        throw std::runtime_error("the home screen does not answer the back key");
    }
    _driver.Wait(1);
    if (!AnswersBack(_driver)) {
        throw std::runtime_error("the quit prompt does not answer the back key");
    }
}

bool GuideSweep::DetourOnce(std::set<std::string>& detoured, Detour detour, bool inLesson) {
    const std::optional<std::string> step = ShownGuideStep();
    if (!step) {
        return false;
    }
    // Each of the step's inputs of the kind in turn (each control beside what it asks for, each point of its shade,
    // each other drag), for as long as the one before left the step as it was; the rest at the step's next showing.
    const Ref<GameObject> popup = Driver::TopPopup();
    const bool wasInLevel = IsInLevel();
    bool hasGiven = false;
    for (size_t which = 0;; ++which) {
        const std::string key = fmt::format("{}#{}", *step, which);
        if (detoured.contains(key)) {
            continue;
        }
        const bool isAsBefore = ShownGuideStep() == step && Driver::TopPopup() == popup && IsInLevel() == wasInLevel;
        const std::optional<std::string> words = isAsBefore ? DescribeDetour(detour, which) : std::nullopt;
        if (!words) {
            break;
        }
        detoured.insert(key);
        fmt::print(stderr, "{:.0f} s: {}\n", _driver.SecondsPlayed(), *words);
        TakeDetour(_driver, detour, which);
        hasGiven = true;
        if (detour == Detour::Restart) {
            break;
        }
    }
    if (!hasGiven) {
        return false;
    }
    if (!inLesson) {
        return true;
    }
    constexpr int kMostCloses = 3;
    for (int closes = 0; closes < kMostCloses && IsInLevel() && Driver::TopPopup() && !ShownGuideStep(); ++closes) {
        _driver.Back();
        _driver.Wait(1);
    }
    if (!World::FindFirst<GameScene>()) {
        // A restart: the player makes for the level again.
        ReachHome();
        LevelPlayer(_driver).Enter();
    }
    return true;
}

void GuideSweep::SweepLessons(int fromLevel, int toLevel, std::optional<Detour> detour) {
    const auto reach = [this](int level) {
        Progress::SkipTo(level);
        DataManager::CurrentUser().GetLivesData().SetFullReal();
        DataManager::SaveUserData();
        _driver.Restart();
        ReachHome();
    };
    for (int level = std::max(fromLevel, 1); level <= std::min(toLevel, LevelConstant::MaxLevelCount); ++level) {
        const std::shared_ptr<LevelCfg> config = DataConfig::Instance().GetLevelCfg(level);
        if (!config || !config->Guide || config->Guide->GuideStepCfgs.empty()) {
            continue;
        }
        const std::string lesson = fmt::format("the lesson of level {}", level);
        if (detour) {
            Try(fmt::format("{}, with the input \"{}\" at each step", lesson, NameOf(*detour)), [&] {
                reach(level);
                LevelPlayer player(_driver);
                player.Enter();
                std::set<std::string> detoured;
                player.BeforeEachStep = [&] { DetourOnce(detoured, *detour, true); };
                player.FollowGuide();
                ExpectFreeInLevel();
            });
            continue;
        }
        Try(lesson, [&] {
            reach(level);
            LevelPlayer player(_driver);
            player.Enter();
            player.FollowGuide();
            ExpectFreeInLevel();
        });
        // Left between two steps, or before its popup is closed, the lesson starts again with the level.
        Try(lesson + ", restarted after its first step", [&] {
            reach(level);
            LevelPlayer player(_driver);
            player.Enter();
            _driver.Until("the lesson", [] { return !GuidesShown().empty(); });
            _driver.Until("its first step", [] {
                const Ref<GameScene> scene = World::FindFirst<GameScene>();
                return scene->GetGuideLayer() ? scene->GetGuideLayer()->ShownStep() != nullptr
                                              : Driver::Find("ElementGuideView") != nullptr;
            });
            player.FollowGuideStep();
            _driver.Restart();
            ReachHome();
            player.Enter();
            player.FollowGuide();
            ExpectFreeInLevel();
        });
    }
}

void GuideSweep::SweepNewPlayer(int untilLevel, uint64_t seed, bool kills, std::optional<Detour> detour,
                                const GuideStretches& stretches) {
    const std::string leaving = kills ? "killed" : "restarted";
    const std::string stretch = stretches.From.Level == 0 ? "" : " from " + stretches.From.ToString();
    const std::string name =
        detour
            ? fmt::format("a new player's guides{} up to level {}, with the input \"{}\" at each step", stretch,
                          untilLevel, NameOf(*detour))
            : fmt::format("a new player's guides{} up to level {}, {} after each answer", stretch, untilLevel, leaving);
    const auto startFile = [&stretches](const std::string& folder, const GuideCut& cut) {
        return fmt::format("{}/{}{}", folder, stretches.Named, cut.FileEnd());
    };
    Try(name, [&] {
        // Once after each step of each guide: a guide met again after its restart is then followed on.
        std::set<std::string> restartedAt;
        std::optional<GuideStart> start;
        if (stretches.From.Level > 0) {
            if (stretches.Kept.empty() || std::ranges::find(stretches.Cuts, stretches.From) == stretches.Cuts.end()) {
                throw std::runtime_error(
                    fmt::format("no start is kept for a stretch from {}", stretches.From.ToString()));
            }
            start = GuideStart::Read(startFile(stretches.Kept, stretches.From));
            _driver.Stop();
            start->Resume(_driver);
            restartedAt = start->Met;
        }
        std::optional<Journey> player;
        std::set<std::string> detoured;
        // Killed, the game is killed inside each step of the merge board's and the town's tutorial as well; either
        // way, the tutorial must come back after each restart where it was left.
        std::optional<TutorialKills> tutorial;
        bool hasAnswered = false;
        std::string answer;
        std::string answered;
        // The player, and what follows the tutorial, start afresh at each cut of the sweep.
        const auto startPlayer = [&] {
            player.emplace(_driver, seed);
            tutorial.emplace(_driver, seed, kills);
            if (detour) {
                player->BeforeGuideAnswer = [&] { return DetourOnce(detoured, *detour, false); };
            } else {
                player->BeforeGuideAnswer = [&] { return tutorial->BeforeAnswer(); };
            }
            player->OnDeed = [&](std::string_view deed) {
                tutorial->AfterDeed();
                // The merge board's and the town's guides are answered by the merge bot, which says "merge".
                const bool isAnswer = deed.starts_with("follow the") || deed == "read the guide" ||
                                      GuideMainData::Instance().HasMergeGuide();
                if (!detour && isAnswer && restartedAt.insert(GuidesShown()).second) {
                    hasAnswered = true;
                    answer = deed;
                    answered = GuidesShown();
                }
            };
        };
        startPlayer();
        if (start && start->Player) {
            player->GoOnFrom(*start->Player);
        }
        const auto expectSound = [&player] {
            if (!player->IsSound()) {
                const std::vector<std::string> errors = player->TakeErrors();
                throw std::runtime_error(errors.empty() ? StuckAt() : Strings::Join(errors, "; "));
            }
        };
        auto nextCut = std::ranges::upper_bound(stretches.Cuts, stretches.From);
        Journey::Standing standing = Journey::Standing::Now();
        int outOfMoves = player->LevelsOutOfMoves();
        // The counts towards a player stuck, and when the level was reached: across a cut, as they stood there.
        int triesSinceAdvancing = start ? start->TriesInARow : 0;
        double levelReachedAt = start ? start->LevelReachedAt : _driver.SecondsPlayed();
        const auto isDue = [&](const GuideCut& cut) {
            if (cut.Minutes == 0 || standing.Level > cut.Level) {
                return standing.Level >= cut.Level;
            }
            constexpr double kSecondsAMinute = 60;
            return standing.Level == cut.Level &&
                   _driver.SecondsPlayed() - levelReachedAt >= cut.Minutes * kSecondsAMinute &&
                   !World::FindFirst<GameScene>() && !LoadingScene::IsLoadingActive();
        };
        double advancedAt = start ? start->AdvancedAt : _driver.SecondsPlayed();
        // Each cut that is due at this look, in turn: one inside a level that the player won sooner is taken as the
        // player stands past it, with the next. True where the stretch ends at one whose kept start it reached.
        const auto cutWhereDue = [&] {
            while (nextCut != stretches.Cuts.end() && nextCut->Level < untilLevel && isDue(*nextCut)) {
                // A cut: nothing of the tutorial may be left due across it, as none may be at the sweep's end.
                const GuideCut cut = *nextCut++;
                tutorial->ExpectNoneDue();
                std::optional<Journey::Carried> carried;
                if (cut.Minutes > 0) {
                    carried = player->Carry();
                }
                GuideStart reached = GuideStart::Take(_driver, cut.Level, _driver.Stop(), restartedAt);
                reached.Minutes = cut.Minutes;
                reached.TriesInARow = triesSinceAdvancing;
                reached.LevelReachedAt = levelReachedAt;
                reached.AdvancedAt = advancedAt;
                reached.Player = carried;
                if (!stretches.Reached.empty()) {
                    reached.Write(startFile(stretches.Reached, cut));
                    fmt::print(stderr, "{:.0f} s, level {}: the start for {} written\n", _driver.SecondsPlayed(),
                               standing.Level, cut.ToString());
                }
                const std::string kept = startFile(stretches.Kept, cut);
                if (!stretches.Kept.empty() && std::filesystem::exists(kept)) {
                    const std::string difference = reached.DifferenceFrom(GuideStart::Read(kept));
                    if (difference.empty()) {
                        fmt::print(stderr,
                                   "{:.0f} s, level {}: the start kept for {} is the one reached, and the "
                                   "stretch from there goes on\n",
                                   _driver.SecondsPlayed(), standing.Level, cut.ToString());
                        _cases.back().EndedAt = fmt::format(
                            "ends at level {}, at the start kept for the stretch from there", standing.Level);
                        return true;
                    }
                    fmt::print(stderr,
                               "{:.0f} s, level {}: the start kept for {} is not the one reached ({}); "
                               "this stretch plays on past it\n",
                               _driver.SecondsPlayed(), standing.Level, cut.ToString(), difference);
                }
                reached.Resume(_driver);
                player.reset();
                startPlayer();
                if (reached.Player) {
                    player->GoOnFrom(*reached.Player);
                }
                standing = Journey::Standing::Now();
                outOfMoves = player->LevelsOutOfMoves();
            }
            return false;
        };
        if (cutWhereDue()) {
            return;
        }
        while (standing.Level < untilLevel) {
            try {
                player->PlayFor(kSliceSeconds);
            } catch (const TutorialKills::Due&) {
                _driver.Kill();
                _driver.Restart();
                tutorial->Killed(true);
                continue;
            }
            expectSound();
            const int tries = player->LevelsOutOfMoves() - std::exchange(outOfMoves, player->LevelsOutOfMoves());
            const int levelBefore = standing.Level;
            if (std::exchange(standing, Journey::Standing::Now()) != standing) {
                advancedAt = _driver.SecondsPlayed();
                triesSinceAdvancing = 0;
            } else if (tries > 0) {
                triesSinceAdvancing += tries;
                if (triesSinceAdvancing >= kMostTriesOfALevel) {
                    throw std::runtime_error(
                        StuckAt(fmt::format(", out of moves {} times in a row", triesSinceAdvancing)));
                }
                advancedAt = _driver.SecondsPlayed();
            } else if (_driver.SecondsPlayed() - advancedAt > kStuckSeconds) {
                throw std::runtime_error(StuckAt(fmt::format(", for {:.0f} h", kStuckSeconds / 3600)));
            }
            if (standing.Level != levelBefore) {
                levelReachedAt = _driver.SecondsPlayed();
            }
            if (std::exchange(hasAnswered, false)) {
                fmt::print(stderr, "{:.0f} s, level {}: {} after the player did {}, to {}\n", _driver.SecondsPlayed(),
                           standing.Level, leaving, answer, answered);
                if (kills) {
                    _driver.Kill();
                }
                _driver.Restart();
                tutorial->Killed(false);
            }
            if (cutWhereDue()) {
                return;
            }
        }
        // Each of the merge board's first guides is started by the one before it: one left behind keeps the rest
        // from ever showing, while the board itself plays on. A player who stops short of the merge game has met none,
        // nor one who stops at the level that opens it, as the level before is won and before the home screen shows it.
        if (const GuideID reached = DataManager::CurrentUser().GetGuideData().MergeGuideID;
            DataManager::CurrentUser().CurrentLevelID() > MergeHelper::GetUnLockLevel() &&
            reached <= GuideID::MergeClaimReward) {
            throw std::runtime_error(fmt::format("the merge board's first guides stopped at {}", ToInt(reached)));
        }
        tutorial->ExpectNoneDue();
        if (kills && !detour) {
            fmt::print(stderr, "{} kills inside the steps of the merge board's and the town's tutorial\n",
                       tutorial->KillsMade());
        }
        ExpectFreeAtHomeAfter(*player);
    });
}

void GuideSweep::SweepOldPlayer(uint64_t seed, std::optional<Detour> detour) {
    constexpr int kOldPlayersLevel = 25;
    for (const bool restarts : detour ? std::vector{false} : std::vector{false, true}) {
        const std::string name =
            detour     ? fmt::format("an old player's way into the rescue house, with the input \"{}\" at each step",
                                     NameOf(*detour))
            : restarts ? "an old player's way into the rescue house, restarted after each answer"
                       : "an old player's way into the rescue house";
        Try(name, [&] {
            std::set<std::string> detoured;
            Progress::SkipTo(kOldPlayersLevel);
            UserData& user = DataManager::CurrentUser();
            user.GetABTestData().OldOpenGuide = true;
            user.GetHelpData().SetGuideId(HelpGuideID::None);
            user.SetPageIndex(GameConstant::HomeViewIndex);
            DataManager::SaveUserData();
            _driver.Restart();
            _driver.UntilScene(SceneType::Room);
            _driver.Until("the pointer to the rescue house", [] { return ShownGuideOverlay() != nullptr; });
            // The pointer, and the plot that it leads to, followed as a player does.
            for (int answers = 0; ShownGuideOverlay(); ++answers) {
                constexpr int kMostAnswers = 20;
                if (answers == kMostAnswers) {
                    throw std::runtime_error("the way into the rescue house does not end: " + GuidesShown());
                }
                if (detour && DetourOnce(detoured, *detour, false)) {
                    // What it opened with no guide in it (the quit prompt) the player closes again.
                    for (int closes = 0; closes < 3 && Driver::TopPopup() && !ShownGuideStep(); ++closes) {
                        _driver.Back();
                        _driver.Wait(1);
                    }
                    _driver.Wait(2);
                    continue;
                }
                FollowGuideOverlay(_driver, [](const std::string&) {});
                if (restarts) {
                    _driver.Restart();
                    _driver.UntilScene(SceneType::Room);
                }
                _driver.Wait(2);
            }
            if (DataManager::GetHelpData().GuideID == HelpGuideID::None) {
                throw std::runtime_error("the pointer to the rescue house left the player outside it");
            }
            Journey player(_driver, seed);
            ExpectFreeAtHomeAfter(player);
        });
    }
}

}  // namespace Playtest
