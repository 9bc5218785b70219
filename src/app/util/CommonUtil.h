#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Formats and reads the small texts that views and tables share.
class CommonUtil {
public:
    /// 01:01:01; `simplify` leaves the hours out when there are none.
    static std::string TimeFormatting(int seconds, bool simplify);
    /// 1 234 567.
    static std::string NumberFormatting(int number) { return Strings::Grouped(number, " "); }
    /// Removes pictographs, and whatever else is beyond the basic plane, private or unassigned.
    static std::string FilterEmoji(std::string_view text);

    /// "{x,y,width,height}", or else an empty rectangle.
    static Rect RectFromString(std::string_view text);
    /// "x,y" with or without braces, or else zero.
    static Vec2 Vector2FromString(std::string_view text);

    /// Draws the whole screen into a WebP file, lossy at the encoder's usual quality or else lossless, over whatever
    /// the file held. False, with an error in the log, for an empty path, where nothing draws (a host without a
    /// graphics device) or when the file cannot be written.
    static bool CaptureScreenshot(const std::string& filePath, bool lossy);
};

/// Short texts for durations and sizes.
class StringUtil {
public:
    /// 1h30m, 2h, 59m.
    static std::string NumToString(int seconds);
    static std::string BytesToString(double length);
    /// Writes each UTF-16 unit as an escape, and reads such escapes back as far as they are well formed.
    static std::string StringToUnicode(std::string_view text);
    static std::string UnicodeToString(std::string_view escapes);
};

}  // namespace Game
