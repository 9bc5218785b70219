/*
 * Says why the game cannot start, in the system's message box or in a small window painted in
 * software. WordRefusal chooses the words, and ShowRefusal tries the system's box where it can
 * show them, then RefusalWindow. That window lays out its text with the engine's fonts, paints
 * into a Bitmap whose rows run from the bottom up, and turns them over for SDL's window surface.
 * Positions in the layout therefore count y upwards, while SDL's mouse events count it downwards.
 * Video is started and stopped here, apart from the game's own window.
 */
#include "host/desktop/RefusalWindow.h"

#include <SDL.h>
#include <unicode/uchar.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "host/posix/DiskFileSystem.h"

namespace Host {
using namespace Engine;
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 300;
constexpr int kMargin = 28;
constexpr int kTitleHeight = 48;
constexpr float kTitleSize = 34;
constexpr float kSmallestTitle = 20;
constexpr float kLargestReason = 24;
/// The smallest that still reads easily: a longer reason loses the middle of its path instead.
constexpr float kSmallestReason = 14;
constexpr Vec2i kButtonSize{150, 56};
constexpr float kButtonTextSize = 28;
constexpr float kSmallestButtonText = 16;
constexpr float kButtonCorner = 16;
constexpr std::u32string_view kLeftOut = U"\u2026";

constexpr Color kPaper = Color::Hex(0xFFF4DF);
constexpr Color kInk = Color::Hex(0x5B3A1E);
constexpr Color kButton = Color::Hex(0x43A047);
constexpr Color kButtonHeld = Color::Hex(0x2E7D32);
constexpr Color kButtonLabel = Color::White();

/// Plain text: a folder's name may hold what markup reads as tags.
TextStyle Style(const std::string& font, float size, TextAnchor anchor) {
    TextStyle style;
    style.font = font;
    style.size = size;
    style.anchor = anchor;
    style.richText = false;
    return style;
}

/// On one line, as large as fits, up to `size`.
TextStyle OneLine(const std::string& font, float size, float smallest, TextAnchor anchor) {
    TextStyle style = Style(font, size, anchor);
    style.wrap = false;
    style.bestFit = true;
    style.minSize = smallest;
    style.maxSize = size;
    return style;
}

/// The path with all but `kept` of its characters left out of its middle, more of them kept from its end, which names
/// the folder itself. A mark is never parted from the letter that it sits on.
std::string WithoutMiddle(const std::u32string& path, size_t kept) {
    // Nothing is left out, so no ellipsis is put in.
    if (kept >= path.size()) {
        return Strings::ToUtf8(path);
    }
    // A third goes to the start and the rest to the end: for 9 kept of 30, the first 3 and the
    // last 6, with tail at 24.
    size_t head = kept / 3;
    size_t tail = path.size() - (kept - head);
    const auto isMark = [&](size_t at) {
        const int8_t type = u_charType(static_cast<UChar32>(path[at]));
        return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
    };
    // If the first character left out is a mark, its letter is the last one kept, so the cut moves
    // back until the letter goes too.
    while (head > 0 && head < path.size() && isMark(head)) {
        --head;
    }
    // Marks at the start of the tail belong to a letter that was left out, so they are skipped.
    while (tail < path.size() && isMark(tail)) {
        ++tail;
    }
    return Strings::ToUtf8(path.substr(0, head)) + Strings::ToUtf8(std::u32string(kLeftOut)) +
           Strings::ToUtf8(path.substr(tail));
}

/// The reason wrapped in the box, at the largest size that takes it whole, else at the smallest with as much of the
/// path as fits.
TextLayout FitReason(const RefusalWords& words, Rect box) {
    const auto lay = [&](const std::string& text, float size) {
        TextStyle style = Style(words.font, size, TextAnchor::UpperLeft);
        return TextLayout(text, style, box);
    };
    const auto fits = [&](const TextLayout& text) { return text.Size().y <= box.Height(); };
    // Tries whole sizes from 24 down to 14 and takes the first that fits.
    for (float size = kLargestReason; size >= kSmallestReason; --size) {
        if (TextLayout text = lay(words.reason, size); fits(text)) {
            return text;
        }
    }
    // An empty path would be found at 0, so it is ruled out first. Without the path in the reason
    // there is nothing to shorten.
    const size_t at = words.path.empty() ? std::string::npos : words.reason.find(words.path);
    if (at == std::string::npos) {
        return lay(words.reason, kSmallestReason);
    }
    const std::u32string path = Strings::ToUtf32(words.path);
    const auto shortened = [&](size_t kept) {
        return words.reason.substr(0, at) + WithoutMiddle(path, kept) + words.reason.substr(at + words.path.size());
    };
    // The most characters of the path that still fit.
    size_t fitting = 0;
    // Halves the range between a count that fits and one that does not; the loop above has shown
    // that the whole path does not. With 40 characters it tries 20, then 30 if that fits or 10 if
    // not. If no count fits, 0 remains and only the ellipsis stands for the path.
    for (size_t tooMany = path.size(); tooMany - fitting > 1;) {
        const size_t kept = (fitting + tooMany) / 2;
        (fits(lay(shortened(kept), kSmallestReason)) ? fitting : tooMany) = kept;
    }
    return lay(shortened(fitting), kSmallestReason);
}

void Blend(uint8_t* pixel, Color color, float cover) {
    const float colour[] = {color.r, color.g, color.b};
    for (int channel = 0; channel < 3; ++channel) {
        const float mixed = static_cast<float>(pixel[channel]) * (1 - cover) + colour[channel] * 255 * cover;
        pixel[channel] = static_cast<uint8_t>(std::clamp(std::lround(mixed), 0L, 255L));
    }
    pixel[3] = 255;
}

void Fill(Bitmap& picture, Color color) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Blend(picture.At(x, y), color, 1);
        }
    }
}

