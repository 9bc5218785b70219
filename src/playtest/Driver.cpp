/*
 * Plays the game by running a headless host frame by frame and posting touches, text and back
 * presses between the frames. Boot builds a host and puts onto it the state that the driver keeps,
 * such as changed settings, disk faults and clock offsets; Kill takes the clocks back and destroys
 * the host, so the next Boot goes on with the same device. Waits, taps and drags all run their
 * frames through Step, which throws the faults logged meanwhile. They note the overlays at their
 * start where they may fail for a popup, so that ThrowInVain can tell an interruption from a plain
 * failure.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <filesystem>

#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/language/ZDLanguage.h"
#include "host/desktop/OffscreenGraphics.h"
#include "host/desktop/Png.h"
#include "host/posix/Installation.h"
#include "main/Features.h"
#include "playtest/Inspector.h"
#include "tools/LevelServerStandIn.h"
#include "tools/RegisterTools.h"

namespace Playtest {
using Host::HeadlessHost;
namespace {

constexpr int kFinger = 0;
// Frames run after a posted touch, so that the game sees the finger go down before it is lifted.
constexpr int kPressFrames = 2;
constexpr int kDragFrames = 12;
constexpr float kTapPatienceSeconds = 5;

/// The locale of a device that speaks a language of the game.
std::pair<std::string, std::string> Locale(const std::string& code) {
    // Both share the language "zh"; only the country tells them apart.
    if (code == "Zh" || code == "Zht") {
        return {"zh", code == "Zh" ? "CN" : "TW"};
    }
    std::string language = Strings::ToLower(code);
    // An unknown language comes back as English, so English for a code other than "En" means that
    // the code is not known.
    if (code != "En" && Zendal3D::ZDLanguage::FromLocale(language, "") == Zendal3D::ZDLanguageType::English) {
        throw std::runtime_error("no language of the game has the code " + code);
    }
    return {std::move(language), ""};
}

/// One window for all the runs of the process, as the game has one for its life.
Host::WindowGraphics& SharedWindow() {
    // Made at the first call, so a process whose runs show no window never opens one.
    static Host::WindowGraphics window;
    return window;
}

// Rounds to the nearest frame: less than half a frame gives 0, with which Until checks its
// condition once and runs no frame.
int FramesIn(float seconds) {
    return RoundToInt(seconds / HeadlessHost::kFrameSeconds);
}

}  // namespace

Driver::Driver(Options options) : _options(std::move(options)) {
    if (_options.DataDirectory.empty()) {
        // The path stays in the options, so every later Boot uses the same temporary folder.
        _options.DataDirectory = _scratch.emplace().Path();
    }
    Boot();
}

Driver::~Driver() {
    // Runs before the members go, while the graphics that the renderer may be attached to still
    // exist. The game is not closed here as Quit closes it.
    LetGoOfDevice();
}

void Driver::LetGoOfDevice() {
    // The device can outlive the run: what the run put there goes with it.
    if (auto* renderer = FindGlobal<FrameRenderer>()) {
        renderer->Detach();
    }
}

void Driver::Boot() {
    if (_options.Tools) {
        Host::Installation::ChooseCatalogue("catalogue-tools");
    }
    Settings settings = Host::Installation::ShippedSettings();
    settings.Merge(_options.Settings);
    if (!_options.Language.empty()) {
        const auto [language, country] = Locale(_options.Language);
        settings.Set("device.language", language);
        settings.Set("device.country", country);
    }
    // Laid on last, so that what Set changed still wins over the options and the language after a
    // restart.
    for (const auto& [name, value] : _changedSettings) {
        settings.Set(name, value);
    }
    // Before the host, whose journal may have something to say of the folder.
    Log::Force(_options.PrintsLog);
    _host = std::make_unique<HeadlessHost>(settings, _options.DataDirectory, _options.UnixSeconds, _options.Seed,
                                           _options.PrepareDisk);
    _host->Faults.Failure = _diskFault;
    // A game started again runs on the same boot of the device.
    if (_boot) {
        _host->Clock.ContinueBoot(_boot->first, _boot->second);
    }
    // A copy, since SetUnreadable assigns its argument to the very set that would be passed.
    SetUnreadable(std::set<std::string>(_unreadable));
    // The zone is captured by value: a later change of _zone alone does not reach the clock, which
    // is why SetZone replaces the function as well.
    _host->Clock.Zone = [zone = _zone](int64_t) { return zone; };
    _host->Services.Time.ServerAhead = _serverAhead;
    _host->Services.Time.IsHeld = _areServersHeld;
    _errorListener = std::make_unique<Listener>();
    Log::OnMessage() += Bind(_errorListener.get(), [this](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error) {
            _errors.emplace_back(message);
        }
    });
    Screen::Resize(_options.ScreenSize.x, _options.ScreenSize.y);
    if (_options.ShowsWindow) {
        _window = &SharedWindow();
        Global<FrameRenderer>().Attach(*_window);
    }
    Game::StartGame(_options.Tools ? &Game::RegisterTools : nullptr);
    if (_options.Tools) {
        // The host is looked up when an answer comes, so the line goes to the host that runs then.
        Game::LevelServerStandIn::OnAnswered() = [this](const std::string& line) {
            _host->Services.Stage.Record(line);
        };
    }
}

// Needs a running game, since the value also goes straight to the host.
void Driver::Set(const std::string& name, const std::string& value) {
    _changedSettings[name] = value;
    _host->Settings.Set(name, value);
}

// May be called while the game is stopped; the next Boot then hands the fault to the new host.
void Driver::SetDiskFault(Host::FaultyDisk::Fault fault) {
    _diskFault = fault;
    if (_host) {
        _host->Faults.Failure = fault;
    }
}

void Driver::SetUnreadable(const std::set<std::string>& names) {
    _unreadable = names;
    if (_host) {
        // The new names replace the former ones rather than add to them. They are relative to the
        // data folder, while the disk compares whole paths.
        _host->Faults.Unreadable.clear();
        for (const std::string& name : names) {
            _host->Faults.Unreadable.insert(_host->Disk.DataDirectory() + "/" + name);
        }
    }
}

void Driver::SetZone(int secondsAhead) {
    _zone = secondsAhead;
    _host->Clock.Zone = [secondsAhead](int64_t) { return secondsAhead; };
}

std::optional<int> Driver::ParseZone(const std::string& text) {
    constexpr int kSecondsAnHour = 3600;
    constexpr int kSecondsAMinute = 60;
    const std::vector<std::string> parts = Strings::Split(text, ':');
    // Without exactly one colon the whole text is read as seconds, so "19800" means the same as
    // "+05:30".
    if (parts.size() != 2) {
        return Strings::ParseInt(text);
    }
    const std::optional<int> hours = Strings::ParseInt(parts[0]);
    const std::optional<int> minutes = Strings::ParseInt(parts[1]);
    if (!hours || !minutes) {
        return std::nullopt;
    }
    // The sign is taken from the text, since the hours of "-00:30" parse to 0 and would lose it;
    // that text gives -1800. "+05:30" gives 5 * 3600 + 30 * 60 = 19800.
    return (text.starts_with('-') ? -1 : 1) * (std::abs(*hours) * kSecondsAnHour + *minutes * kSecondsAMinute);
}

double Driver::WorldSeconds() const {
    return _host->Clock.UnixSeconds() + _serverAhead;
}

// Moves the clock and the servers' lead by opposite amounts, so their sum, WorldSeconds, stays the
// same. An hour ahead from a lead of 0 leaves a lead of -3600, and DeviceClockBack then moves the
// clock by -3600, which brings the lead back to 0.
void Driver::MoveDeviceClock(double seconds) {
    _host->Clock.SetUnixSeconds(_host->Clock.UnixSeconds() + seconds);
    _host->Services.Time.ServerAhead = _serverAhead -= seconds;
}

void Driver::DeviceClockBack() {
    MoveDeviceClock(_serverAhead);
}

// Moves the clock without running a frame. With the world at 100, a rest of 50 and Bedtime at 120,
// it advances by 20; once Bedtime has passed it does nothing.
void Driver::Rest(double seconds) {
    const double until = Bedtime ? std::min(WorldSeconds() + seconds, *Bedtime) : WorldSeconds() + seconds;
    if (const double now = WorldSeconds(); until > now) {
        _host->Clock.Advance(until - now);
    }
}

void Driver::HoldServers(bool held) {
    _areServersHeld = _host->Services.Time.IsHeld = held;
}

void Driver::ThrowFaults() {
    if (const std::vector<std::string> faults = Log::TakeFaults(); !faults.empty()) {
        throw std::runtime_error(Strings::Join(faults, "\n"));
    }
}

void Driver::Step(int frames) {
    if (!_host) {
        throw std::runtime_error("the game is not running");
    }
    for (int frame = 0; frame < frames; ++frame) {
        // The hook has to call the step that it is given: the frame is counted below whether or
        // not it did.
        AroundFrame([this] { _host->Step(); });
        if (_window) {
            const glm::ivec2 size = _window->FrameSize(Screen::Size().x / Screen::Size().y);
            Log::Guard("drawing", [&] { Global<FrameRenderer>().Draw(size.x, size.y); });
        }
        // Counted before the faults are thrown, so a frame that fails is still part of the time
        // played.
        ++_framesPlayed;
        ThrowFaults();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Driver::Until(const std::string& what, const std::function<bool()>& holds, float seconds) {
    const std::vector<Ref<GameObject>> before = Overlays();
    // The condition is checked before each frame and once after the last: 2 frames allow 3 checks.
    // One that already holds costs no frame.
    for (int framesLeft = FramesIn(seconds); !holds(); Step()) {
        if (framesLeft-- == 0) {
            ThrowInVain(fmt::format("waited {} s in vain for {}", seconds, what), before);
        }
    }
}

void Driver::UntilScene(Game::SceneType scene) {
    Until("the scene " + EnumName(scene), [scene] {
        return Game::AppLifeCycle::Instance().CurScene == scene && !Game::LoadingScene::IsLoadingActive();
    });
}

void Driver::UntilView(const std::string& className, float seconds) {
    const auto isOpen = [&] {
        return std::ranges::any_of(Inspector::ActiveOfClass(className), [](const Ref<Component>& component) {
            const Ref<Game::BaseView> popup = component.As<Game::BaseView>();
            // A component that is no popup counts as open as soon as it is active; a popup only
            // once its buttons take taps.
            return !popup || popup->IsButtonEnable();
        });
    };
    const std::vector<Ref<GameObject>> before = Overlays();
    for (int framesLeft = FramesIn(seconds); !isOpen(); Step()) {
        if (framesLeft-- == 0) {
            const std::string what = fmt::format("waited {} s in vain for the view {}", seconds, className);
            // ThrowInVain would find the awaited view among the new overlays and report it as its
            // own interruption, so this case is told apart first.
            if (!Inspector::ActiveOfClass(className).empty()) {
                // It came up itself, and does not finish opening.
                throw std::runtime_error(what + " to finish opening");
            }
            ThrowInVain(what, before);
        }
    }
}

std::vector<Ref<GameObject>> Driver::Overlays() {
    std::vector<Ref<GameObject>> overlays;
    const Ref<GameObject>& layer = Game::AlertManager::Instance().AlertTransform();
    if (layer && layer->IsActive()) {
        for (const Ref<GameObject>& popup : layer->Children()) {
            if (popup->IsActiveSelf()) {
                overlays.push_back(popup);
            }
        }
    }
    // A guide darkens the screen but for what it points at, and the rewards' layer holds what flies to the bars.
    for (const char* name : {"GuideMainView", "RewardsLayer"}) {
        for (const Ref<GameObject>& node : Inspector::Matching(name)) {
            // A node may already be listed as a child of the popups' layer; each is kept once.
            if (std::ranges::find(overlays, node) == overlays.end()) {
                overlays.push_back(node);
            }
        }
    }
    return overlays;
}

Ref<GameObject> Driver::TopPopup() {
    const Ref<GameObject>& layer = Game::AlertManager::Instance().AlertTransform();
    if (!layer || !layer->IsActive() || !Game::AlertManager::Instance().IsHavePopView()) {
        return nullptr;
    }
    // Held in a local, so that both reverse iterators below belong to the same vector.
    const std::vector<Ref<GameObject>> popups = layer->Children();
    const auto top = std::ranges::find_if(popups.rbegin(), popups.rend(),
                                          [](const Ref<GameObject>& popup) { return popup->IsActiveSelf(); });
    return top == popups.rend() ? nullptr : *top;
}

void Driver::ThrowInVain(const std::string& what, const std::vector<Ref<GameObject>>& before) {
    for (const Ref<GameObject>& overlay : Overlays()) {
        // Compared by object, not by name: a popup that was up before the step is not blamed, but
        // a second one of the same name is.
        if (std::ranges::find(before, overlay) == before.end()) {
            throw Interrupted(fmt::format("{}: {} came up", what, overlay->Name()));
        }
    }
    if (!EventSystem::Current()) {
        throw Interrupted(what + ": the game holds the input");
    }
    throw std::runtime_error(what);
}

Ref<GameObject> Driver::Find(const std::string& path) {
    const auto matches = Inspector::Matching(path);
    return matches.empty() ? nullptr : matches.front();
}

void Driver::Tap(const std::string& path) {
    const std::vector<Ref<GameObject>> before = Overlays();
    for (int frame = 0; frame < FramesIn(kTapPatienceSeconds); ++frame, Step()) {
        // Every match is tried in each frame and the first that can be tapped wins, so a covered
        // namesake does not hold up the tap.
        for (const Ref<GameObject>& node : Inspector::Matching(path)) {
            if (const std::optional<Vec2> point = Inspector::TapPoint(*node)) {
                Tap(*point);
                return;
            }
        }
    }
    // Patience has run out. The first match alone now serves to explain why.
    const Ref<GameObject> node = Find(path);
    const std::string why = "cannot tap " + path + ": " + (node ? Inspector::WhyUntappable(*node) : "it is not there");
    // Covered by another of what the game puts up (a popup, a guide, the rewards' layer) than the one that it is on,
    // if any: that came over it. So did whatever came up while the finger waited.
    const GameObject* cover = node ? Inspector::CoverOf(*node) : nullptr;
    if (cover) {
        for (const Ref<GameObject>& overlay : Overlays()) {
            // A cover on the same overlay as the node is part of that popup's own layout and no
            // interruption. A guide over a shop's button is one, even if it was up before the tap
            // began.
            if (cover->IsUnder(*overlay) && !node->IsUnder(*overlay)) {
                throw Interrupted(why);
            }
        }
    }
    ThrowInVain(why, before);
}

void Driver::Tap(Vec2 point) {
    Input::PostTouch(kFinger, TouchPhase::Began, point);
    Step(kPressFrames);
    Input::PostTouch(kFinger, TouchPhase::Ended, point);
    Step(kPressFrames);
}

// Takes 2 frames for the press, 12 for the way and, if the finger is lifted, 2 more.
void Driver::Drag(Vec2 from, Vec2 to, bool lift) {
    Input::PostTouch(kFinger, TouchPhase::Began, from);
    Step(kPressFrames);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The fractions run from 1/12 to 12/12, so the last move lands exactly on the target
        // before any lift.
        Input::PostTouch(kFinger, TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    if (lift) {
        Lift(to);
    }
}

void Driver::Lift(Vec2 point) {
    Input::PostTouch(kFinger, TouchPhase::Ended, point);
    Step(kPressFrames);
}

void Driver::Back() {
    Input::PostBack();
    Step(kPressFrames);
}

void Driver::Type(const std::string& text) {
    Input::PostText(text);
    Step(kPressFrames);
}

Bitmap Driver::Draw(float scale) {
    if (!_window && !_graphics) {
        _graphics = std::make_unique<Host::OffscreenGraphics>();
    }
    auto& renderer = Global<FrameRenderer>();
    // Kill detaches the renderer, so the first drawing after a restart attaches it again to the
    // graphics that were kept.
    if (!renderer.IsAttached()) {
        renderer.Attach(_window ? *_window : *_graphics);
    }
    // A screen of 1080 by 1920 at scale 0.5 gives a bitmap of 540 by 960.
    const Vec2 size = Screen::Size() * scale;
    Bitmap frame = renderer.Capture(RoundToInt(size.x), RoundToInt(size.y));
    ThrowFaults();
    return frame;
}

void Driver::Shot(const std::string& file, float scale) {
    // Made absolute first, so that a bare file name has a parent too, the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Host::WritePng(file, Draw(scale));
}

void Driver::Quit() {
    if (_host) {
        _host->Close();
        // Faults met while closing are thrown before Kill, so the host is then still there and
        // IsRunning stays true.
        ThrowFaults();
        Kill();
    }
}

void Driver::Kill() {
    if (_host) {
        // Between two frames, so that whatever a test wrote since the last one is on the disk.
        _host->Files.Commit(true);
        // The clocks have to be read before the host goes. Boot passes them to the next host,
        // which is how time carries on across a restart.
        _options.UnixSeconds = _host->Clock.UnixSeconds();
        _boot = {_host->Clock.BootSeconds(), _host->Clock.BootId()};
        // Comes before the host is destroyed, while what the renderer holds on the device can
        // still be let go.
        LetGoOfDevice();
        _host.reset();
    }
}

void Driver::Restart() {
    Quit();
    Boot();
}

Driver::Moment Driver::Stop() {
    Quit();
    // The boot is set by the Kill within Quit, or by an earlier one if the game was already
    // stopped; a second Stop gives the same moment.
    return {_options.UnixSeconds, _boot->first, _boot->second, _framesPlayed};
}

// A moment carries neither the zone, the servers' lead nor the changed settings: Boot takes those
// from this driver. The count of frames is replaced, so SecondsPlayed follows the moment.
void Driver::StartAt(const Moment& moment) {
    if (_host) {
        throw std::runtime_error("the game is still running");
    }
    _options.UnixSeconds = moment.UnixSeconds;
    _boot = {moment.BootSeconds, moment.BootId};
    _framesPlayed = moment.Frames;
    Boot();
}

void Driver::Reboot() {
    Quit();
    // Quit comes first because it stores the boot that is being left. Its id has to be a number in
    // text: "1" becomes "2", which marks the next start as another boot, with the uptime back at
    // its first value.
    const int boots = _boot ? std::stoi(_boot->second) + 1 : 2;
    _boot = {Host::VirtualClock::kUptimeAtStart, std::to_string(boots)};
    Boot();
}

}  // namespace Playtest
