#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Engine {

/// Named values that a shader reads: numbers, colours, vectors and textures, under the names that the
/// shader gives its inputs ("_Color", "_FogColor", "_MainTex"). A name that the shader does not read
/// is kept and ignored.
class MaterialProperties {
public:
    using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;

    void SetFloat(const std::string& name, float value) { _values[name] = value; }
    void SetColor(const std::string& name, Color color)
    {
        _values[name] = Vec4(color.r, color.g, color.b, color.a);
    }
    void SetVector(const std::string& name, Vec4 vector) { _values[name] = vector; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture)
    {
        _values[name] = std::move(texture);
    }

    bool Has(const std::string& name) const { return _values.contains(name); }
    /// The fallback when the name is missing or holds another kind of value.
    float GetFloat(const std::string& name, float fallback = 0) const;
    Color GetColor(const std::string& name, Color fallback = Colors::White) const;
    Vec4 GetVector(const std::string& name, Vec4 fallback = {}) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    /// Null when missing.
    const Value* Find(const std::string& name) const;
    void Remove(const std::string& name) { _values.erase(name); }
    bool IsEmpty() const { return _values.empty(); }
    const std::map<std::string, Value>& All() const { return _values; }

private:
    std::map<std::string, Value> _values;
};

enum class Blending {
    /// Hides what is behind it.
    Opaque,
    /// Mixes by its opacity, drawn after everything opaque, from the farthest to the nearest.
    Transparent,
    /// Adds its light, as glows and sparks do; drawn with the transparent.
    Additive,
};

/// How a surface is drawn: a shader of assets/shaders, by name, and the values it reads. Materials are
/// shared by shared_ptr, so that a change shows on everything drawn with them; a renderer that needs a
/// change of its own takes an instance (MeshRenderer::OwnMaterial) or a property block. Loaded by path
/// from assets/materials/<path>.json, a material is shared by all that load it:
///
///     { "Shader": "lit", "Blending": "Opaque", "IsDoubleSided": false, "Order": 0,
///       "Colors": { "_Color": "#00BE1A" }, "Floats": { "_RimPower": 3 }, "Textures": { "_MainTex":
///       "road.png" } }
///
///     auto paint = std::make_shared<Material>("lit");
///     paint->SetColor("_Color", Color::Rgb(0x00BE1A));
class Material : public MaterialProperties {
public:
    explicit Material(std::string shader = "lit") : _shader(std::move(shader)) {}

    /// Throws FileError, naming the file and the field, for a file that is missing or wrong inside, or
    /// names a picture that is.
    static std::shared_ptr<Material> LoadResource(const std::string& path);

    const std::string& Shader() const { return _shader; }

    Blending blending = Blending::Opaque;
    /// Drawn on both sides, as leaves and flags are.
    bool isDoubleSided = false;
    /// Lower first among the opaque, and among the transparent before the distance counts.
    int order = 0;

    bool IsTransparent() const { return blending != Blending::Opaque; }

    /// A copy of its own, good for one renderer.
    std::shared_ptr<Material> Instance() const { return std::make_shared<Material>(*this); }

private:
    std::string _shader;
};

} // namespace Engine
