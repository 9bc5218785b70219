/*
 * Reads a dotted version text into three codes, compares versions, and moves the codes through a
 * coder for storage.
 */
#include "framework/util/ZDVersion.h"

#include "framework/coding/Coding.h"

namespace Zendal3D {

void ZDVersion::SetVersion(std::string_view text) {
    if (text.empty()) {
        *this = {};
    }
    const std::vector<int> parts = Strings::SplitInts(text, '.');
    int* const codes[] = {&VersionCode1, &VersionCode2, &VersionCode3};
    for (size_t i = 0; i < parts.size() && i < std::size(codes); ++i) {
        *codes[i] = parts[i];
    }
}

bool ZDVersion::HigherThanTwo(const ZDVersion& other) const {
    // Compares in order, first code first: 1.5.0 is higher than 1.4.9, but 1.4.9 is not higher
    // than 1.4.2.
    return std::tie(VersionCode1, VersionCode2) > std::tie(other.VersionCode1, other.VersionCode2);
}

void ZDVersion::EncodeWithCoder(ZDEncoder& coder) const {
    // These keys must stay the same as those in InitWithCoder, or stored versions no longer read
    // back.
    coder.EncodeUnless("1", VersionCode1, 0);
    coder.EncodeUnless("2", VersionCode2, 0);
    coder.EncodeUnless("3", VersionCode3, 0);
}

void ZDVersion::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", VersionCode1);
    decoder.Decode("2", VersionCode2);
    decoder.Decode("3", VersionCode3);
}

}  // namespace Zendal3D
