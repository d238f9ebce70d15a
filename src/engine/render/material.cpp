/*
 * Reads a material from its JSON file and looks up the named values that shaders take.
 * LoadResource parses the file into a plain record, then copies it field by field into a new
 * Material through the ordinary setters. The typed getters all go through Find and check which
 * kind of value is held, so a wrong kind gives the fallback, or null for a texture, instead of
 * throwing.
 */
#include "engine/render/material.h"

#include "engine/storage/json.h"

namespace Engine {
namespace {

struct MaterialFile {
    std::string Shader;
    Blending Blending = Blending::Opaque;
    bool IsDoubleSided = false;
    int Order = 0;
    std::map<std::string, Color> Colors;
    std::map<std::string, float> Floats;
    std::map<std::string, Asset<Texture>> Textures;
    RECORD_FIELDS(Shader, Blending, IsDoubleSided, Order, Colors, Floats, Textures)
};

} // namespace

std::shared_ptr<Material> Material::LoadResource(const std::string& path)
{
    const std::string file = Resources::FilePath("materials/" + path + ".json");
    if (!Files::Exists(file))
        throw FileError(file, "there is no such material");
    const auto read = Json::ReadFile<MaterialFile>(file);
    auto material = std::make_shared<Material>(read.Shader);
    material->blending = read.Blending;
    material->isDoubleSided = read.IsDoubleSided;
    material->order = read.Order;
    // The three loops fill one map keyed by name, so a name listed under both Colors and Floats
    // ends up as the float, and a texture replaces either.
    for (const auto& [name, color] : read.Colors)
        material->SetColor(name, color);
    for (const auto& [name, value] : read.Floats)
        material->SetFloat(name, value);
    for (const auto& [name, texture] : read.Textures)
        material->SetTexture(name, texture.Load());
    return material;
}

// The pointer looks into the map itself: adding other names leaves it valid, removing this one
// does not.
const MaterialProperties::Value* MaterialProperties::Find(const std::string& name) const
{
    const auto found = _values.find(name);
    return found == _values.end() ? nullptr : &found->second;
}

float MaterialProperties::GetFloat(const std::string& name, float fallback) const
{
    const Value* value = Find(name);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : fallback;
}

Vec4 MaterialProperties::GetVector(const std::string& name, Vec4 fallback) const
{
    const Value* value = Find(name);
    return value && std::holds_alternative<Vec4>(*value) ? std::get<Vec4>(*value) : fallback;
}

Color MaterialProperties::GetColor(const std::string& name, Color fallback) const
{
    // Colours are stored as Vec4, so this also reads what SetVector stored, x to w as r to a.
    const Vec4 vector = GetVector(name, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {vector.x, vector.y, vector.z, vector.w};
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(const std::string& name) const
{
    const Value* value = Find(name);
    return value && std::holds_alternative<std::shared_ptr<Texture>>(*value)
               ? std::get<std::shared_ptr<Texture>>(*value)
               : nullptr;
}

} // namespace Engine
