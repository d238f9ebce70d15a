#include "engine/render/material.h"

namespace Engine {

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