/// With its corners rounded and their edges smoothed.
void FillRounded(Bitmap& picture, const PixelRect& area, float corner, Color color) {
    // Only the part of the area inside the picture is visited, so a window smaller than the button
    // writes nothing out of bounds.
    for (int y = std::max(area.y, 0); y < std::min(area.Top(), picture.height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.Right(), picture.width); ++x) {
            const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The nearest point of the area shrunk by the corner's radius on each side. Along a
            // straight edge the distance to it is at most the radius less half a pixel, so only
            // the corners are rounded. The area must be at least two radii wide and high, or the
            // clamp's bounds would cross.
            const Vec2 inner =
                glm::clamp(centre, Vec2(area.x, area.y) + corner, Vec2(area.Right(), area.Top()) - corner);
            // Fades over one pixel at the rim: with a radius of 16, a distance of 15.5 is fully
            // covered, 16 is half covered and 16.5 is bare.
            const float cover = std::clamp(corner - glm::length(centre - inner) + 0.5f, 0.f, 1.f);
            if (cover > 0) {
                Blend(picture.At(x, y), color, cover);
            }
        }
    }
}

// Each glyph's raster gives one byte of coverage for a pixel, which becomes the share of the
// colour in Blend. Origins are rounded to whole pixels, and what falls outside the picture is cut
// off.
void Paint(Bitmap& picture, const TextLayout& text, Color color) {
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        const Font::Raster raster = glyph.font->Rasterize(glyph.id, static_cast<int>(std::lround(glyph.size)));
        const int left = static_cast<int>(std::lround(glyph.origin.x)) + raster.left;
        const int bottom = static_cast<int>(std::lround(glyph.origin.y)) + raster.bottom;
        for (int y = 0; y < raster.coverage.height; ++y) {
            for (int x = 0; x < raster.coverage.width; ++x) {
                const int px = left + x;
                const int py = bottom + y;
                if (px >= 0 && py >= 0 && px < picture.width && py < picture.height) {
                    Blend(picture.At(px, py), color, static_cast<float>(*raster.coverage.At(x, y)) / 255);
                }
            }
        }
    }
}

/// The picture's rows top first, as the window takes them.
std::vector<uint8_t> TopFirst(const Bitmap& picture) {
    const size_t row = static_cast<size_t>(picture.width) * 4;
    std::vector<uint8_t> rows(picture.bytes.size());
    for (int y = 0; y < picture.height; ++y) {
        // In a picture 300 high, the window's row 0 is the picture's row 299.
        std::copy_n(picture.At(0, picture.height - 1 - y), row, rows.begin() + static_cast<ptrdiff_t>(row * y));
    }
    return rows;
}

/// With no display SDL falls back on drivers that draw nowhere, even where they were not asked for: a window there
/// could never be seen or closed.
bool IsDrawnNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

