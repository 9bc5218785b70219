#pragma once

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

namespace Host {

/// A window of the game's own that says why it cannot start, for a desktop on which the system's message box cannot
/// show (no dialog program, no X core fonts): the reason in the game's type, whatever script a folder's name is
/// written in, and a button that closes it, as Enter and Esc do.
class RefusalWindow {
public:
    /// Where things go in a picture of the window, in pixels from its lower left corner.
    struct Layout {
        Engine::TextLayout title;
        Engine::TextLayout reason;
        Engine::TextLayout button;
        Engine::PixelRect buttonArea;
    };

    /// The title is the window's name and stands above the reason.
    RefusalWindow(std::string title, std::string reason);

    /// The catalogue must be open, for the type.
    Layout Lay(int width, int height) const;
    /// The window's picture, with the button held down or not.
    Engine::Bitmap Draw(int width, int height, bool isPressed) const;
    /// Returns once the player has closed it; false when no window could be opened.
    bool Show() const;

private:
    std::string _title;
    std::string _reason;
};

/// Tells the player why the game does not start: in the system's box where the desktop has one, else in a window of
/// the game's own, once `openType` has opened the catalogue (which it may fail to do). False when neither shows.
bool ShowRefusal(const std::string& title, const std::string& reason, const std::function<bool()>& openType);

}  // namespace Host
