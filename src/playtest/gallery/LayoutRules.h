#pragma once

#include "playtest/gallery/LayoutCheck.h"
#include "playtest/gallery/LayoutPieces.h"

/// The rules of the layout check, each of which adds what it finds wrong to `problems`.
namespace Playtest::Layout {

// Texts that cannot be read (LayoutCheck.Texts.cpp).

/// Texts covered by a control, or by another text drawn later in the same view. Telling a control's picture from
/// its transparent margin needs the drawn frame.
void FindCoveredTexts(const std::vector<Piece>& pieces, const FrameSource& frame, std::vector<std::string>& problems);

/// Texts too close in colour to what lies under them, on the drawn frame.
void FindFaintTexts(const std::vector<Piece>& pieces, const Bitmap& frame, std::vector<std::string>& problems);

// What is cut, by the screen, its own picture, its column or a guide's light (LayoutCheck.Cuts.cpp).

/// Whatever a view draws partly off the screen. A backdrop that bleeds off two opposite edges, or spans the whole
/// width or height of the screen where it leaves it, is meant to.
void FindCutByTheEdge(const std::vector<Piece>& pieces, std::vector<std::string>& problems);

/// A picture that its own picture cuts flat, as a ring drawn past the edges of its sprite.
void FindPicturesCutFlat(const std::vector<Piece>& pieces, std::vector<std::string>& problems);

/// A picture of a button in a column or a row that the column's window cuts off, while the button itself stands
/// whole inside it: a balloon that rises out of its button and is cut flat by the top of the column. A row scrolled
/// half out of its list has its button cut too, and is left alone.
void FindPicturesCutByTheirColumn(const std::vector<Piece>& pieces, std::vector<std::string>& problems);

/// A text, or a picture smaller than the light, of a view under a guide, that the edge of the guide's light runs
/// through: half lit and half in the shade, as a box and its score cut in two.
void FindThingsCutByALight(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems);

// What lies over what it should not (LayoutCheck.Overlaps.cpp).

/// A column of the screen that runs over one of the screen's buttons outside it.
void FindColumnsOverButtons(const std::vector<Piece>& pieces, std::vector<std::string>& problems);

/// A speech bubble that lies over much of a thing of the views under it, such as the chest that it tells of: a
/// bubble stands beside what it points at. The ground, a panel or the room behind, may lie anywhere under it.
void FindBubblesOverThings(const std::vector<Piece>& bubbles,
                           const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems);

/// A guide's arrow that lies on a text, or on a thing of a row, of any view but what it points at, and is not hidden
/// under it: one that the guide's shade dims is seen too. A popup under another is hidden by it.
void FindArrowsOverContent(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                           std::vector<std::string>& problems);

/// An icon of a text's own group, on its line and beside it, that stands on its first or last letters, whichever is
/// drawn first, as a pig on the last digit of its count. A count on its icon's corner, a track or a panel under a
/// text, and the glow behind a group are not beside it.
void FindPicturesOnTexts(const std::vector<Piece>& pieces, std::vector<std::string>& problems);

/// A text of the world, which the screen's views are drawn over, that lies under one of the home screen's buttons: at
/// its foot, such as Level and Merge, or in the columns of events at its sides.
void FindWorldTextsUnderButtons(const std::vector<std::pair<Layer, std::vector<Piece>>>& looked,
                                std::vector<std::string>& problems);

/// A count or a red point on a button's corner that stands on the letters of a text of the same view, as the count of
/// a locked booster on the level that unlocks it. The badge's own count is its, and a badge that the text is drawn
/// over is hidden by it.
void FindBadgesOnTexts(const std::vector<Piece>& pieces, std::vector<std::string>& problems);

/// A badge that stands over a popup's panel, undimmed, though it belongs to another view; and a badge of the popup's
/// own that straddles its panel's edge, half off the card.
void FindBadgesOverFrames(const std::vector<Layer>& layers, std::vector<std::string>& problems);

}  // namespace Playtest::Layout