/// The dialog program that the system's box runs by its name, found on the PATH as it would be.
bool CanRunDialogProgram() {
    const char* path = std::getenv("PATH");
    // An unset PATH gives no folders, and so false.
    for (const std::string& folder : Strings::SplitNonEmpty(path ? path : "", ':')) {
        if (access((folder + "/zenity").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

/// The next event, polled for. SDL's own wait is woken by a message that it sends the window over a second connection
/// to the X server: one sent as the key that closes the window arrives can reach a busy server after the window is
/// gone, and Xlib ends the process on that error as the connection closes, before the refusal has been said.
SDL_Event NextEvent() {
    constexpr Uint32 kPollMilliseconds = 10;
    SDL_Event event;
    while (!SDL_PollEvent(&event)) {
        SDL_Delay(kPollMilliseconds);
    }
    return event;
}

bool IsOnButton(const PixelRect& button, int height, int x, int y) {
    // With a window 300 high the button covers rows 28 to 83 from the bottom: a click at y 216 is
    // row 83 and hits, one at 215 is row 84 and misses.
    const int fromBottom = height - 1 - y;
    return x >= button.x && x < button.Right() && fromBottom >= button.y && fromBottom < button.Top();
}

}  // namespace

RefusalWindow::RefusalWindow(RefusalWords words) : _words(std::move(words)) {}

// Works from the bottom up: the button sits in the lower right corner, the title along the top,
// and the reason gets what is left between them. At 640 by 300 the button spans x 462 to 612 and y
// 28 to 84, the title y 224 to 272 and the reason y 98 to 210.
RefusalWindow::Layout RefusalWindow::Lay(int width, int height) const {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const PixelRect button{width - kMargin - kButtonSize.x, kMargin, kButtonSize.x, kButtonSize.y};
    constexpr float kGap = 14;
    constexpr float kLabelMargin = 10;
    const Rect label = button.ToRect();
    return {
        TextLayout(_words.title, OneLine(_words.font, kTitleSize, kSmallestTitle, TextAnchor::MiddleLeft),
                   {{kMargin, h - kMargin - kTitleHeight}, {w - kMargin, h - kMargin}}),
        FitReason(_words, {{kMargin, static_cast<float>(button.Top()) + kGap},
                           {w - kMargin, h - kMargin - kTitleHeight - kGap}}),
        TextLayout(_words.button, OneLine(_words.font, kButtonTextSize, kSmallestButtonText, TextAnchor::MiddleCenter),
                   {label.min + Vec2(kLabelMargin, 0), label.max - Vec2(kLabelMargin, 0)}),
        button,
    };
}

Bitmap RefusalWindow::Draw(int width, int height, bool isPressed) const {
    const Layout layout = Lay(width, height);
    Bitmap picture(width, height);
    Fill(picture, kPaper);
    Paint(picture, layout.title, kInk);
    Paint(picture, layout.reason, kInk);
    // The button is filled before its label is painted, or it would cover it.
    FillRounded(picture, layout.buttonArea, kButtonCorner, isPressed ? kButtonHeld : kButton);
    Paint(picture, layout.button, kButtonLabel);
    return picture;
}

// Runs its own event loop until the window is closed, so the caller waits here. Each return after
// video has started stops it again, which keeps SDL's count of users even.
bool RefusalWindow::Show() const {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    if (IsDrawnNowhere()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Window* window =
        SDL_CreateWindow(_words.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_RaiseWindow(window);
    bool isPressed = false;
    bool isDue = true;
    SDL_Keycode pressedKey = SDLK_UNKNOWN;
    PixelRect button{};
    for (bool isOpen = true; isOpen;) {
        if (isDue) {
            // Asked for at each repaint, because a change of size makes the earlier surface
            // invalid.
            SDL_Surface* screen = SDL_GetWindowSurface(window);
            if (!screen) {
                break;
            }
            const Bitmap picture = Draw(screen->w, screen->h, isPressed);
            // Kept for the mouse events that follow, so that clicks are tested against the button
            // as last drawn.
            button = Lay(screen->w, screen->h).buttonArea;
            // The surface made below uses these bytes without copying them, so they must live
            // until it is freed.
            std::vector<uint8_t> rows = TopFirst(picture);
            // This format is red, green, blue, alpha in memory on a little-endian machine, as
            // Blend writes them. The blit converts it to the window's own.
            SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), picture.width, picture.height, 32,
                                                                    picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
            if (drawn) {
                SDL_BlitSurface(drawn, nullptr, screen, nullptr);
                SDL_FreeSurface(drawn);
            }
            SDL_UpdateWindowSurface(window);
            isDue = false;
        }
        const SDL_Event event = NextEvent();
        int height = 0;
        SDL_GetWindowSize(window, nullptr, &height);
        switch (event.type) {
            case SDL_QUIT: isOpen = false; break;
            case SDL_WINDOWEVENT:
                isOpen = event.window.event != SDL_WINDOWEVENT_CLOSE;
                // Overwriting the flag loses no repaint, since one that was due has been done at
                // the top of the loop.
                isDue =
                    event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                break;
            // As the key comes up, as the system's box does, so that its release goes to no window behind it.
            case SDL_KEYDOWN: pressedKey = event.key.keysym.sym; break;
            case SDL_KEYUP: {
                // Only a key that was pressed in this window can close it: a release whose press
                // came earlier finds SDLK_UNKNOWN. Another key pressed in between also cancels:
                // Return down, A down, Return up leaves the window open.
                const SDL_Keycode key = std::exchange(pressedKey, SDLK_UNKNOWN);
                const bool closes = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
                isOpen = !closes || event.key.keysym.sym != key;
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT &&
                    IsOnButton(button, height, event.button.x, event.button.y)) {
                    isPressed = isDue = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only if the press began on the button. Let go elsewhere, the
                // button is just redrawn as not held.
                if (event.button.button == SDL_BUTTON_LEFT && std::exchange(isPressed, false)) {
                    isOpen = !IsOnButton(button, height, event.button.x, event.button.y);
                    isDue = true;
                }
                break;
            default: break;
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

// Starts from English words made of the exception's own message, and replaces them only when the
// game's language has the title, the reason and the button's text, so that two languages are never
// mixed.
RefusalWords WordRefusal(const FolderRefusal& refusal, const RefusalLanguage& language) {
    std::string english = std::string(refusal.what()) + ".";
    // The full stop added above means that there is a first character even for an empty message.
    // The cast is needed because toupper takes no negative values but EOF.
    english[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(english[0])));
    RefusalWords words{"Parlow cannot start", english, "OK", refusal.Folder, {}};
    const auto text = [&](std::string_view key) {
        std::string found = language.text ? language.text(key) : std::string();
        // A lookup that gives back the key itself has no translation, so it counts as empty.
        return found == key ? std::string() : found;
    };
    using enum FolderRefusal::Why;
    const std::string_view key = refusal.Reason == Held         ? "Refusal.Held"
                                 : refusal.Reason == NotAFolder ? "Refusal.NotAFolder"
                                 : refusal.Reason == NoRight    ? "Refusal.NoRight"
                                 : refusal.Reason == Unusable   ? "Refusal.Unusable"
                                                                : "Refusal.Unlockable";
    const std::string title = text("Refusal.Title");
    const std::string reason = text(key);
    const std::string button = text("Refusal.Ok");
    // One missing text is enough to fall back on English for all three.
    if (title.empty() || reason.empty() || button.empty()) {
        return words;
    }
    // The system's own words for an error that has no text of the game's.
    return {title, Strings::Format(reason, refusal.Folder, std::string_view(std::strerror(refusal.Error))), button,
            refusal.Folder, language.font};
}

// Starts video only to see which driver SDL picks, and stops it again before answering. No value
// means that a display is there.
std::optional<std::string> MissingDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("cannot open a display: ") + SDL_GetError();
    }
    const bool isMissing = IsDrawnNowhere();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (isMissing) {
        return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one";
    }
    return std::nullopt;
}

// A dialog program may be given any text; without one, only ASCII passes. In UTF-8 every byte of
// another letter is 0x80 or more, so a single accented one is enough to refuse. The button's text
// is not checked, as the simple message box is not given it.
bool CanSystemBoxSay(const RefusalWords& words, bool canRunDialogProgram) {
    const auto isAscii = [](const std::string& text) {
        return std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
    };
    return canRunDialogProgram || (isAscii(words.title) && isAscii(words.reason));
}

bool ShowRefusal(const RefusalWords& words, bool isTypeOpen) {
    if (!CanSystemBoxSay(words, CanRunDialogProgram())) {
        Log::Info("no dialog program runs, and the box that SDL draws itself cannot say it, so the game draws its own");
    } else if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, words.title.c_str(), words.reason.c_str(), nullptr) ==
               0) {
        return true;
    } else {
        Log::Info("the system's message box cannot show ({}), so the game draws its own", SDL_GetError());
    }
    try {
        // Without isTypeOpen the window is not tried and the answer is false.
        return isTypeOpen && RefusalWindow(words).Show();
    } catch (const std::exception& failure) {
        Log::Error("the window that says why the game does not start cannot show: {}", failure.what());
        return false;
    }
}

}  // namespace Host
