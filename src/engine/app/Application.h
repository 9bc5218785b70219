#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/catalogue/Catalogue.h"
#include "engine/ports/Ports.h"

namespace Engine {

/// One run of a game on a host: it puts the ports, the catalogue and the world together, and moves them by frames.
/// Destroying it ends the run without any hook for saving, as a kill would; Close comes first for an orderly end.
class Application {
public:
    /// Throws std::runtime_error when the catalogue cannot be opened.
    Application(const Ports& ports, Catalogue::FileReader catalogue, uint64_t seed);
    /// The same, on a shelf, which a shelf for many runs shares with them.
    Application(const Ports& ports, std::shared_ptr<Catalogue::Shelf> catalogue, uint64_t seed);
    ~Application();

    /// Reads what a run needs first from the catalogue onto a shelf for one run, on whichever thread calls it, so that
    /// the host can open its window meanwhile: the list of files, the facts of the pictures, and the pixels of those
    /// that the first frame shows.
    static std::shared_ptr<Catalogue::Shelf> ReadAhead(Catalogue::FileReader catalogue);

    void Step(float realSeconds);
    void Pause(bool paused);
    void Close();

    /// Asks the host to close the game after this frame.
    static void Quit();
    static bool IsQuitRequested();
    /// The player asks to leave, as by closing the window. The game may hold on to tell them something first (and quit
    /// later by Quit, if they still want to); otherwise it quits.
    static void AskToQuit();
    /// Answers whether the game holds on at a player's ask to leave; none quits at once.
    static std::function<bool()>& HoldsOnAtLeaving();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    Application(const Ports& ports, bool isCatalogueOpen, uint64_t seed);

    static void Flush();

    Ports::Installation _ports;
};

}  // namespace Engine
