/*
 * Turns JSON into the fields of components and structs, and copies those fields between instances.
 * `Fields::Read` finds a field by name and calls its typed reader, which leads to a `ReadField`
 * overload here or to a template in the header. Readers refuse a value of the wrong kind by
 * throwing through `Detail::ThrowExpected`, and `Read` adds the field's name to the message on the
 * way out. Cloning runs `Fields::CopyFrom`, where `CloneMap` redirects references that point
 * inside the copied tree.
 */
#include "engine/scene/Fields.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {

void Require(bool holds, std::string_view what, const JsonData& found) {
    if (!holds) {
        Detail::ThrowExpected(what, found);
    }
}

/// Components that the list leaves out keep their values.
template <class Vector>
void ReadVector(const JsonData& json, Vector& value, const FieldContext& context) {
    // For a `Vec3`, the number 5 gives (5, 5, 5), and the list [1, 2] sets x and y but leaves z.
    // One item, or more items than the vector has, throws.
    const int count = json.IsNumber() ? Vector::length() : json.Count();
    Require(json.IsNumber() || (json.IsArray() && count >= 2 && count <= Vector::length()), "a vector", json);
    for (int i = 0; i < count; ++i) {
        ReadField(json.IsNumber() ? json : json[i], value[i], context);
    }
}

}  // namespace

void Detail::ThrowExpected(std::string_view what, const JsonData& found) {
    throw std::runtime_error(fmt::format("expected {}, found {}", what, found.ToJson()));
}

void Detail::RequireArray(const JsonData& json) {
    Require(json.IsArray(), "a list", json);
}

void Detail::RequireObject(const JsonData& json) {
    Require(json.IsObject(), "a map", json);
}

Action<> Detail::ReadHandler(const JsonData& json, const FieldContext& context) {
    const std::string& text = json.AsString();
    const size_t colon = text.find(':');
    Require(colon != std::string::npos, "\"path:Method\"", json);
    // With no second colon this is the end of the text, which leaves the argument empty. Later
    // colons belong to the argument: "Popup:Open:a:b" calls `Open` on "Popup" with "a:b".
    const size_t second = std::min(text.find(':', colon + 1), text.size());
    const std::string method = text.substr(colon + 1, second - colon - 1);
    const std::string argument = text.substr(std::min(second + 1, text.size()));

    GameObject* target = &context.Resolve(text.substr(0, colon));
    const auto exposesMethod = [&](const auto& component) { return bool(Fields(*component).FindMethod(method)); };
    // Checked while reading, so a misspelt method fails here and not at the first event. `Send`
    // looks the name up again on each call, and reaches every component of the target that exposes
    // it then.
    Require(std::ranges::any_of(target->ComponentList(), exposesMethod), "an exposed method", json);
    return Bind(target, [target, method, argument] { target->Send(method, argument); });
}

GameObject& FieldContext::Resolve(const JsonData& path) const {
    const std::string_view text = path.AsString();
    const Ref<GameObject> found = text.starts_with('/') ? root.Find(text.substr(1)) : node.Find(text);
    Require(path.IsString() && found, "the path of an object", path);
    return *found;
}

Ref<SceneObject> CloneMap::CopyOf(const Lifeline& original) const {
    // Each lookup walks the pairs in turn. On an empty result `CopyField` keeps the original
    // reference, so a clone goes on pointing at the same outside object.
    for (const auto& [lifeline, copy] : _copies) {
        if (lifeline == original) {
            return copy;
        }
    }
    return nullptr;
}

void ReadField(const JsonData& json, bool& value, const FieldContext&) {
    Require(json.IsBool(), "true or false", json);
    value = json.AsBool();
}

void ReadField(const JsonData& json, int& value, const FieldContext&) {
    Require(json.IsNumber(), "a number", json);
    value = json.AsInt();
}

void ReadField(const JsonData& json, int64_t& value, const FieldContext&) {
    Require(json.IsNumber(), "a number", json);
    value = json.AsLong();
}

void ReadField(const JsonData& json, float& value, const FieldContext&) {
    Require(json.IsNumber(), "a number", json);
    value = json.AsFloat();
}

void ReadField(const JsonData& json, std::string& value, const FieldContext&) {
    Require(json.IsString() || json.IsNumber(), "a text", json);
    // A number is taken as its JSON text, so 5 becomes "5".
    value = json.IsString() ? json.AsString() : json.ToJson();
}

void ReadField(const JsonData& json, JsonData& value, const FieldContext&) {
    value = json;
}

void ReadField(const JsonData& json, Vec2& value, const FieldContext& context) {
    ReadVector(json, value, context);
}

void ReadField(const JsonData& json, Vec2i& value, const FieldContext& context) {
    ReadVector(json, value, context);
}

void ReadField(const JsonData& json, Vec3& value, const FieldContext& context) {
    ReadVector(json, value, context);
}

void ReadField(const JsonData& json, Vec4& value, const FieldContext& context) {
    ReadVector(json, value, context);
}

void ReadField(const JsonData& json, Color& value, const FieldContext&) {
    const std::optional<Color> color = Color::Parse(json.AsString());
    // Throws before the assignment, so a colour that does not parse leaves the old value in place.
    Require(color.has_value(), "a colour", json);
    value = *color;
}

void Fields::Method(std::string_view name, Action<const std::string&> method) {
    _methods.emplace_back(name, std::move(method));
}

const Field* Fields::Find(std::string_view name) const {
    // The pointer leads into `_fields`, so it must not outlive this `Fields` or be held while more
    // fields are added. Of two fields with one name, the first is found.
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

Action<const std::string&> Fields::FindMethod(std::string_view name) const {
    for (const auto& [methodName, method] : _methods) {
        if (methodName == name) {
            return method;
        }
    }
    // An empty action tests as false, which `ReadHandler` and `Send` take to mean that the method
    // is not exposed.
    return nullptr;
}

void Fields::Read(std::string_view name, const JsonData& json, const FieldContext& context) const {
    const Field* field = Find(name);
    if (!field) {
        throw std::runtime_error(fmt::format("no field \"{}\"", name));
    }
    // Nested structs come through here once per level, so the names add up to a path: "margin:
    // left: expected a number, found true".
    try {
        field->read(json, field->address, context);
    } catch (const std::exception& exception) {
        throw std::runtime_error(fmt::format("{}: {}", name, exception.what()));
    }
}

void Fields::CopyFrom(const Fields& original, const CloneMap& map) const {
    // Fields are paired by position and not by name. `Expose` must therefore list the same fields
    // in the same order for both instances, whatever their values.
    for (size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].copy(original._fields[i].address, _fields[i].address, map);
    }
}

}  // namespace Engine
