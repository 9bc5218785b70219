/*
 * Converts loose values to plain types and carries out the container operations that need more
 * than a line. Numbers and texts pass through Convertible to the JSON helpers, so both kinds
 * follow the same conversion rules. The container operations change the list or map behind the
 * shared pointer, and the change shows in each container that shares it.
 */
#include "framework/util/LooseContainers.h"

#include "framework/coding/Json.h"
#include "framework/util/ZDRandom.h"

namespace Zendal3D {
namespace {

bool IsNothing(const ZDValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// A number or a text as JSON, whose forgiving conversions then apply. Anything else gives null.
JsonData Convertible(const ZDValue& value) {
    const auto convert = []<class T>(const T& held) {
        if constexpr (std::same_as<T, int64_t> || std::same_as<T, double> || std::same_as<T, std::string>) {
            return JsonData(held);
        } else {
            return JsonData();
        }
    };
    return std::visit(convert, value);
}

}  // namespace

std::optional<int> Loose::Int(const ZDValue& value) {
    return Json::TryGetInt(Convertible(value));
}

std::optional<int64_t> Loose::Int64(const ZDValue& value) {
    return Json::TryGetInt64(Convertible(value));
}

std::optional<double> Loose::Double(const ZDValue& value) {
    return Json::TryGetDouble(Convertible(value));
}

std::optional<bool> Loose::Bool(const ZDValue& value) {
    // A flag is looked for first, because Convertible would turn it into null.
    const bool* flag = std::get_if<bool>(&value);
    if (flag) {
        return *flag;
    }
    // A number counts as a whole number of any size, not only one that fits 32 bits.
    const JsonData json = Convertible(value);
    if (json.IsNumber()) {
        const auto number = Json::TryGetInt64(json);
        return number ? std::optional(*number != 0) : std::nullopt;
    }
    return Json::TryGetBoolean(json);
}

std::optional<std::string> Loose::Text(const ZDValue& value) {
    const JsonData json = Convertible(value);
    if (json.IsNumber()) {
        // Whole numbers are written from their 64-bit form, as a double holds them exactly only up
        // to 2^53.
        return json.IsInt() ? std::to_string(json.AsLong()) : Strings::General(json.AsDouble());
    }
    return Json::TryGetString(json);
}

void ZDDictionary::Set(ZDValue value, const std::string& key) {
    if (!IsNothing(value)) {
        (*_dictionary)[key] = std::move(value);
    }
}

void ZDDictionary::Set(const Map& entries) {
    for (const auto& [key, value] : entries) {
        (*_dictionary)[key] = value;
    }
}

int ZDArray::GetIndex(const ZDValue& value) const {
    // Searches from the back. In a list of 3 with the match at index 1, rend() - last is 2, and
    // less 1 gives 1; without a match it is 0, which gives -1. Kinds must agree too: the whole
    // number 1 does not equal the real number 1.0, and nested containers are equal only if they
    // are the same object.
    const auto last = std::find(_list->rbegin(), _list->rend(), value);
    return IsNothing(value) ? -1 : static_cast<int>(_list->rend() - last) - 1;
}

ZDValue ZDArray::GetRandomItem() const {
    // The upper bound can itself be drawn, hence the last index and not the count.
    return Empty() ? ZDValue() : At(ZDRandom::RandomInt(Count() - 1));
}

void ZDArray::Add(ZDValue value) {
    if (!IsNothing(value)) {
        _list->push_back(std::move(value));
    }
}

void ZDArray::Remove(const ZDValue& value) {
    // Also keeps out an empty value, which find alone could match in a list that holds one.
    if (Contains(value)) {
        _list->erase(std::ranges::find(*_list, value));
    }
}

void ZDArray::RemoveAtIndex(int index) {
    if (index >= 0 && index < Count()) {
        _list->erase(_list->begin() + index);
    }
}

}  // namespace Zendal3D
