#pragma once

#include <set>

#include <functional>

#include "app/scenes/SceneType.h"
#include "engine/ports/Graphics.h"
#include "framework/Prelude.h"
#include "host/desktop/WindowGraphics.h"
#include "host/headless/HeadlessHost.h"
#include "host/posix/TemporaryDirectory.h"

namespace Playtest {
using namespace Engine;

struct Options {
    /// Empty for a temporary folder.
    std::string DataDirectory;
    uint64_t Seed = 1;
    /// A Wednesday at noon, UTC.
    double UnixSeconds = 1767787200;
    Vec2i ScreenSize{1080, 1920};
    /// A JSON object to lay over the shipped settings.
    std::string Settings = "{}";
    /// The code of the language that the device speaks ("Ru", "Zht"), which a new player plays in; empty for English.
    std::string Language;
    bool PrintsLog = false;
    /// Plays parlow-tools: the game with the developer's tools, on their catalogue.
    bool Tools = false;
    /// Draws every frame in a window of its own on the GL driver, as the window's host does, so that what the game
    /// holds on the device and the driver can be seen and measured.
    bool ShowsWindow = false;
    /// Sets the disk's faults at each start, before the game reads anything.
    std::function<void(Host::FaultyDisk&)> PrepareDisk;
};

/// A step that a popup which the game has put up stands in the way of: a player answers that popup first, and tries
/// again.
struct Interrupted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game on the headless host, through real input. Whatever goes wrong, in the game or with a step that
/// cannot be done, is thrown as std::runtime_error. Points are screen pixels from the bottom left corner.
class Driver {
public:
    static constexpr float kPatienceSeconds = 30;

    /// Starts the game. No frame has run yet.
    explicit Driver(Options options = {});
    ~Driver();

    /// Runs each frame, by calling `step`.
    std::function<void(const std::function<void()>& step)> AroundFrame = [](const auto& step) { step(); };
    /// Hears what a step met and waited out before it went on, such as a screen that took no tap yet.
    std::function<void(const std::string& what)> OnWaited = [](const std::string&) {};

    Host::HeadlessHost& GetHost() { return *_host; }
    /// Where the saves are.
    const std::string& DataDirectory() const { return _options.DataDirectory; }
    bool IsRunning() const { return _host != nullptr; }

    /// Of all the frames that have run, across restarts.
    double SecondsPlayed() const { return _framesPlayed * double(Host::HeadlessHost::kFrameSeconds); }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Throws `Interrupted` where, in vain, something that the game puts up has come up meanwhile (see `Overlays`), or
    /// the game holds the input.
    void Until(const std::string& what, const std::function<bool()>& holds, float seconds = kPatienceSeconds);
    /// Until the scene is open and the loading screen has gone.
    void UntilScene(Game::SceneType scene);
    /// Until a component of that class is active and, if it is a popup, has finished opening. Throws `Interrupted`
    /// as `Until` does, such as where another popup has come up instead.
    void UntilView(const std::string& className, float seconds = kPatienceSeconds);

    /// The popup on top, if one is open and active; the popups' layer holds them in the order they opened.
    static Ref<GameObject> TopPopup();
    /// What the game has put up over the screen: the popups open, a guide on show and the rewards' layer.
    static std::vector<Ref<GameObject>> Overlays();

    /// The active object whose path ends so. Names may be skipped: "ShopView/Close" finds "ShopView/Container/Close".
    static Ref<GameObject> Find(const std::string& path);

    /// Waits a little for the object to be there and uncovered, as a player would. Throws `Interrupted` where it stays
    /// covered by one of the `Overlays` that it is not on, or where one has come up meanwhile.
    void Tap(const std::string& path);
    void Tap(Vec2 point);
    /// With `lift` false the finger stays down at the end, as it does while a player looks at what they drag.
    void Drag(Vec2 from, Vec2 to, bool lift = true);
    /// Lifts the finger that a drag left down.
    void Lift(Vec2 point);
    void Back();
    void Type(const std::string& text);

