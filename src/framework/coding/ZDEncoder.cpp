/*
 * Builds JSON text from values and records. A value is turned into text as soon as it is set and
 * kept as a pair with its key, and Text joins the pairs at the end. A record inside another is
 * written by an encoder of its own, whose finished text becomes one member of the outer one.
 */
#include "framework/coding/ZDEncoder.h"

#include <algorithm>
#include <cmath>

#include "framework/Prelude.h"

namespace Zendal3D {

std::string ZDEncoder::Text() const {
    std::string text = "{";
    for (const auto& [key, json] : _members) {
        // The opening brace alone has size 1, so the first member gets no comma. The value is
        // already JSON and must not be quoted again.
        text.append(text.size() > 1 ? "," : "").append(Quote(key)).append(":").append(json);
    }
    return text + '}';
}

// JSON has no infinity and no not-a-number, and writing one would make the whole file unreadable.
std::string ZDEncoder::Real(float value) {
    return Strings::General(std::isfinite(value) ? value : 0.0f);
}

std::string ZDEncoder::Real(double value) {
    const std::string text = Strings::General(std::isfinite(value) ? value : 0.0);
    // "3" becomes "3.0", while text with a point or an exponent stays as it is.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

std::string ZDEncoder::Quote(std::string_view text) {
    // The two strings run in parallel: a newline is at index 4 in both, where the second holds its
    // letter n.
    constexpr std::u16string_view kEscaped = u"\"\\\b\t\n\f\r";
    constexpr std::string_view kEscapes = "\"\\btnfr";
    std::string quoted = "\"";
    for (const char16_t unit : Strings::ToUtf16(text)) {
        if (const size_t escape = kEscaped.find(unit); escape != std::u16string_view::npos) {
            quoted += {'\\', kEscapes[escape]};
        } else if (unit >= u' ' && unit <= u'~') {
            quoted += static_cast<char>(unit);
        } else {
            // A character above U+FFFF arrives as two units and so gets two escapes, the surrogate
            // pair that JSON expects.
            quoted += Strings::Format("\\u{0:X4}", unit);
        }
    }
    return quoted + '"';
}

std::string ZDEncoder::GetEncodeDictionary(const IZDCoding& record) {
    ZDEncoder coder;
    record.EncodeWithCoder(coder);
    return coder.Text();
}

void ZDEncoder::AppendElement(std::string& array, const std::string& element, bool isFixedSize) {
    // A skipped element leaves no gap: three elements with a null in the middle give an array of
    // two.
    if (element.empty()) {
        if (isFixedSize) {
            Log::Warning("ZDCoder unsupport object found in array!");
        } else {
            Log::Warning("ZDCoder unsupport object found in list!");
        }
    } else {
        array.append(array.empty() ? "" : ",").append(element);
    }
}

void ZDEncoder::Set(std::string_view key, std::string json) {
    if (json.empty()) {
        return;
    }
    // A key set again keeps its first place and takes the new text.
    const auto member = std::ranges::find(_members, key, &std::pair<std::string, std::string>::first);
    if (member == _members.end()) {
        _members.emplace_back(key, std::move(json));
    } else {
        member->second = std::move(json);
    }
}

void ZDEncoder::SetEntry(std::string_view key, std::string json) {
    if (key.empty()) {
        Log::Warning("ZDEncoder unsupport key found in dictionary!");
    } else if (json.empty()) {
        Log::Warning("ZDEncoder unsupport object found in dictionary!");
    } else {
        _members.emplace_back(key, std::move(json));
    }
}

}  // namespace Zendal3D
