#pragma once

#include "app/views/AlertManager.h"
#include "playtest/Driver.h"

namespace Playtest {

/// One picture of the gallery. Each is staged in a new run of the game, from the home screen of a seasoned player.
struct Exhibit {
    /// The picture's file name. The name of an `AlertType` replaces the plain opening of that popup.
    std::string Name;
    std::function<void(Driver&)> Open;
    /// How far the player has come.
    int Level = 24;
    /// From the end of `Open` to the picture.
    float SettleSeconds = 2;
    /// Whether it is also staged on the tall phone and the tablet, or only drawn on the classic phone.
    bool IsOnEveryScreen = true;
    /// Sets the game up before the home screen opens, such as what the player has already seen of other events.
    std::function<void()> Prepare;
};

using Exhibits = std::vector<Exhibit>;

/// Brings a new run of the game to the exhibit, as the gallery draws it.
void Stage(Driver& driver, const Exhibit& exhibit);

/// A popup that needs data from its opener, which `fill(view)` gives.
template <class View>
Exhibit Popup(Game::AlertType type, auto fill) {
    return {EnumName(type), [type, fill](Driver&) { fill(*Game::AlertManager::Instance().PopView<View>(type)); }};
}

/// A popup opened by `open` over the merge board of a player at `level`, for whom the events' first-time popups are
/// over.
Exhibit OnMergeBoard(std::string name, std::function<void()> open, int level, float settle = 2);

/// What the features stage themselves, and then every other popup that has a template, opened as it is.
Exhibits AllExhibits();

// One for each feature, in Exhibits.<Feature>.cpp.
void AddHomeExhibits(Exhibits& exhibits);
void AddMergeBoardExhibits(Exhibits& exhibits);
void AddLevelExhibits(Exhibits& exhibits);
void AddRewardExhibits(Exhibits& exhibits);
void AddRoomExhibits(Exhibits& exhibits);
void AddShopExhibits(Exhibits& exhibits);
void AddTownExhibits(Exhibits& exhibits);

}  // namespace Playtest
