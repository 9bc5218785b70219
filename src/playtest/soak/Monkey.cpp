/*
 * Plays the game by weighted random deeds and turns what goes wrong into one exception that lists
 * the latest deeds. Play wraps PlayUntil, whose loop first throws logged errors, then watches a
 * fingerprint of the screen: while it keeps changing, DoSomething picks a deed, and once it has
 * stood still for a while, Probe tries inputs systematically. Deeds act through the shared driver,
 * draw from the shared dice and note themselves with Remember before they act, so the deed that
 * broke something is already in the list when the exception is built.
 */
#include "playtest/soak/Monkey.h"

#include <fmt/ranges.h>

#include "engine/app/Application.h"
#include "engine/input/Screen.h"
#include "home/guides/MergeGuideCfg.h"
#include "merge/guides/MergeGuideLayer.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
namespace {

constexpr size_t kDeedsRemembered = 25;
constexpr float kQuietSecondsBeforeProbing = 15;
constexpr float kLongestRest = 0.9f;
/// About one cell of either board, as a share of the screen's width.
constexpr float kSwipeLength = 0.12f;
constexpr Vec2 kDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

// Errors logged before the monkey existed are taken and dropped here, so that ThrowErrors does not
// blame its deeds for them.
Monkey::Monkey(Driver& driver, uint64_t seed) : _driver(driver), _dice(seed) {
    _driver.TakeErrors();
}

void Monkey::ThrowErrors() {
    if (const std::vector<std::string> errors = _driver.TakeErrors(); !errors.empty()) {
        throw std::runtime_error("error: " + Strings::Join(errors, "\n"));
    }
}

// The minutes are counted on the driver's clock from the moment of the call, so a second call
// plays on for as long again. Failures that derive from std::exception come out as a runtime_error
// with the remembered deeds, oldest first.
void Monkey::Play(float minutes) {
    try {
        PlayUntil(_driver.SecondsPlayed() + minutes * 60);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}\nafter:\n{}", failure.what(), fmt::join(_lastDeeds, "\n")));
    }
}

void Monkey::PlayUntil(double seconds) {
    size_t screen = 0;
    double changedAt = 0;
    while (_driver.SecondsPlayed() < seconds) {
        ThrowErrors();
        // A deed may make the game ask to quit; it is started again so that play goes on for the
        // rest of the time.
        if (Application::IsQuitRequested()) {
            Restart();
        }
        if (std::exchange(screen, Inspector::Fingerprint()) != screen) {
            changedAt = _driver.SecondsPlayed();
        }
        const double quiet = _driver.SecondsPlayed() - changedAt;
        // Three stages of quiet: below 15 s random deeds go on, from 15 s each round probes
        // instead, and a probe that changes nothing is fatal only if the quiet measured before it
        // had reached 45 s. A failed probe at 20 s just leads to another round.
        if (quiet < kQuietSecondsBeforeProbing) {
            DoSomething();
            // Mostly short rests, which catch the game between two states.
            _driver.Wait(Roll(0, 1) * Roll(0, kLongestRest));
        } else if (Probe()) {
            changedAt = _driver.SecondsPlayed();
        } else if (quiet >= kSoftLockSeconds) {
            throw std::runtime_error(fmt::format("soft lock: nothing has changed for {:.0f} s", quiet));
        }
    }
    // The loop checks before each round, so errors from the last round are caught only here.
    ThrowErrors();
}

void Monkey::DoSomething() {
    static constexpr std::pair<float, void (Monkey::*)()> kDeeds[] = {
        {40, &Monkey::TapAControl},     {17.4, &Monkey::TapAnywhere}, {24, &Monkey::Swipe},
        {11, &Monkey::DragAnywhere},    {4, &Monkey::PressBack},      {1, &Monkey::TypeSomething},
        {1, &Monkey::LeaveForAMoment},  {0.9, &Monkey::JumpTheClock}, {0.1, &Monkey::Restart},
        {0.1, &Monkey::TroubleTheDisk}, {0.5, &Monkey::PokeAnEvent},
    };
    // Each share is taken off the roll until it falls below zero. A roll of 60 leaves 20 after the
    // first share and 2.6 after the second, and the third, 24, takes it below zero: a swipe. The
    // shares add up to 100; keep that sum when changing one, or the last deeds lose their chance
    // or some rounds do nothing.
    float percent = Roll(0, 100);
    for (const auto& [share, deed] : kDeeds) {
        if ((percent -= share) < 0) {
            (this->*deed)();
            // Counts the deed even if it found nothing to act on, as TapAControl may; probes and
            // the restart after a quit are not counted.
            ++_inputs;
            return;
        }
    }
}

// Goes from the likeliest input to the crudest and stops soon after the fingerprint differs from
// the one taken at the start. Errors logged meanwhile are not thrown here, but by the next
// ThrowErrors.
bool Monkey::Probe() {
    constexpr int kColumns = 12;
    constexpr int kRows = 22;
    Remember("try everything");
    const size_t before = Inspector::Fingerprint();
    const auto hasChanged = [before] { return Inspector::Fingerprint() != before; };
    // A guide's drag that leaves the screen as it was does not end the probe; the controls are
    // tried next.
    if (FollowTheGuideHand() && hasChanged()) {
        return true;
    }
    for (const Inspector::Control& control : Inspector::Controls()) {
        _driver.Tap(control.Point);
        _driver.Wait(kLongestRest);
        if (hasChanged()) {
            return true;
        }
    }
    _driver.Back();
    // The change is checked before each cell, so a back key that worked skips the grid, and a
    // cell's tap and four swipes are all made before the next check. Cell 13 is column 1, row 1,
    // and its middle lies at 1.5/12 of the width and 1.5/22 of the height.
    for (int cell = 0; cell < kColumns * kRows && !hasChanged(); ++cell) {
        const Vec2 point = (Vec2(cell % kColumns, cell / kColumns) + 0.5f) / Vec2(kColumns, kRows) * Screen::Size();
        _driver.Tap(point);
        for (const Vec2& direction : kDirections) {
            _driver.Drag(point, point + direction * kSwipeLength * Screen::Size().x);
        }
    }
    return hasChanged();
}

