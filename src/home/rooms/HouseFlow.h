#pragma once

#include "framework/Prelude.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

class HomePage;

/// The sequences of the two houses that take the home screen over: building, unlocking the next room, and the plots
/// that open a room. They run on the home page, and end with it.
class HouseFlow {
public:
    static void ShowBuildLayer();
    static void ShowRebuildLayer();

    /// Whether the highest room is finished and paid for, and another follows.
    static bool CanUnlockNextRoom(StoryBuildingType house);
    /// Offers the next room if there is one. `then` runs after its first plot, or at once.
    static void JudgeShowUnlockView(StoryBuildingType house, Action<> then);
    /// A completion gift has landed on the bars, with the input still locked.
    static void ShowAreaCompleteView();
    /// The player has taken up the offer of the next room: touch is held, the home scene swaps the room under the
    /// closing offer, and the journey to a far-off rescue starts, or the sparks of a room of the house fly.
    static void SetOffForNewRoom(StoryBuildingType house);
    /// Shows the room that has just been unlocked, and plays its opening.
    static void EnterNewRoom(StoryBuildingType house, Action<> then);

    // The tutorial. Each does nothing unless its step is due.
    static void ShowPlPlotOpen();
    static void JudgeGuide();
    static void ShowHelpGuidePlotOpen();
    /// The first plot of the rescues for a player from before them, who gets no opening.
    static void ShowOldPlayerHelpGuidePlotOpen();

    /// Shows the build button that the page and its room call for, with the count of what can be built.
    static void JudgeShowWhitchBuildBtn(GameObject& buttons);
};

}  // namespace Game
