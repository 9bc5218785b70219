#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Playtest {

/// Draws the screen as it is now; asked at most once, when something can only be told on the drawn screen.
using FrameSource = std::function<const Engine::Bitmap&()>;

/// What is wrong with the views on show: labels that overflow their boxes or show a raw key, buttons that lie off
/// screen, texts covered by another text of their view, whatever a view draws partly off the screen, a picture cut flat
/// by the edges of its own picture, an icon beside a text that stands on its letters, a column of the screen over one
/// of its buttons, a picture of a button that its column or row cuts off, a speech bubble over a thing that it stands
/// beside, a label of the town under a button of the screen, and a text or a thing that the edge of a guide's light
/// cuts in two. Given a `frame`, also texts covered by a control and, `withColours`, texts too close in colour to
/// what lies under them.
std::vector<std::string> LayoutProblems(const FrameSource& frame = {}, bool withColours = false);

}  // namespace Playtest
