#include "framework/coding/ZDDecoder.h"

namespace Zendal3D {

std::optional<ZDDecoder> ZDDecoder::GetDecoderForKey(std::string_view key) const {
    const JsonData* member = _node->Find(key);
    return member ? std::optional(ZDDecoder(*member)) : std::nullopt;
}

OrderedMap<int, ZDDecoder> ZDDecoder::GetDecoderIntDictionary(std::string_view key) const {
    OrderedMap<int, ZDDecoder> decoders;
    for (const auto& [name, member] : (*_node)[key].AsObject()) {
        if (const auto number = ReadKey<int>(name)) {
            decoders.erase(*number);
            decoders.emplace(*number, ZDDecoder(member));
        }
    }
    return decoders;
}

std::vector<ZDDecoder> ZDDecoder::GetDecoderArray(std::string_view key) const {
    const JsonData::Items& elements = (*_node)[key].AsArray();
    return std::vector<ZDDecoder>(elements.begin(), elements.end());
}

}  // namespace Zendal3D
