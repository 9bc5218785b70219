#include "engine/text/LineBreaker.h"

#include <unicode/brkiter.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr char16_t kFirstThaiConsonant = u'\u0E01';
constexpr char16_t kLastThaiConsonant = u'\u0E2E';
constexpr char16_t kLastThaiMark = u'\u0E4E';
constexpr char16_t kFirstThaiVowelSign = u'\u0E30';
constexpr char16_t kLastThaiVowelSign = u'\u0E39';
constexpr char16_t kThaiMaitaikhu = u'\u0E47';
constexpr char16_t kThaiMaiHanAkat = u'\u0E31';
constexpr char16_t kThaiSaraI = u'\u0E34';
constexpr char16_t kThaiSaraIi = u'\u0E35';
constexpr char16_t kThaiSaraUee = u'\u0E37';
constexpr char16_t kThaiSaraU = u'\u0E38';
constexpr char16_t kThaiLeadingE = u'\u0E40';
constexpr char16_t kThaiYoYak = u'\u0E22';
constexpr char16_t kThaiWoWaen = u'\u0E27';
constexpr char16_t kThaiO = u'\u0E2D';
/// The mark that silences the letter under it.
constexpr char16_t kThaiThanthakhat = u'\u0E4C';
/// A space that lets no line break at it, as texts without breaking spaces put between words.
constexpr char16_t kNoBreakSpace = u'\u00A0';

/// The digits of a group of an amount: 10 000.
constexpr size_t kDigitGroup = 3;

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool IsThai(char16_t unit) {
    return unit >= kFirstThaiConsonant && unit <= kLastThaiMark;
}

bool IsThaiConsonant(char16_t unit) {
    return unit >= kFirstThaiConsonant && unit <= kLastThaiConsonant;
}

/// A vowel written after, above or below its consonant.
bool IsThaiVowelSign(char16_t unit) {
    return (unit >= kFirstThaiVowelSign && unit <= kLastThaiVowelSign) || unit == kThaiMaitaikhu;
}

char16_t At(std::u16string_view text, size_t at) {
    return at < text.size() ? text[at] : u'\0';
}

/// Whether the letter at `at` is silenced, alone or with a short vowel under or over it: the "n" of "coin".
bool IsSilenced(std::u16string_view text, size_t at) {
    const size_t mark = At(text, at + 1) == kThaiSaraI || At(text, at + 1) == kThaiSaraU ? at + 2 : at + 1;
    return At(text, mark) == kThaiThanthakhat;
}

/// Whether the letter at `at` ends the vowel "oe" that a leading e and a consonant began: the "der" of "order".
bool EndsVowelOe(std::u16string_view text, size_t at) {
    return text[at] == kThaiO && at >= 2 && text[at - 2] == kThaiLeadingE && IsThaiConsonant(text[at - 1]);
}

/// Whether the syllable that ends the piece [begin, end) has its final consonant: a silenced letter, or a consonant
/// after a vowel sign that is not part of the vowel (the "y" of "ia", the "o" of "uea" and the "w" of "ua" are).
bool HasFinal(std::u16string_view text, size_t begin, size_t end) {
    const char16_t last = text[end - 1];
    if (last == kThaiThanthakhat) {
        return true;
    }
    if (!IsThaiConsonant(last) || end - begin < 2) {
        return false;
    }
    const char16_t before = text[end - 2];
    const bool isVowelPart = (last == kThaiYoYak && before == kThaiSaraIi) ||
                             (last == kThaiO && before == kThaiSaraUee) ||
                             (last == kThaiWoWaen && before == kThaiMaiHanAkat);
    return !isVowelPart && std::any_of(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                       text.begin() + static_cast<std::ptrdiff_t>(end - 1), IsThaiVowelSign);
}

}  // namespace

struct LineBreaker::Rules {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator{
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)};
};

LineBreaker::LineBreaker() : _rules(std::make_unique<Rules>()) {}

LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::FindStarts(std::u16string_view text) const {
    if (U_FAILURE(_rules->status)) {
        throw std::runtime_error("the rules for breaking lines are not installed");
    }
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the alias is given the length.
    const icu::UnicodeString view(false, text.data(), static_cast<int32_t>(text.size()));
    std::vector<size_t> breaks;
    _rules->iterator->setText(view);
    for (int32_t at = _rules->iterator->next(); at != icu::BreakIterator::DONE; at = _rules->iterator->next()) {
        breaks.push_back(static_cast<size_t>(at));
    }
    std::vector<bool> starts(text.size() + 1);
    for (const size_t at : breaks) {
        starts[at] = true;
    }
    // The dictionary's guesses at a word that it lacks are mended where a piece could not begin a syllable. A
    // consonant left alone is the final of the syllable before it or, at the start or after a closed syllable, the
    // first of a cluster with the next.
    for (size_t index = 0; index <= breaks.size(); ++index) {
        const size_t at = index > 0 ? breaks[index - 1] : 0;
        const size_t next = index < breaks.size() ? breaks[index] : text.size();
        if (at >= text.size() || !IsThaiConsonant(text[at])) {
            continue;
        }
        const bool isAfterThai = at > 0 && IsThai(text[at - 1]);
        const bool isAlone =
            next == at + 1 || (next > at + 1 && (text[at + 1] == u' ' || text[at + 1] == kNoBreakSpace));
        const bool continuesSyllable =
            isAfterThai && (IsSilenced(text, at) || EndsVowelOe(text, at) ||
                            (isAlone && !HasFinal(text, index > 1 ? breaks[index - 2] : 0, at)));
        if (continuesSyllable) {
            starts[at] = false;
        } else if (isAlone && next == at + 1 && next < text.size() && IsThai(text[next])) {
            starts[next] = false;
        }
    }
    // An amount grouped by threes, "10 000", stays on one line: no line starts at a group after the space.
    for (size_t at = 2; at + kDigitGroup <= text.size(); ++at) {
        const bool isGroup = text[at - 1] == u' ' && IsDigit(text[at - 2]) && IsDigit(text[at]) &&
                             IsDigit(text[at + 1]) && IsDigit(text[at + 2]) &&
                             (at + kDigitGroup == text.size() || !IsDigit(text[at + kDigitGroup]));
        if (isGroup) {
            starts[at] = false;
        }
    }
    return starts;
}

}  // namespace Engine
