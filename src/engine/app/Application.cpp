/*
 * Ties one run of the game together: it seeds the random numbers, hooks input and network answers
 * into the world's frames, and passes steps, pauses and closing on to the world. Settings are
 * saved after each step, while Flush also asks the files to sync. Wishes about quitting and frame
 * rate are global, so game code can state them without holding the Application.
 */
#include "engine/app/Application.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Pictures.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Wishes {
    bool Quit = false;
    int FrameRate = 60;
    std::function<bool()> HoldsOnAtLeaving;
};

}  // namespace

Application::Application(const Ports& ports, Catalogue::FileReader catalogue, uint64_t seed)
    : Application(ports, Catalogue::Open(std::move(catalogue)), seed) {}

Application::Application(const Ports& ports, std::shared_ptr<Catalogue::Shelf> catalogue, uint64_t seed)
    : Application(ports, Catalogue::Open(std::move(catalogue)), seed) {}

// The callers open the catalogue while making the arguments, before the ports are installed here.
Application::Application(const Ports& ports, bool isCatalogueOpen, uint64_t seed) : _ports(ports) {
    if (!isCatalogueOpen) {
        // A constructor that throws gets no destructor call, so the world is shut down by hand.
        World::Shutdown();
        throw std::runtime_error("the catalogue has no readable index; run scripts/build");
    }
    Random::SeedAll(seed);
    World::AddSystem(FramePhase::Input, Input::BeginFrame);
    World::AddSystem(FramePhase::Input, Http::Deliver);
}

// Runs before _ports is destroyed, so the world still has its ports while it shuts down.
Application::~Application() {
    World::Shutdown();
}

std::shared_ptr<Catalogue::Shelf> Application::ReadAhead(Catalogue::FileReader catalogue) {
    std::shared_ptr<Catalogue::Shelf> shelf = Catalogue::MakeShelf(std::move(catalogue), Catalogue::ShelfUse::OneRun);
    Pictures::ReadAhead(*shelf);
    return shelf;
}

void Application::Step(float realSeconds) {
    World::Step(realSeconds);
    PlayerPrefs::Save();
}

void Application::Pause(bool paused) {
    // The world hears of the pause first, so settings that its hooks change are in the flush
    // below.
    World::Pause(paused);
    if (paused) {
        Input::CancelTouches();
        Flush();
    }
}

void Application::Close() {
    // A data folder moved away or removed is waited for no longer: what the game holds goes to one made again.
    if (FileSystem& files = Ports::Files(); files.LookAtFolder() == FileSystem::FolderPlace::Away) {
        files.MakeFolderAgain();
    }
    // Quitting may still change settings, so the flush has to follow it.
    World::Quit();
    Flush();
}

void Application::Flush() {
    // Comes before Sync, so that the settings just written are synced too.
    PlayerPrefs::Save();
    // A full or read-only disk is no error of the game's: the files keep the changes and try again.
    if (!Ports::Files().Sync()) {
        Log::Warning("The saves could not be synced to disk");
    }
}

void Application::Quit() {
    Global<Wishes>().Quit = true;
}

bool Application::IsQuitRequested() {
    return Global<Wishes>().Quit;
}

// With no handler set, or one that answers false, the game quits; true keeps it running.
void Application::AskToQuit() {
    const std::function<bool()>& holdsOn = Global<Wishes>().HoldsOnAtLeaving;
    if (!holdsOn || !holdsOn()) {
        Quit();
    }
}

std::function<bool()>& Application::HoldsOnAtLeaving() {
    return Global<Wishes>().HoldsOnAtLeaving;
}

int Application::TargetFrameRate() {
    return Global<Wishes>().FrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero or a negative rate becomes 1.
    Global<Wishes>().FrameRate = std::max(1, framesPerSecond);
}

}  // namespace Engine
