#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

struct AssetFile;

/// The ways to shade a mesh, with the properties that each reads.
enum class Shader : uint8_t {
    Default,
    Additive,
    Gray,
    /// "_Bright": 0 leaves the picture as it is; either sign lightens it.
    Bright,
    /// The picture's shape, filled with "_Color".
    ColorMask,
    /// "_Progress": how much of the picture is gone, from the left or from the right.
    DissolveLeft,
    DissolveRight,
    /// "_FillAmount": the share of a full turn that shows, ending at twelve o'clock.
    RadialFill,
    /// "_Height": the share that shows, from the bottom.
    LevelFill,
    /// "_OutlineColor" and "_OutlineWidth", in the mesh's units.
    Outline,
    /// A band of light of the strength "_Alpha", which the offset of "_FLowLightTex" moves across from 1 to -1.
    FlowLight,
};

/// A shader with the values of its properties. Where a material may be given, none means the default one.
class Material {
public:
    explicit Material(Shader shader = Shader::Default) : _shader(shader) {}

    /// A new material on a shader given by name ("Additive", "Sprites/Default"); an unknown name is a content error.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    /// For the catalogue: a file such as {"shader": "Bright", "texture": "Glow", "_Bright": 0}.
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<Material> Read(const AssetFile& file);
    /// The shared material of a catalogue key or of a shader's name. An empty name gives none.
    static std::shared_ptr<Material> Load(std::string_view name);

    std::string Name;
    /// "_MainTex": what lines, trails and plain meshes are drawn with.
    TexturePtr MainTexture;

    Shader GetShader() const { return _shader; }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = {1, 1, 1, 1}) const;
    void SetColor(std::string_view name, Color value);
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    void SetVector(std::string_view name, Vec4 value);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

private:
    Shader _shader;
    std::map<std::string, Vec4, std::less<>> _properties;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