    /// Draws the frame, `scale` times the screen's size.
    Bitmap Draw(float scale = 1);
    void Shot(const std::string& file, float scale = 1);

    /// Changes a setting, for this run and the later ones.
    void Set(const std::string& name, const std::string& value);
    /// The errors that the game has logged since the last call, across restarts.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// Makes the disk refuse changes, or take them again, for this run and the later ones.
    void SetDiskFault(Host::FaultyDisk::Fault fault);
    /// Makes the disk refuse to read these files of the data folder, as it does one the game may not open, for this run
    /// and the later ones; none to read them all again.
    void SetUnreadable(const std::set<std::string>& names);

    // The clocks, set apart for this run and the later ones.
    /// The device's time zone: seconds ahead of UTC.
    void SetZone(int secondsAhead);
    /// "+05:30", "-08:00" or seconds ahead of UTC, as `SetZone` takes it; empty for anything else.
    static std::optional<int> ParseZone(const std::string& text);
    /// The world's time, which the time servers keep however the device's clock is set.
    double WorldSeconds() const;
    /// Sets the device's clock ahead (or back) as a player can, while the time servers keep the world's time.
    void MoveDeviceClock(double seconds);
    /// Sets the device's clock to the servers' again.
    void DeviceClockBack();
    /// The servers answer no request while held; what was asked waits for them.
    void HoldServers(bool held);
    /// The world's second at which the player stops waiting for the day: a wait for lives or energy then ends there.
    /// Unset, a wait lasts as long as it asks.
    std::optional<double> Bedtime;
    /// Lets the clocks run while the player is away, up to `Bedtime` at most.
    void Rest(double seconds);
    bool IsBedtime() const { return Bedtime && WorldSeconds() >= *Bedtime; }

    /// Leaves as closing the window does.
    void Quit();
    /// Leaves without any hook, as a kill between two frames does.
    void Kill();
    /// Starts the game again on the same folder and clock, quitting first if it still runs.
    void Restart();
    /// Quits, restarts the device (its boot clock starts again) and starts the game.
    void Reboot();

    /// Where the clocks stand while the game is not running: the world's, the device's boot clock, and the frames
    /// played.
    struct Moment {
        double UnixSeconds = 0;
        double BootSeconds = 0;
        std::string BootId;
        int64_t Frames = 0;
    };
    /// Quits, and says where the clocks stood; the saves are then whole in the data folder.
    Moment Stop();
    /// Starts the stopped game again on its data folder, with the clocks where they stood at that moment.
    void StartAt(const Moment& moment);

private:
    void Boot();
    static void LetGoOfDevice();
    static void ThrowFaults();
    /// A wait that was in vain: `Interrupted` where one of the `Overlays` was not there before it.
    [[noreturn]] static void ThrowInVain(const std::string& what, const std::vector<Ref<GameObject>>& before);

    Options _options;
    Settings::Table _changedSettings;
    Host::FaultyDisk::Fault _diskFault = Host::FaultyDisk::Fault::None;
    std::set<std::string> _unreadable;
    int _zone = 0;
    /// The boot clock and boot of the device, which a game started again finds where they were.
    std::optional<std::pair<double, std::string>> _boot;
    double _serverAhead = 0;
    bool _areServersHeld = false;
    std::vector<std::string> _errors;
    /// Hears the log of one run, whose end takes the log's listeners with it.
    struct Listener : Trackable {};
    std::unique_ptr<Listener> _errorListener;
    int64_t _framesPlayed = 0;
    /// The saves' folder where none is given. Made only then, since a run that is killed, as `playtest kills` kills
    /// its children, leaves it behind.
    std::optional<Host::TemporaryDirectory> _scratch;
    /// Off screen, made at the first need and kept across restarts; or the window that the process shares.
    std::unique_ptr<Graphics> _graphics;
    Host::WindowGraphics* _window = nullptr;
    std::unique_ptr<Host::HeadlessHost> _host;
};

}  // namespace Playtest
