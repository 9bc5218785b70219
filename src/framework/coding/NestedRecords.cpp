/*
 * Builds one record for each registered kind, then saves, loads and finds them in that fixed set.
 * Decoding fills the existing records in place, so references from Get stay valid across it.
 */
#include "framework/coding/NestedRecords.h"

#include "framework/coding/Coding.h"

namespace Zendal3D {

NestedRecords::NestedRecords(const Registry& registry) {
    for (const Kind& kind : registry._kinds) {
        _records.emplace_back(kind, kind.Create());
    }
}

void NestedRecords::Encode(ZDEncoder& coder) const {
    for (const auto& [kind, record] : _records) {
        coder.Encode(kind.Key, *record);
    }
}

void NestedRecords::Decode(const ZDDecoder& decoder) {
    for (const auto& [kind, record] : _records) {
        decoder.Decode(kind.Key, *record);
    }
}

IZDCoding& NestedRecords::Find(std::type_index type) const {
    for (const auto& [kind, record] : _records) {
        // The match is on the exact type: asking for a base class of a registered record finds
        // nothing and throws.
        if (kind.Type == type) {
            return *record;
        }
    }
    throw std::logic_error(std::string("No nested record is registered for ") + type.name());
}

}  // namespace Zendal3D
