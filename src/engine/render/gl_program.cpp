/*
 * Builds a GL program from a .vert and a .frag file of the same name and records its uniforms.
 * Source expands includes, Compile turns the text into a shader, and the constructor links the two
 * and hands out texture units. Failures throw FileError with the shader's path, after the GL
 * objects made so far are deleted.
 */
#include "engine/render/gl_program.h"

#include "engine/core/files.h"
#include "engine/storage/resources.h"

#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

std::string ShaderPath(const std::string& file)
{
    return Resources::FilePath("shaders/" + file);
}

/// The file's text with its includes taken in, once each.
std::string Source(const std::string& file, std::vector<std::string>& included)
{
    const std::string path = ShaderPath(file);
    if (!Files::Exists(path))
        throw FileError(path, "there is no such shader");
    std::istringstream lines(Files::Read(path));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#include \"")) {
            // The opening text is 10 characters long: in #include "light.glsl" the closing quote
            // is at 20, which leaves the 10 characters of light.glsl. The directive must start its
            // line, or it is copied as it stands.
            const std::string other = line.substr(10, line.find('"', 10) - 10);
            if (std::ranges::find(included, other) == included.end()) {
                // Noted before the file is read, so included files that name each other do not
                // recurse forever.
                included.push_back(other);
                text += Source(other, included);
            }
            continue;
        }
        text += line + '\n';
    }
    return text;
}

/// What the driver said of a shader or a program, without its closing line breaks.
std::string InfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object)
{
    std::string log(4096, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(static_cast<size_t>(length));
    while (!log.empty() && (log.back() == '\n' || log.back() == '\0'))
        log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, const std::string& file)
{
    // A fresh list for each stage, so both can take in the same shared file.
    std::vector<std::string> included;
    const std::string source = Source(file, included);
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        const std::string log = InfoLog(glGetShaderInfoLog, shader);
        glDeleteShader(shader);
        throw FileError(ShaderPath(file), "does not compile: " + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const std::string& name) : _name(name)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, name + ".vert");
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, name + ".frag");
    } catch (...) {
        // The destructor does not run when the constructor throws, so the first shader has to be
        // freed here.
        glDeleteShader(vertex);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // The program keeps attached shaders alive; they go when it is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        const std::string log = InfoLog(glGetProgramInfoLog, _id);
        glDeleteProgram(_id);
        throw FileError(ShaderPath(name + ".frag"), "does not link with its .vert: " + log);
    }

    // glUniform1i writes to the program in use, so this must come before the loop. The program
    // stays in use afterwards.
    glUseProgram(_id);
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, index, sizeof buffer, &length, &size, &type, buffer);
        const std::string uniform(buffer, static_cast<size_t>(length));
        const GLint location = glGetUniformLocation(_id, uniform.c_str());
        _locations[uniform] = location;
        const bool isSampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW;
        // Samplers take units in the order the driver lists them: a sampler, a float and another
        // sampler get 0, -1 and 1. Separate units matter because GL refuses to draw when samplers
        // of different types share one.
        const int unit = isSampler ? nextUnit++ : -1;
        if (isSampler)
            glUniform1i(location, unit);
        // A leading underscore marks a material's input, whatever its type. Of the others,
        // samplers are also listed by unit, and the rest are found through Location alone.
        if (uniform.starts_with("_"))
            _materialInputs.push_back({uniform, location, type, unit});
        else if (isSampler)
            _engineUnits[uniform] = unit;
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_id);
}

GLint GlProgram::Location(const std::string& name) const
{
    const auto found = _locations.find(name);
    // GL ignores writes to location -1, so callers may set a uniform that this program lacks. An
    // array is listed under its name with [0] at the end.
    return found == _locations.end() ? -1 : found->second;
}

int GlProgram::TextureUnit(const std::string& name) const
{
    const auto found = _engineUnits.find(name);
    // Also -1 for a material's textures, whose units are kept in _materialInputs.
    return found == _engineUnits.end() ? -1 : found->second;
}

} // namespace Engine
