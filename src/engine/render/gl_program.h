#pragma once

#include "engine/render/gl.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A shader program made from assets/shaders/<name>.vert and .frag. A line `#include "file"` takes in
/// another file of the folder. What the shader reads under names that start with "_" comes from
/// materials; names that start with "u_" are the engine's.
class GlProgram {
public:
    /// Throws FileError naming the file that is missing or does not compile.
    explicit GlProgram(const std::string& name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    struct Input {
        std::string name;
        GLint location;
        GLenum type;
        /// For a sampler.
        int textureUnit;
    };

    GLuint Id() const { return _id; }
    const std::vector<Input>& MaterialInputs() const { return _materialInputs; }
    /// -1 when the shader does not read it.
    GLint Location(const std::string& name) const;
    /// Where the engine's sampler of that name is bound, or -1.
    int TextureUnit(const std::string& name) const;

    /// Bumped by the renderer to know which programs have this pass's values.
    long passStamp = -1;

private:
    std::string _name;
    GLuint _id = 0;
    std::vector<Input> _materialInputs;
    std::unordered_map<std::string, GLint> _locations;
    std::unordered_map<std::string, int> _engineUnits;
};

} // namespace Engine
