#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/catalogue/Catalogue.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/JsonData.h"
#include "engine/scene/Component.h"

namespace Engine {

class Fields;

/// Where a template's value is being read: the component's object, and the root of the tree being made.
struct FieldContext {
    GameObject& node;
    GameObject& root;

    /// The object at a path counted from `node`, or from `root` when it starts with a slash. Throws if there is none.
    GameObject& Resolve(const JsonData& path) const;
};

/// Finds the counterparts of a tree's objects and components in its copy.
class CloneMap {
public:
    void Add(const SceneObject& original, SceneObject& copy) { _copies.emplace_back(original.GetLifeline(), copy); }
    /// Empty for what lies outside the tree.
    Ref<SceneObject> CopyOf(const Lifeline& original) const;

private:
    std::vector<std::pair<Lifeline, Ref<SceneObject>>> _copies;
};

/// A plain struct that can be a field, since it exposes fields of its own.
template <class T>
concept Exposing = requires(T& value, Fields& fields) { value.Expose(fields); };

// A type becomes a field type by having a `ReadField` beside it, which throws on a value that it cannot take.

void ReadField(const JsonData& json, bool& value, const FieldContext& context);
void ReadField(const JsonData& json, int& value, const FieldContext& context);
void ReadField(const JsonData& json, int64_t& value, const FieldContext& context);
void ReadField(const JsonData& json, float& value, const FieldContext& context);
void ReadField(const JsonData& json, std::string& value, const FieldContext& context);
void ReadField(const JsonData& json, JsonData& value, const FieldContext& context);
/// One number stands for all of a vector's components.
void ReadField(const JsonData& json, Vec2& value, const FieldContext& context);
void ReadField(const JsonData& json, Vec2i& value, const FieldContext& context);
void ReadField(const JsonData& json, Vec3& value, const FieldContext& context);
void ReadField(const JsonData& json, Vec4& value, const FieldContext& context);
void ReadField(const JsonData& json, Color& value, const FieldContext& context);

namespace Detail {
[[noreturn]] void ThrowExpected(std::string_view what, const JsonData& found);
void RequireArray(const JsonData& json);
void RequireObject(const JsonData& json);
/// Reads "path:Method" or "path:Method:argument"; an empty path is the component's own object.
Action<> ReadHandler(const JsonData& json, const FieldContext& context);
}  // namespace Detail

template <class E>
    requires std::is_enum_v<E>
void ReadField(const JsonData& json, E& value, const FieldContext&) {
    std::optional<E> read = json.IsInt() ? std::optional(static_cast<E>(json.AsInt())) : std::nullopt;
    if constexpr (NamedEnum<E>) {
        read = read ? read : ParseEnum<E>(json.AsString());
    }
    if (!read) {
        Detail::ThrowExpected("an enumerator", json);
    }
    value = *read;
}

template <class T>
void ReadField(const JsonData& json, Ref<T>& value, const FieldContext& context) {
    value = json.IsNull() ? nullptr : context.Resolve(json).Child<T>(".");
}

/// An asset is named by its key.
template <class T>
    requires requires(std::string_view key) { T::Load(key); }
void ReadField(const JsonData& json, std::shared_ptr<T>& value, const FieldContext&) {
    value = json.AsString().empty() ? nullptr : T::Load(json.AsString());
}

template <class... Args>
void ReadField(const JsonData& json, Event<Args...>& value, const FieldContext& context) {
    for (const JsonData& handler : json.IsArray() ? json.AsArray() : JsonData::Items(1, json)) {
        value.Add(SelfContained(Detail::ReadHandler(handler, context)));
    }
}

template <Exposing T>
void ReadField(const JsonData& json, T& value, const FieldContext& context);

template <class T>
void ReadField(const JsonData& json, std::optional<T>& value, const FieldContext& context) {
    ReadField(json, value.emplace(), context);
}

template <class T>
void ReadField(const JsonData& json, std::vector<T>& value, const FieldContext& context) {
    Detail::RequireArray(json);
    value.clear();
    for (const JsonData& item : json.AsArray()) {
        T read{};
        ReadField(item, read, context);
        value.push_back(std::move(read));
    }
}

template <class K, class V, class Less>
void ReadField(const JsonData& json, std::map<K, V, Less>& value, const FieldContext& context) {
    Detail::RequireObject(json);
    value.clear();
    for (const auto& [text, item] : json.AsObject()) {
        K key{};
        ReadField(std::is_same_v<K, std::string> ? text : JsonData::Parse(text).value_or(text), key, context);
        ReadField(item, value[key], context);
    }
}

// Cloning copies a field, and points references inside the tree at their counterparts.

template <class T>
void CopyField(const T& from, T& to, const CloneMap& map);

template <class T>
void CopyField(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
    const Ref<SceneObject> copy = map.CopyOf(from.GetLifeline());
    to = copy ? copy.As<T>() : from;
}

/// Listeners belong to the original.
template <class... Args>
void CopyField(const Event<Args...>&, Event<Args...>&, const CloneMap&) {}

template <class T>
    requires(!std::is_arithmetic_v<T>)
void CopyField(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
    to = from;
    for (size_t i = 0; i < from.size(); ++i) {
        CopyField(from[i], to[i], map);
    }
}

template <class K, class V, class Less>
void CopyField(const std::map<K, V, Less>& from, std::map<K, V, Less>& to, const CloneMap& map) {
    to.clear();
    for (const auto& [key, value] : from) {
        CopyField(value, to[key], map);
    }
}

/// One exposed field of one component.
struct Field {
    std::string_view name;
    void* address;
    const std::type_info* type;
    void (*read)(const JsonData& json, void* address, const FieldContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& map);

    /// Null unless the field is exactly a `T`.
    template <class T>
    T* As() const {
        return *type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

/// The fields and methods that a component exposes, gathered by calling its `Expose`. Names must be literals.
class Fields {
public:
    template <Exposing T>
    explicit Fields(T& owner) {
        owner.Expose(*this);
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        _fields.push_back({name, &value, &typeid(T), &ReadAs<T>, &CopyAs<T>});
    }

    /// The method takes a string or nothing.
    void Method(std::string_view name, Action<const std::string&> method);

    const Field* Find(std::string_view name) const;
    Action<const std::string&> FindMethod(std::string_view name) const;

    /// Sets one field. An unknown name or a value that does not fit throws.
    void Read(std::string_view name, const JsonData& json, const FieldContext& context) const;
    /// Takes every value from another instance of the same class.
    void CopyFrom(const Fields& original, const CloneMap& map) const;

private:
    template <class T>
    static void ReadAs(const JsonData& json, void* address, const FieldContext& context) {
        ReadField(json, *static_cast<T*>(address), context);
    }

    template <class T>
    static void CopyAs(const void* from, void* to, const CloneMap& map) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), map);
    }

    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, Action<const std::string&>>> _methods;
};

template <Exposing T>
void ReadField(const JsonData& json, T& value, const FieldContext& context) {
    Detail::RequireObject(json);
    const Fields fields(value);
    for (const auto& [name, item] : json.AsObject()) {
        fields.Read(name, item, context);
    }
}

template <class T>
void CopyField(const T& from, T& to, const CloneMap& map) {
    to = from;
    if constexpr (Exposing<T>) {
        Fields(to).CopyFrom(Fields(const_cast<T&>(from)), map);
    }
}

}  // namespace Engine
