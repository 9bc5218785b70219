/*
 * Creates materials from shader names or JSON assets and keeps their properties by name. Load
 * first tries the name as a shader and shares one plain material for each; other names go to the
 * catalogue. The float, colour and texture offset accessors all pass through GetVector and
 * SetVector, so a property has one value, whichever setter wrote it last.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/catalogue/Catalogue.h"
#include "engine/core/Global.h"
#include "engine/core/JsonData.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Several names may lead to one shader. The match is exact, including upper and lower case.
constexpr std::pair<std::string_view, Shader> kShaders[] = {
    {"Default", Shader::Default},
    {"Sprites/Default", Shader::Default},
    {"Additive", Shader::Additive},
    {"Gray", Shader::Gray},
    {"Bright", Shader::Bright},
    {"ZDImage/ImageBright", Shader::Bright},
    {"ColorMask", Shader::ColorMask},
    {"DissolveLeft", Shader::DissolveLeft},
    {"DissolveRight", Shader::DissolveRight},
    {"RadialFill", Shader::RadialFill},
    {"LevelFill", Shader::LevelFill},
    {"Outline", Shader::Outline},
    {"FlowLight", Shader::FlowLight},
};

std::optional<Shader> FindShader(std::string_view name) {
    for (const auto& [known, shader] : kShaders) {
        if (known == name) {
            return shader;
        }
    }
    return std::nullopt;
}

// Keyed by shader and not by name: "Default" and "Sprites/Default" give the same object, named
// after whichever was loaded first. A property set on it shows for every holder.
struct PlainMaterials {
    std::map<Shader, MaterialPtr> byShader;
};

}  // namespace

MaterialPtr Material::Create(std::string_view shaderName) {
    const std::optional<Shader> shader = FindShader(shaderName);
    if (!shader) {
        Log::ContentError("there is no shader \"{}\"", shaderName);
    }
    // An unknown shader still yields a usable material, drawn with Default but bearing the name
    // that was asked for.
    auto material = std::make_shared<Material>(shader.value_or(Shader::Default));
    material->Name = shaderName;
    return material;
}

MaterialPtr Material::Read(const AssetFile& file) {
    const std::optional<JsonData> json = JsonData::Parse(file.bytes);
    if (!json) {
        throw std::runtime_error("a material must be JSON");
    }
    MaterialPtr material = Create((*json)["shader"].AsString());
    // Create named the material after its shader; the asset's key takes that place.
    material->Name = file.key;
    material->MainTexture = Texture::Load((*json)["texture"].AsString());
    // The loop also meets "shader" and "texture", but a value that is not a number is stored only
    // if its text parses as a colour. Other values are passed over without an error.
    for (const auto& [name, value] : json->AsObject()) {
        if (value.IsNumber()) {
            material->SetFloat(name, value.AsFloat());
        } else if (const auto color = Color::Parse(value.AsString())) {
            material->SetColor(name, *color);
        }
    }
    return material;
}

MaterialPtr Material::Load(std::string_view name) {
    const std::optional<Shader> shader = FindShader(name);
    if (!shader) {
        // An empty name means no material. Since shaders are tried first, an asset named like a
        // shader is not reached from here.
        return name.empty() ? nullptr : Catalogue::Load<Material>(name);
    }
    MaterialPtr& shared = Global<PlainMaterials>().byShader[*shader];
    if (!shared) {
        shared = Create(name);
    }
    return shared;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    // Only the first of the four numbers is read, so a property set as a colour answers with its
    // red share.
    return GetVector(name, Vec4(fallback)).x;
}

void Material::SetFloat(std::string_view name, float value) {
    SetVector(name, Vec4(value));
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Vec4 value = GetVector(name, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {value[0], value[1], value[2], value[3]};
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? fallback : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    _properties.insert_or_assign(std::string(name), value);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    return GetVector(name);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    // The offset fills the first two of the four numbers, and the other two are set to zero.
    SetVector(name, {offset, 0, 0});
}

}  // namespace Engine