bool Monkey::FollowTheGuideHand() {
    const Ref<GameObject> node = Driver::Find("MergeGuideLayer");
    const Ref<Game::MergeGuideLayer> layer = node ? node->Get<Game::MergeGuideLayer>() : nullptr;
    const Game::GuideStepConfig* step = layer ? layer->ShownStep() : nullptr;
    // GetCellPosition may be unset, and without it the step's cells cannot be turned into points
    // on the screen.
    if (!step || step->OpType != Game::GuideOpType::DragToTarget || !layer->GetCellPosition) {
        return false;
    }
    // The hand shows this drag, however far apart its cells are.
    const Vec2 from = MergePlayer::PointOf(layer->GetCellPosition(step->BeginCell));
    const Vec2 to = MergePlayer::PointOf(layer->GetCellPosition(step->TargetCell));
    Remember(fmt::format("follow the hand {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    _driver.Drag(from, to);
    _driver.Wait(kLongestRest);
    return true;
}

void Monkey::TapAControl() {
    const std::vector<Inspector::Control> controls = Inspector::Controls();
    if (!controls.empty()) {
        const Inspector::Control& control = controls[_dice() % controls.size()];
        Remember("tap " + control.Node->Path());
        _driver.Tap(control.Point);
    }
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Remember(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    _driver.Tap(point);
}

void Monkey::Swipe() {
    const Vec2 from = AnyPoint();
    // The length is a share of the width for vertical swipes too: 120 on a screen 1000 wide. A
    // start near an edge can put the end outside the screen.
    const Vec2 to = from + kDirections[_dice() % std::size(kDirections)] * kSwipeLength * Screen::Size().x;
    Remember(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    _driver.Drag(from, to);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Remember(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    _driver.Drag(from, to);
}

void Monkey::PressBack() {
    Remember("back");
    _driver.Back();
}

void Monkey::TypeSomething() {
    static constexpr const char* kTexts[] = {"Ada", " ", "\b\b\b", "\n", "Zoë 🎈", "<color=red>", "{0}%s"};
    const std::string text = kTexts[_dice() % std::size(kTexts)];
    // The text is noted in its escaped form, so a newline or backspace stays readable and the deed
    // keeps to one line.
    Remember(fmt::format("type {:?}", text));
    _driver.Type(text);
}

void Monkey::LeaveForAMoment() {
    constexpr float kLongestAbsence = 600;
    Remember("pause and resume");
    _driver.GetHost().Pause(true);
    // The clock moves between pause and resume, so the game finds up to ten minutes gone when it
    // comes back.
    _driver.GetHost().Clock.Advance(Roll(0, kLongestAbsence));
    _driver.GetHost().Pause(false);
}

void Monkey::PokeAnEvent() {
    if (const std::vector<const EventPlugin*> events = EventPlugins::Pokable(); !events.empty()) {
        // The upper bound is inclusive, hence the minus one, which would wrap round if the list
        // were empty.
        const EventPlugin& event = *events[std::uniform_int_distribution<size_t>(0, events.size() - 1)(_dice)];
        Remember("poke " + event.Name);
        try {
            event.Poke(_driver);
        } catch (const Interrupted& interruption) {
            // The game put something up over what the poke reached for, which is the monkey's to play with next.
            Remember(interruption.what());
        }
    }
}

void Monkey::JumpTheClock() {
    constexpr float kLongestJump = 30 * 3600;
    // The product of two rolls favours short jumps: the longest is 30 hours, the average a quarter
    // of that, 7.5 hours.
    const float seconds = Roll(0, 1) * Roll(0, kLongestJump);
    Remember(fmt::format("clock +{:.0f}", seconds));
    _driver.GetHost().Clock.Advance(seconds);
}

void Monkey::TroubleTheDisk() {
    using enum Host::FaultyDisk::Fault;
    // The exchange flips the flag and yields its old value: a faulty disk is mended, a working one
    // becomes full or read-only with even odds. The fault stays until this deed is drawn again.
    const Host::FaultyDisk::Fault fault = std::exchange(_isDiskFaulty, !_isDiskFaulty) ? None
                                          : _dice() % 2 == 0                           ? Full
                                                                                       : ReadOnly;
    Remember(fault == None ? "disk back" : fault == Full ? "disk full" : "disk read-only");
    _driver.SetDiskFault(fault);
}

void Monkey::Restart() {
    Remember("restart");
    _driver.Restart();
}

// Braces evaluate their items from left to right, so x is rolled before y and a seed gives the
// same points again.
Vec2 Monkey::AnyPoint() {
    return {Roll(0, Screen::Size().x), Roll(0, Screen::Size().y)};
}

void Monkey::Remember(std::string deed) {
    _lastDeeds.push_back(fmt::format("{:8.1f}  {}", _driver.SecondsPlayed(), deed));
    // Drops the oldest deed once there are more than 25, so a long run keeps a short list.
    if (_lastDeeds.size() > kDeedsRemembered) {
        _lastDeeds.pop_front();
    }
}

}  // namespace Playtest
