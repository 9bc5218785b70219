#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

namespace Host {

class FolderRefusal;

/// What the window says, in the player's language.
struct RefusalWords {
    std::string title;
    std::string reason;
    std::string button = "OK";
    /// The part of the reason that loses its middle when the whole does not fit: the folder's path.
    std::string path;
    /// The type's catalogue key; empty for the game's default.
    std::string font;
};

/// The player's language, for saying why the game does not start: the texts of the game's default string table by
/// key (a text that the table lacks comes back as its key), and the type that the language is set in.
struct RefusalLanguage {
    std::function<std::string(std::string_view key)> text;
    std::string font;
};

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
    explicit RefusalWindow(RefusalWords words);

    /// The catalogue must be open, for the type. The reason is set as large as fits between the title and the button;
    /// where even the smallest type does not take it whole, its path loses as much of its middle as it must.
    Layout Lay(int width, int height) const;
    /// The window's picture, with the button held down or not.
    Engine::Bitmap Draw(int width, int height, bool isPressed) const;
    /// Returns once the player has closed it; false when no window could be opened, or none that anyone could see.
    bool Show() const;

private:
    RefusalWords _words;
};

/// The refusal said in a language; in English, as standard error says it, where the language has no text for it.
RefusalWords WordRefusal(const FolderRefusal& refusal, const RefusalLanguage& language);

/// Why no window can show, when there is no display to show it on (no DISPLAY, or one that leads to no server): SDL
/// then falls back on drivers that draw where no one can see or close what they draw.
std::optional<std::string> MissingDisplay();

/// Whether the system's box can say the words: where no dialog program runs, SDL draws that box itself, in the X
/// server's core fonts, which set little but ASCII (a reason in Russian, or a folder named in Thai, comes out garbled).
bool CanSystemBoxSay(const RefusalWords& words, bool canRunDialogProgram);

/// Tells the player why the game does not start: in the system's box where the desktop has one, else in a window of
/// the game's own, when `isTypeOpen` (the catalogue could be opened). False when neither shows.
bool ShowRefusal(const RefusalWords& words, bool isTypeOpen);

}  // namespace Host
