#pragma once

namespace Playtest {

class Driver;

/// Where a pack that sells for money shows beside its popup, for the gallery's exhibits.
struct SellingExhibits {
    /// Home as after a start, once the popups that greet it have gone: the pack's button stays.
    static void ComeHome(Driver& driver);
    /// The continue offer of a level that ran out of moves, with the pack's panel in its strip.
    static void RunOutOfMoves(Driver& driver);
};

}  // namespace Playtest
