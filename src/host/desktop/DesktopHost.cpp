#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/input/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/World.h"
#include "host/desktop/LargeBuffers.h"
#include "host/desktop/MixerAudio.h"
#include "host/desktop/RefusalWindow.h"
#include "host/posix/Installation.h"

namespace Host {
using namespace Engine;
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// After a stall the game slows down instead of leaping.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr int kPausedPollMilliseconds = 250;

DeviceFacts LocaleFacts() {
    DeviceFacts facts;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language) {
            facts.Language = locales->language;
            facts.Country = locales->country ? locales->country : "";
        }
        SDL_free(locales);
    }
    return facts;
}

/// Since the process began, by the kernel's account, so that loading the libraries counts too.
double MillisecondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the name, which is in parentheses and may hold anything; the state is the third.
    std::istringstream fields(text.substr(std::min(text.rfind(')') + 2, text.size())));
    std::string skipped;
    for (int field = 3; field < kStartTimeField; ++field) {
        fields >> skipped;
    }
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startSeconds = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startSeconds) * 1000;
}

/// The processor time that this thread has had, which a busy machine does not stretch.
double MainThreadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

/// Opens the data folder, and when it cannot be had (another game holds it, or no saves can be kept in it) says why in
/// a window as well, in the player's language: a player who started the game from the desktop sees no standard error.
/// Where the desktop has no message box of its own, the window is the game's, in its type from the catalogue being
/// read. With no display at all, nothing waits: the line says that no window could show it.
DiskFileSystem OpenDataFolder(const Settings& settings, const std::string& dataDirectory,
                              std::future<std::shared_ptr<Catalogue::Shelf>>& catalogue,
                              const DesktopHost::RefusalLanguageFinder& findLanguage) {
    try {
        return DiskFileSystem(dataDirectory);
    } catch (const FolderRefusal& refusal) {
        if (const std::optional<std::string> missing = MissingDisplay()) {
            throw std::runtime_error(std::string(refusal.what()) + " (and no window can say so: " + *missing + ")");
        }
        const bool isTypeOpen = Catalogue::Open(catalogue.get());
        RefusalLanguage language;
        if (isTypeOpen && findLanguage) {
            try {
                language = findLanguage(refusal.Folder, Installation::DescribeDevice(settings, LocaleFacts()));
            } catch (const std::exception& failure) {
                Log::Error("the player's language cannot be found, so the refusal is said in English: {}",
                           failure.what());
            }
        }
        ShowRefusal(WordRefusal(refusal, language), isTypeOpen);
        throw;
    }
}

}  // namespace

DesktopHost::DesktopHost(Settings settings, const std::string& dataDirectory, const RefusalLanguageFinder& findLanguage)
    : _settings(std::move(settings)),
      _catalogue(
          std::async(std::launch::async, [] { return Application::ReadAhead(Installation::CatalogueReader()); })),
      _disk(OpenDataFolder(_settings, dataDirectory, _catalogue, findLanguage)),
      _audio(OpenMixerAudio),
      _device(Installation::DescribeDevice(_settings, LocaleFacts())),
      _services(_settings, _clock, _network),
      _application(ConnectPorts(), _catalogue.get(), std::random_device()()) {
    KeepLargeBuffersApart();
    _services.Phone.Browser = [this](const std::string& url) { return _links.Open(url); };
    _services.Phone.Clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    _services.Phone.Dialog = [this](const PhonePort::Alert& alert) { return _window.ShowDialog(alert); };
    Global<FrameRenderer>().Attach(_graphics);
    Screen::SetResolutionHandler([this](int width, int height, bool fullScreen) {
        _window.SetMode({width, height}, fullScreen);
        FitScreenToWindow();
    });
    FitScreenToWindow();
}

DesktopHost::~DesktopHost() {
    Screen::SetResolutionHandler({});
}

