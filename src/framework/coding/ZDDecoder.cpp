/*
 * Finds the members a record read asks for and tracks what happens on the way. The gatherers and
 * the key path are thread-local, so reads deep in nested records can report without being passed a
 * gatherer. Gatherers form a stack: a new one takes over and its destructor restores the one
 * before, so they must end in reverse order.
 */
#include "framework/coding/ZDDecoder.h"

namespace Zendal3D {

namespace {

/// The gatherer of this thread, and the keys above the value being read while there is one.
thread_local ZDMisfits* tMisfits = nullptr;
thread_local std::vector<std::string> tPath;
// The innermost key gatherer of this thread, or null while none lives.
thread_local ZDKeysAsked* tAsked = nullptr;

}  // namespace

ZDMisfits::ZDMisfits() : _outer(std::exchange(tMisfits, this)) {}

ZDMisfits::~ZDMisfits() {
    tMisfits = _outer;
}

void ZDMisfits::Note(std::string_view key, const JsonData& value) {
    if (!tMisfits) {
        return;
    }
    std::string path;
    // Steps "26" and "1" with an empty key give "26/1"; an empty key means that the path already
    // ends at the value.
    for (const std::string& step : tPath) {
        path += (path.empty() ? "" : "/") + step;
    }
    if (!key.empty()) {
        path += (path.empty() ? "" : "/") + std::string(key);
    }
    // A long value says enough in its first characters.
    constexpr size_t kShown = 40;
    const std::string text = value.ToJson();
    tMisfits->_found.push_back(
        Strings::Format("\"{0}\": {1}", path, text.size() > kShown ? text.substr(0, kShown) + "…" : text));
}

// Whether a key was pushed is remembered, so the destructor pops exactly what this step added even
// if the gatherer has changed meanwhile.
ZDMisfits::Step::Step(std::string_view key) : _isTaken(tMisfits != nullptr) {
    if (_isTaken) {
        tPath.emplace_back(key);
    }
}

ZDMisfits::Step::Step(size_t index) : _isTaken(tMisfits != nullptr) {
    if (_isTaken) {
        tPath.push_back(std::to_string(index));
    }
}

ZDMisfits::Step::~Step() {
    if (_isTaken) {
        tPath.pop_back();
    }
}

ZDKeysAsked::ZDKeysAsked(const JsonData& document) : _document(&document), _outer(std::exchange(tAsked, this)) {}

ZDKeysAsked::~ZDKeysAsked() {
    tAsked = _outer;
}

void ZDKeysAsked::Ask(const JsonData& node, std::string_view key) {
    // Documents are compared by address, so keys asked of nested nodes or of an equal copy are not
    // recorded. A key asked twice is kept once.
    if (tAsked && tAsked->_document == &node && !tAsked->Contains(std::string(key))) {
        tAsked->_keys.emplace_back(key);
    }
}

std::optional<ZDDecoder> ZDDecoder::GetDecoderForKey(std::string_view key) const {
    // Asked before the lookup, so that a missing key is recorded too.
    ZDKeysAsked::Ask(*_node, key);
    const JsonData* member = _node->Find(key);
    return member ? std::optional(ZDDecoder(*member)) : std::nullopt;
}

OrderedMap<int, ZDDecoder> ZDDecoder::GetDecoderIntDictionary(std::string_view key) const {
    ZDKeysAsked::Ask(*_node, key);
    OrderedMap<int, ZDDecoder> decoders;
    const JsonData* map = _node->Find(key);
    if (!map) {
        return decoders;
    }
    if (!map->IsObject()) {
        ZDMisfits::Note(key, *map);
        return decoders;
    }
    const ZDMisfits::Step step(key);
    for (const auto& [name, member] : map->AsObject()) {
        if (!member.IsObject()) {
            ZDMisfits::Note(name, member);
        } else if (const auto number = ReadKey<int>(name)) {
            // Erasing first lets a later name that parses to the same number replace the earlier
            // entry.
            decoders.erase(*number);
            decoders.emplace(*number, ZDDecoder(member));
        }
    }
    return decoders;
}

std::vector<ZDDecoder> ZDDecoder::GetDecoderArray(std::string_view key) const {
    ZDKeysAsked::Ask(*_node, key);
    const JsonData* list = _node->Find(key);
    if (!list) {
        return {};
    }
    if (!list->IsArray()) {
        ZDMisfits::Note(key, *list);
        return {};
    }
    const ZDMisfits::Step step(key);
    const JsonData::Items& elements = list->AsArray();
    for (size_t index = 0; index < elements.size(); ++index) {
        if (!elements[index].IsObject()) {
            ZDMisfits::Note(std::to_string(index), elements[index]);
        }
    }
    // Elements that are no objects are noted but still get a decoder, so positions match the saved
    // list. Each decoder points into the document and copies nothing.
    return std::vector<ZDDecoder>(elements.begin(), elements.end());
}

}  // namespace Zendal3D
