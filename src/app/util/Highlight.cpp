/*
 * Strips emoji, then splits at the marks so that pieces with an odd index are the ones to colour:
 * "a#b#c" colours only "b".
 */
#include "app/util/Highlight.h"

#include "app/util/CommonUtil.h"

namespace Game {

std::string Highlighted(std::string_view text, std::string_view color) {
    std::string plain = CommonUtil::FilterEmoji(text);
    const std::vector<std::string> pieces = Strings::Split(plain, '#');
    // Two pieces mean a single mark.
    if (pieces.size() <= 2) {
        return plain;
    }
    std::string marked;
    for (size_t i = 0; i < pieces.size(); ++i) {
        marked += i % 2 == 0 ? pieces[i] : fmt::format("<color={}>{}</color>", color, pieces[i]);
    }
    return marked;
}

}  // namespace Game