const Ports& DesktopHost::ConnectPorts() {
    _ports.Provide<Settings>(_settings);
    _ports.Provide<DeviceFacts>(_device);
    _ports.Provide<ClockPort>(_clock);
    _ports.Provide<FileSystem>(_files);
    _ports.Provide<AudioPort>(_audio);
    _services.ProvideTo(_ports);
    return _ports;
}

void DesktopHost::Run() {
    auto lastFrame = Steady::now();
    while (!Application::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        if (_isPaused) {
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            continue;
        }
        const auto now = Steady::now();
        RunFrame(std::min(Duration(now - std::exchange(lastFrame, now)).count(), kLongestFrameSeconds));
        // A little short of the frame, so that vsync sets the pace where there is one.
        constexpr float kFrameShare = 0.95f;
        std::this_thread::sleep_for(Duration(kFrameShare / Application::TargetFrameRate()) - (Steady::now() - now));
    }
    _application.Close();
}

void DesktopHost::RunFrame(float seconds) {
    const Rect area = ScreenArea();
    _input.SetScreenArea(area);
    _input.Update();
    _services.Stage.RunDeferred();
    _links.Poll();
    _audio.Poll();
    _application.Step(seconds);
    _files.Commit();
    const Vec2 pixels(_window.PixelSize());
    const Vec2i origin = glm::round(Vec2(area.min.x, 1 - area.max.y) * pixels);
    const Vec2i size = glm::max(Vec2i(glm::round(area.Size() * pixels)), Vec2i(1));
    _graphics.Place(origin, Vec2i(pixels));
    Log::Guard("drawing", [&] { Global<FrameRenderer>().Draw(size.x, size.y); });
    _window.Present();
    TrimAfterSceneChange();
    if (!std::exchange(_isFirstFrameShown, true)) {
        Log::Info("first frame shown {:.0f} ms after launch, {:.0f} ms of it on the main thread",
                  MillisecondsSinceLaunch(), MainThreadMilliseconds());
        Catalogue::DropReadAhead();
        // Not before: its loading would take a processor from the first frame.
        _network.Preload();
    }
}

void DesktopHost::TrimAfterSceneChange() {
    if (std::exchange(_isTrimDue, false)) {
        GiveBackFreedMemory();
    }
    if (_drawnScene != World::SceneKey()) {
        _drawnScene = World::SceneKey();
        _isTrimDue = true;
    }
}

void DesktopHost::Handle(const SDL_Event& event) {
    // SDL reports SIGINT and SIGTERM as SDL_QUIT too, and a closed window as a close alone. A signal leaves as the
    // window's close does: the saves are tried once more, and one that the disk refuses is told before a second signal
    // leaves.
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        Application::AskToQuit();
    } else if (event.type != SDL_WINDOWEVENT) {
        _input.Handle(event);
    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        SetPaused(true);
    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
               event.window.event == SDL_WINDOWEVENT_SHOWN) {
        SetPaused(false);
    }
}

void DesktopHost::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) != paused) {
        _application.Pause(paused);
        paused ? _services.Phone.EnterBackground() : _services.Phone.EnterForeground();
    }
}

// The scenes lay themselves out once, for the screen that they open on, so the screen keeps the shape of the window at
// launch. A window resized since shows it whole, as large as fits, with bars beside it or above and below.
Rect DesktopHost::ScreenArea() const {
    const Vec2 window = glm::max(Vec2(_window.PixelSize()), Vec2(1));
    const float aspect = Screen::Size().x / Screen::Size().y;
    const Vec2 size =
        window.x / window.y > aspect ? Vec2(window.y * aspect, window.y) : Vec2(window.x, window.x / aspect);
    const Vec2 corner = (window - size) / 2.f;
    return {corner / window, (corner + size) / window};
}

void DesktopHost::FitScreenToWindow() {
    const Vec2 pixels = glm::max(Vec2(_window.PixelSize()), Vec2(1));
    const float scale = std::max(1.0f, static_cast<float>(_settings.Int("device.min_screen_width")) / pixels.x);
    Screen::Resize(RoundToInt(pixels.x * scale), RoundToInt(pixels.y * scale));
}

}  // namespace Host
