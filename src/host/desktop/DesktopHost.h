#pragma once

#include <future>

#include "engine/app/Application.h"
#include "host/desktop/CurlHttp.h"
#include "host/desktop/GlGraphics.h"
#include "host/desktop/InputTranslator.h"
#include "host/desktop/LateAudio.h"
#include "host/desktop/LinkOpener.h"
#include "host/desktop/RefusalWindow.h"
#include "host/desktop/Window.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/SaveJournal.h"
#include "host/posix/SystemClock.h"
#include "host/standins/StandIns.h"

namespace Host {

/// Runs the game in a window, which it shows to the game as a phone.
class DesktopHost {
public:
    /// The language in which to say why the game cannot start on a data folder, told the system's.
    using RefusalLanguageFinder =
        std::function<RefusalLanguage(const std::string& folder, const Engine::DeviceFacts& system)>;

    /// Throws std::runtime_error, with a line fit to show, when something that the game needs is missing. A data folder
    /// that cannot be had is said in a window too, in the language that `findLanguage` finds (else in English).
    DesktopHost(Engine::Settings settings, const std::string& dataDirectory,
                const RefusalLanguageFinder& findLanguage = {});
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    StandIns& Services() { return _services; }
    /// Sets the wall clock to a moment, which then runs on; the boot clock takes no notice.
    void SetClock(double unixSeconds) { _clock.Shift = unixSeconds - (_clock.UnixSeconds() - _clock.Shift); }
    const Engine::ClockPort& Clock() const { return _clock; }

    /// Returns once the game has been closed.
    void Run();

private:
    const Engine::Ports& ConnectPorts();
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);
    void FitScreenToWindow();
    /// Where the screen goes in the window, in shares of it from its top left corner.
    Engine::Rect ScreenArea() const;
    void RunFrame(float seconds);
    /// On the second frame of a new scene, when the renderer has let go of the pictures of the one before.
    void TrimAfterSceneChange();

    Engine::Settings _settings;
    /// Read on a thread of its own while the window opens.
    std::future<std::shared_ptr<Engine::Catalogue::Shelf>> _catalogue;
    SystemClock _clock;
    DiskFileSystem _disk;
    /// The game's files, which reach the disk at the end of each frame.
    SaveJournal _files{_disk};
    VideoSystem _video;
    /// Opens while the window does.
    LateAudio _audio;
    Window _window;
    GlGraphics _graphics;
    InputTranslator _input{_window};
    Engine::DeviceFacts _device;
    CurlHttp _network;
    StandIns _services;
    LinkOpener _links{[this](const std::string& url) { _services.Phone.LinkDidNotOpen(url); }};
    Engine::Ports _ports;
    Engine::Application _application;
    bool _isPaused = false;
    bool _isFirstFrameShown = false;
    std::string _drawnScene;
    bool _isTrimDue = false;
};

}  // namespace Host
