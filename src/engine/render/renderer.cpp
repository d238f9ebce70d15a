/*
 * Draws a frame with OpenGL: Draw runs the scene's cameras, those that draw into textures first,
 * then filters edges if asked, lays the interface on top, resolves samples and serves screenshot
 * requests. A camera's pass goes from shadow map to opaque items, sky and transparent items; the
 * items go through DrawItems, which merges equal neighbours into instanced draws. Meshes and
 * textures are uploaded on first use and again when their version changes, and copies that go
 * unused are dropped. The frame number dates those copies, and the pass stamp tells when a
 * program's per-pass uniforms are stale. The GL context must be current from construction to
 * destruction.
 */
#include "engine/render/renderer.h"

#include "engine/canvas/canvas_draw_list.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_pass.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_program.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_lists.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/entity.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {

/// What each instance of a draw gets: attributes 4 to 7 and 8.
struct Instance {
    // Copied as it stands into the instance buffer, so DrawItems' attribute offsets depend on this
    // layout: 64 bytes of matrix, then 16 of colour, 80 to an instance.
    Mat4 model;
    Vec4 color;
};

// A matrix attribute takes one location per column, so Model covers 4 to 7 and Tint lands on 4 + 4
// = 8, which leaves 9 and 10 for the joints and weights. The shaders' inputs have to use the same
// numbers.
enum Attribute : GLuint {
    Position,
    Normal,
    Uv,
    VertexColor,
    Model,
    Tint = Model + 4,
    SkinJoints,
    SkinWeights
};

/// The most joints a skinned draw takes; the shaders' u_Joints is as long.
constexpr size_t MaxJoints = 48;

// One buffer holds the vertices, attribute after attribute, and another the indices of all
// submeshes in a row. A range gives a submesh's offset into the second in bytes and its length in
// indices.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    // The largest number, so that a fresh entry does not match the mesh's version and is uploaded
    // on first use.
    uint64_t version = ~uint64_t();
    struct Range {
        size_t offset;
        GLsizei count;
    };
    std::vector<Range> submeshes;
    long lastUsed = 0;
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = ~uint64_t();
    long lastUsed = 0;
};

/// The driver's side of a render texture: the framebuffer whose colour is a texture, and before it,
/// for several samples to a pixel, one that is resolved into it after each draw.
struct GpuRenderTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    GLuint multisampled = 0;
    GLuint multisampledColor = 0;
    GLuint multisampledDepth = 0;
    int width = 0;
    int height = 0;
    long lastUsed = 0;

    // Cameras draw into the multisampled framebuffer where there is one, and FinishRenderTarget
    // then resolves it into the texture; otherwise they draw straight into the texture's own.
    GLuint DrawnInto() const { return multisampled ? multisampled : framebuffer; }
    // Names that were never made are 0, which GL's delete calls ignore, so a target without the
    // multisampled half needs no special case.
    void Delete()
    {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &multisampled);
        glDeleteRenderbuffers(1, &multisampledColor);
        glDeleteRenderbuffers(1, &multisampledDepth);
    }
};

/// The engine's values of one pass, the same for every draw in it.
struct PassValues {
    Mat4 viewProjection;
    Vec3 eye;
    Mat4 shadowMatrix;
    // Stays false, with the two values below at 0, unless DrawShadows has drawn a map for this
    // pass.
    bool hasShadows = false;
    float shadowTexel = 0;
    /// A shadow map texel, in world units, and a half.
    float shadowNormalOffset = 0;
};

/// Frames that a mesh or texture may go undrawn before the driver's copy is let go.
constexpr long KeepUnused = 120;

Vec4 AsVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

Vec3 AsVector3(Color color)
{
    return {color.r, color.g, color.b};
}

/// The inward planes of a clip-space box, from the matrix that maps into it.
std::array<Vec4, 6> PlanesOf(const Mat4& viewProjection)
{
    // After the transpose m[i] is row i of the matrix, and its dot product with a point is one
    // clip coordinate. Inside means −w ≤ x ≤ w, which gives the planes w + x ≥ 0 and w − x ≥ 0,
    // and likewise for y and z. Taking z from −w as well fits the _NO projections used below; a
    // projection with z from 0 would need m[2] alone as its near plane.
    const Mat4 m = glm::transpose(viewProjection);
    std::array<Vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // With a normal of length one, the dot product of plane and point is a distance in world units
    // and can be compared with a radius.
    for (Vec4& plane : planes)
        plane /= glm::length(Vec3(plane));
    return planes;
}

/// Values for what neither a renderer nor its material gives.
MaterialProperties Defaults()
{
    // Searched last by SetMaterialInputs. A number missing here too is sent as zero, and a missing
    // texture becomes white. Draw adds "_FogColor" to these each frame.
    MaterialProperties defaults;
    defaults.SetColor("_Color", Colors::White);
    defaults.SetColor("_RimColor", Colors::White.WithAlpha(0.6f));
    defaults.SetFloat("_RimPower", 2.5f);
    defaults.SetFloat("_Glossiness", 0.25f);
    defaults.SetFloat("_Visibility", 1);
    defaults.SetColor("_RippleColor", Colors::White.WithAlpha(0.6f));
    defaults.SetFloat("_WaveSpeed", 1);
    defaults.SetFloat("_SpeedX", 0.1f);
    defaults.SetFloat("_SpeedY", 0.05f);
    return defaults;
}

} // namespace

// Holds the driver's objects and the scratch lists that are reused from frame to frame. MeshOf and
// RenderTargetOf return references into the maps: an unordered_map keeps those valid while entries
// are added, and only erasing ends them, which is why ForgetUnused runs after the drawing.
struct Renderer::Gpu {
    std::unordered_map<std::string, std::unique_ptr<GlProgram>> programs;
    std::unordered_set<std::string> brokenPrograms;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    std::unordered_map<uint64_t, GpuRenderTarget> renderTargets;
    GLuint instanceBuffer = 0;
    GLuint emptyVao = 0;
    GLuint whiteTexture = 0;
    GLuint shadowTexture = 0;
    GLuint shadowFramebuffer = 0;
    int shadowSize = 0;
    /// Where the cameras draw: the screen itself, or a picture of several samples to a pixel that is
    /// then resolved onto the screen.
    GLuint target = 0;
    GLuint targetColor = 0;
    GLuint targetDepth = 0;
    // Shared by the multisampled and the filtered picture, of which at most one is in use: the
    // constructor allows filtering only with a single sample.
    Vec2 targetSize;
    int samples = 1;
    /// Where the cameras draw when the edges are filtered: a picture of one sample, which the filter
    /// then puts on the screen.
    bool filtersEdges = false;
    GLuint filtered = 0;
    GLuint filteredColor = 0;
    GLuint filteredDepth = 0;
    bool isTargetChecked = false;
    long frame = 0;
    // Goes up for each shadow map and each camera view. A program whose own stamp differs still
    // holds the uniforms of an earlier pass.
    long passStamp = 0;
    GlProgram* currentProgram = nullptr;
    /// Made with the first interface to draw.
    std::unique_ptr<CanvasPass> canvas;
    MaterialProperties defaults = Defaults();
    DrawList items;
    // Points into items, so it has to be rebuilt whenever items is filled again; the shadow pass
    // and the camera's own pass share both lists.
    std::vector<const DrawItem*> order;
    std::vector<Instance> instances;
    // Null until the first Draw, which points it at the renderer's counters before anything is
    // drawn.
    Stats* stats = nullptr;

    Gpu();
    ~Gpu();

    GlProgram* Program(const std::string& name);
    const GpuMesh& MeshOf(const Mesh& mesh);
    GLuint TextureOf(const Texture& texture);
    GpuRenderTarget& RenderTargetOf(const RenderTexture& texture);
    void FinishRenderTarget(RenderTexture& texture);
    void EnsureShadowMap(int size);
    void EnsureTarget(Vec2 size);
    void EnsureFilteredTarget(Vec2 size);
    GLuint SceneTarget() const;
    void FilterEdges(Vec2 size);
    void ForgetUnused();

    void DrawCamera(const Camera* camera, Rect pixels);
    bool DrawShadows(const Camera* camera, const Mat4& view, const Mat4& projection, PassValues& pass);
    void DrawItems(std::span<const DrawItem* const> items, const PassValues& pass, GlProgram* onlyProgram);
    void DrawSky(const Mat4& viewProjection, const PassValues& pass);
    bool UseProgram(GlProgram& program, const PassValues& pass);
    void SetMaterialInputs(const GlProgram& program, const Material& material, const MaterialProperties* own);
};

// The vertex array made here stays without attributes. It is bound for the sky and the edge
// filter, whose three corners come from no buffer, since a core context refuses to draw with no
// vertex array bound.
Renderer::Gpu::Gpu()
{
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &emptyVao);
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    const uint8_t white[] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Needed and not just a preference: the default filter for shrinking reads mipmaps, and a
    // texture without them counts as incomplete and would not come out white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // What a mesh leaves out: pointing up, at the texture's corner, white.
    glVertexAttrib4f(Normal, 0, 1, 0, 0);
    // These values belong to the context and not to a vertex array, so they stand in for a
    // disabled attribute whichever mesh is bound.
    glVertexAttrib4f(Uv, 0, 0, 0, 0);
    glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
    glVertexAttrib4f(SkinJoints, 0, 0, 0, 0);
    glVertexAttrib4f(SkinWeights, 0, 0, 0, 0);
}

// The names that were never made are 0 and are ignored. The programs and the canvas pass are
// members and go after this body, so the context has to outlast them as well.
Renderer::Gpu::~Gpu()
{
    for (auto& [id, mesh] : meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    for (auto& [id, texture] : textures)
        glDeleteTextures(1, &texture.id);
    for (auto& [id, target] : renderTargets)
        target.Delete();
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteTextures(1, &whiteTexture);
    glDeleteTextures(1, &shadowTexture);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &targetColor);
    glDeleteRenderbuffers(1, &targetDepth);
    glDeleteFramebuffers(1, &filtered);
    glDeleteTextures(1, &filteredColor);
    glDeleteRenderbuffers(1, &filteredDepth);
}

// 0 is the screen's own framebuffer. The answer can change during a run, because EnsureTarget and
// EnsureFilteredTarget switch their way of drawing off when the driver refuses it, so it is asked
// for with each camera instead of being kept.
GLuint Renderer::Gpu::SceneTarget() const
{
    return samples > 1 ? target : filtersEdges ? filtered : 0;
}

// Makes the picture the first time and afterwards only replaces its storage when the screen's size
// changes; the names and attachments stay. It does nothing while several samples are in use, since
// EnsureTarget looks after targetSize then.
void Renderer::Gpu::EnsureFilteredTarget(Vec2 size)
{
    if (samples > 1 || !filtersEdges || size == targetSize)
        return;
    targetSize = size;
    if (!filtered) {
        glGenFramebuffers(1, &filtered);
        glGenTextures(1, &filteredColor);
        glGenRenderbuffers(1, &filteredDepth);
    }
    const auto width = static_cast<GLsizei>(size.x);
    const auto height = static_cast<GLsizei>(size.y);
    glBindTexture(GL_TEXTURE_2D, filteredColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, filteredDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, filtered);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, filteredColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, filteredDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("The driver cannot draw into a picture to filter; edges stay rough");
        // From here on SceneTarget answers 0 and Draw leaves the filter out, so the cameras of
        // this very frame already draw onto the screen.
        filtersEdges = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Covers the screen with one triangle that reads the cameras' picture through the "edges" shader.
// Draw must have turned the scissor test off before, or only the last camera's rectangle would be
// filled.
void Renderer::Gpu::FilterEdges(Vec2 size)
{
    GlProgram* program = Program("edges");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    if (!program) {
        // Without its shader, the picture goes to the screen as it is.
        const auto width = static_cast<GLint>(size.x);
        const auto height = static_cast<GLint>(size.y);
        // Binding GL_FRAMEBUFFER above set the screen for both reading and drawing. Only the
        // reading side moves to the picture here, so the blit goes from the picture to the screen.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, filtered);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    currentProgram = program;
    glUseProgram(program->Id());
    // A program without the sampler gives a negative unit, as UseProgram's test for it shows; the
    // maximum with 0 keeps the enum valid.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(std::max(program->TextureUnit("u_Picture"), 0)));
    glBindTexture(GL_TEXTURE_2D, filteredColor);
    glUniform2f(program->Location("u_Texel"), 1 / size.x, 1 / size.y);
    // The screen's own depth buffer was not drawn into on this path and must not decide what
    // passes. Only the depth test is put back afterwards, because DrawItems and DrawSky set
    // blending and culling for themselves.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
    // What the cameras drew is not kept.
    glBindFramebuffer(GL_FRAMEBUFFER, filtered);
    const GLenum drawn[] = {GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, drawn);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++stats->drawCalls;
}

// Makes the multisampled picture or gives it new storage for a new screen size. If the driver
// refuses, samples drops to 1 for good, so that SceneTarget answers 0 and Draw skips the resolve.
void Renderer::Gpu::EnsureTarget(Vec2 size)
{
    if (samples <= 1 || size == targetSize)
        return;
    targetSize = size;
    if (!target) {
        glGenFramebuffers(1, &target);
        glGenRenderbuffers(1, &targetColor);
        glGenRenderbuffers(1, &targetDepth);
    }
    const auto width = static_cast<GLsizei>(size.x);
    const auto height = static_cast<GLsizei>(size.y);
    // Resolving onto the screen wants the screen's own format.
    GLint screenAlpha = 0;
    // The query below goes to whichever framebuffer is bound, hence the screen first. A screen
    // with 0 bits of alpha gets a GL_RGB8 picture, one with 8 bits a GL_RGBA8 one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &screenAlpha);
    glBindRenderbuffer(GL_RENDERBUFFER, targetColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, screenAlpha > 0 ? GL_RGBA8 : GL_RGB8, width,
                                     height);
    glBindRenderbuffer(GL_RENDERBUFFER, targetDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("The driver cannot draw {} samples to a pixel; edges stay rough", samples);
        samples = 1;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Builds a program the first time its name is asked for and keeps it. A name that failed with a
// FileError returns null at once from then on, so the files are not tried again and the log is not
// filled every frame. Callers have to take null as "leave this draw out". Other exceptions pass
// through, and the name is not marked.
GlProgram* Renderer::Gpu::Program(const std::string& name)
{
    if (const auto found = programs.find(name); found != programs.end())
        return found->second.get();
    if (brokenPrograms.contains(name))
        return nullptr;
    try {
        return programs.emplace(name, std::make_unique<GlProgram>(name)).first->second.get();
    } catch (const FileError& error) {
        // Once: what would draw with it is left out from now on.
        brokenPrograms.insert(name);
        Log::Error(error.what());
        return nullptr;
    }
}

// Uploads the whole mesh when its version has changed and otherwise only marks it as used. The
// vertex array is left bound after an upload but not after the early return, so the caller binds
// it in either case.
const GpuMesh& Renderer::Gpu::MeshOf(const Mesh& mesh)
{
    GpuMesh& gpu = meshes[mesh.Id()];
    gpu.lastUsed = frame;
    if (gpu.version == mesh.Version())
        return gpu;
    gpu.version = mesh.Version();
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
    }
    // Bound before the rest because it records what follows: the attribute pointers, which are
    // enabled, and the index buffer bound near the end.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);

    const size_t count = mesh.Vertices().size();
    // A list counts only when it has one entry for each vertex. One of another length is left out
    // as a whole, and the shader gets the constructor's constant instead of reading past the end.
    const bool hasNormals = mesh.Normals().size() == count;
    const bool hasUvs = mesh.Uvs().size() == count;
    const bool hasColors = mesh.Colors().size() == count;
    const size_t positionBytes = count * sizeof(Vec3);
    const size_t normalBytes = hasNormals ? count * sizeof(Vec3) : 0;
    const size_t uvBytes = hasUvs ? count * sizeof(Vec2) : 0;
    const size_t colorBytes = hasColors ? count * sizeof(Color) : 0;
    const bool isSkinned = mesh.IsSkinned();
    const size_t jointBytes = isSkinned ? count * sizeof(glm::u8vec4) : 0;
    const size_t weightBytes = isSkinned ? count * sizeof(Vec4) : 0;
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(positionBytes + normalBytes + uvBytes + colorBytes + jointBytes +
                                         weightBytes),
                 nullptr, GL_STATIC_DRAW);
    size_t offset = 0;
    // Places one attribute behind the last and moves the offset on. With 100 vertices that have
    // normals and texture coordinates, positions start at 0, normals at 1200 and coordinates at
    // 2400, 3200 bytes in all. The calls may change places, but the sizes passed must add up to
    // what was reserved above. Disabling matters when a new version has lost a list: the vertex
    // array would otherwise still read through the old pointer.
    const auto put = [&](Attribute attribute, bool has, int components, const void* data, size_t bytes,
                         GLenum type = GL_FLOAT) {
        if (!has) {
            glDisableVertexAttribArray(attribute);
            return;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, components, type, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        offset += bytes;
    };
    put(Position, true, 3, mesh.Vertices().data(), positionBytes);
    put(Normal, hasNormals, 3, mesh.Normals().data(), normalBytes);
    put(Uv, hasUvs, 2, mesh.Uvs().data(), uvBytes);
    put(VertexColor, hasColors, 4, mesh.Colors().data(), colorBytes);
    // Joint numbers go as bytes and arrive as whole floats.
    put(SkinJoints, isSkinned, 4, mesh.Joints().data(), jointBytes, GL_UNSIGNED_BYTE);
    put(SkinWeights, isSkinned, 4, mesh.Weights().data(), weightBytes);

    // The matrix's four columns and the tint advance once per instance instead of once per vertex.
    // Their pointers are left open here; DrawItems aims them at the instance buffer before each
    // draw.
    for (GLuint column = 0; column < 5; ++column) {
        glEnableVertexAttribArray(Model + column);
        glVertexAttribDivisor(Model + column, 1);
    }

    std::vector<uint32_t> indices;
    gpu.submeshes.clear();
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        const auto triangles = mesh.Triangles(submesh);
        // The offset is taken before the submesh's indices are added. Submeshes of 36 and 6
        // indices give the ranges {0, 36} and {144, 6}, since 36 indices of 4 bytes come first.
        // The indices go in unchanged, because all submeshes share the same vertices.
        gpu.submeshes.push_back({indices.size() * sizeof(uint32_t), static_cast<GLsizei>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    return gpu;
}

// An upload binds the texture to whichever unit is active, so the caller has to choose the unit
// first, as SetMaterialInputs does. With an unchanged version nothing is bound, and the caller
// binds the returned name itself.
GLuint Renderer::Gpu::TextureOf(const Texture& texture)
{
    GpuTexture& gpu = textures[texture.Id()];
    gpu.lastUsed = frame;
    if (gpu.version == texture.Version())
        return gpu.id;
    gpu.version = texture.Version();
    if (!gpu.id)
        glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // Builds the smaller levels from the one just uploaded, so it has to follow every upload; the
    // filter for shrinking reads them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = texture.isRepeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gpu.id;
}

// Made once, as a render texture's size is fixed and it has no version to compare. A framebuffer
// that the driver finds incomplete is kept too, so the warning is not repeated each frame. Making
// one ends with the screen's framebuffer bound, so the caller binds its target afterwards. A
// texture that was dropped for lack of use and is then drawn again starts over with an empty
// picture.
GpuRenderTarget& Renderer::Gpu::RenderTargetOf(const RenderTexture& texture)
{
    GpuRenderTarget& gpu = renderTargets[texture.Id()];
    gpu.lastUsed = frame;
    if (gpu.framebuffer)
        return gpu;
    gpu.width = texture.Width();
    gpu.height = texture.Height();
    glGenFramebuffers(1, &gpu.framebuffer);
    glGenTextures(1, &gpu.color);
    glGenRenderbuffers(1, &gpu.depth);
    glBindTexture(GL_TEXTURE_2D, gpu.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gpu.width, gpu.height);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Warning("The driver cannot draw into a texture of {}x{}; it stays empty", gpu.width, gpu.height);
    // Starts out transparent, as a texture that no camera has drawn yet is shown.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for more samples than the driver's limit is a GL error, so 8 on a driver with 4
    // becomes 4, and anything below 1 becomes 1.
    const int samples = Clamp(texture.Samples(), 1, static_cast<int>(most));
    if (samples > 1) {
        glGenFramebuffers(1, &gpu.multisampled);
        glGenRenderbuffers(1, &gpu.multisampledColor);
        glGenRenderbuffers(1, &gpu.multisampledDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.multisampledColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, gpu.width, gpu.height);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.multisampledDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, gpu.width,
                                         gpu.height);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.multisampled);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  gpu.multisampledColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  gpu.multisampledDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Then it draws with one sample.
            glDeleteFramebuffers(1, &gpu.multisampled);
            glDeleteRenderbuffers(1, &gpu.multisampledColor);
            glDeleteRenderbuffers(1, &gpu.multisampledDepth);
            // Back to 0 so that DrawnInto answers the plain framebuffer and Delete does not delete
            // these names again.
            gpu.multisampled = gpu.multisampledColor = gpu.multisampledDepth = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return gpu;
}

// DrawCamera calls this once its last item is drawn: it brings the samples together in the
// texture, counts the frame and serves whoever waits for the pixels.
void Renderer::Gpu::FinishRenderTarget(RenderTexture& texture)
{
    const GpuRenderTarget& gpu = RenderTargetOf(texture);
    // The scissor test cuts blits and clears as well. Left on, it would limit the resolve to the
    // camera's rectangle, and also the first clear of the next target that is made.
    glDisable(GL_SCISSOR_TEST);
    if (gpu.multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.framebuffer);
        glBlitFramebuffer(0, 0, gpu.width, gpu.height, 0, 0, gpu.width, gpu.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        const GLenum drawn[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, drawn);
    }
    texture.MarkDrawn(static_cast<uint64_t>(frame));
    // Taken out of the texture before they are called, so a reader that asks for the pixels again
    // waits for the next draw instead of changing the list being walked.
    auto readers = texture.TakeReaders();
    if (!readers.empty()) {
        std::vector<uint8_t> pixels(static_cast<size_t>(gpu.width) * gpu.height * 4);
        // Read from the resolved framebuffer, since glReadPixels cannot read one with several
        // samples.
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, gpu.width, gpu.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Straight colour, as every other picture keeps it.
        for (size_t at = 0; at < pixels.size(); at += 4) {
            // Divides the opacity out again, rounded: 64 at an opacity of 128 gives (64 × 255 +
            // 64) / 128 = 128. Opacity 0 is skipped, which avoids dividing by zero, and at 255 the
            // colour is right already. The cap at 255 covers colour brighter than its opacity, as
            // additive drawing can leave.
            const int alpha = pixels[at + 3];
            if (alpha == 0 || alpha == 255)
                continue;
            for (size_t c = 0; c < 3; ++c)
                pixels[at + c] =
                    static_cast<uint8_t>(std::min(255, (pixels[at + c] * 255 + alpha / 2) / alpha));
        }
        const Texture picture(gpu.width, gpu.height, std::move(pixels));
        for (const auto& reader : readers)
            Log::CatchErrors([&] { reader(picture); });
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Makes the map, or new storage for it when the resolution setting has changed. It ends with the
// screen's framebuffer bound, so DrawShadows calls it before binding the map.
void Renderer::Gpu::EnsureShadowMap(int size)
{
    if (size == shadowSize)
        return;
    shadowSize = size;
    if (!shadowTexture) {
        glGenTextures(1, &shadowTexture);
        glGenFramebuffers(1, &shadowFramebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Compared as it is read, and blended between texels: the edges come out soft.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a read return the result of the comparison and not the depth itself. Where the map
    // holds 0.5, a surface at 0.4 reads as 1, lit, and one at 0.6 as 0, in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has a depth attachment and no colour, so both writing and reading colour are
    // switched off for it.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draw calls this on every 120th frame, so a copy goes between 121 and 240 frames after its last
// use. One last used in frame 100 is kept at 120, where 20 frames have passed, and goes at 240,
// where 140 have. Whatever is drawn again later is simply uploaded again.
void Renderer::Gpu::ForgetUnused()
{
    for (auto entry = meshes.begin(); entry != meshes.end();) {
        GpuMesh& mesh = entry->second;
        if (frame - mesh.lastUsed <= KeepUnused) {
            ++entry;
            continue;
        }
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
        entry = meshes.erase(entry);
    }
    for (auto entry = textures.begin(); entry != textures.end();) {
        if (frame - entry->second.lastUsed <= KeepUnused) {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &entry->second.id);
        entry = textures.erase(entry);
    }
    for (auto entry = renderTargets.begin(); entry != renderTargets.end();) {
        if (frame - entry->second.lastUsed <= KeepUnused) {
            ++entry;
            continue;
        }
        entry->second.Delete();
        entry = renderTargets.erase(entry);
    }
}

// Binds the program if another was bound, and sends the pass's values if it has not had them in
// this pass. Uniforms stay with their program, so coming back to one within a pass costs only the
// binding. Returns true when the values were sent.
bool Renderer::Gpu::UseProgram(GlProgram& program, const PassValues& pass)
{
    if (currentProgram != &program) {
        currentProgram = &program;
        glUseProgram(program.Id());
        // Done at each change of program, since texture units are shared by all programs and the
        // one before may have put a material's texture into this unit.
        if (const int unit = program.TextureUnit("u_ShadowMap"); unit >= 0) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, shadowTexture);
        }
    }
    if (program.passStamp == passStamp)
        return false;
    program.passStamp = passStamp;

    const RenderSettings& settings = RenderSettings::Get();
    const Light* sun = Light::Sun();
    // Without a sun the light points straight down with black colour, so it adds nothing and the
    // ambient colours remain.
    const Vec3 sunDirection = sun ? sun->Direction() : Vec3(0, -1, 0);
    const Vec3 sunColor = sun ? AsVector3(sun->color) * sun->intensity : Vec3();
    const auto vector3 = [&](const char* name, Vec3 value) {
        glUniform3fv(program.Location(name), 1, glm::value_ptr(value));
    };
    glUniformMatrix4fv(program.Location("u_ViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(pass.viewProjection));
    glUniformMatrix4fv(program.Location("u_ShadowMatrix"), 1, GL_FALSE, glm::value_ptr(pass.shadowMatrix));
    vector3("u_CameraPosition", pass.eye);
    vector3("u_SunDirection", sunDirection);
    vector3("u_SunColor", sunColor);
    vector3("u_AmbientSky", AsVector3(settings.ambientSky));
    vector3("u_AmbientGround", AsVector3(settings.ambientGround));
    // Packs three values into one vector, the last being the switch: the default settings send
    // {40, 160, 1}, and with fog off {40, 160, 0}.
    vector3("u_Fog", {settings.fogStart, settings.fogEnd, settings.isFogOn ? 1 : 0});
    glUniform1f(program.Location("u_ShadowStrength"), sun ? Clamp01(sun->shadowStrength) : 0);
    glUniform2f(program.Location("u_ShadowTexel"), pass.shadowTexel, pass.shadowTexel);
    glUniform1f(program.Location("u_ShadowNormalOffset"), pass.shadowNormalOffset);
    glUniform1f(program.Location("u_Time"), static_cast<float>(Time::Now()));
    return true;
}

void Renderer::Gpu::SetMaterialInputs(const GlProgram& program, const Material& material,
                                      const MaterialProperties* own)
{
    // Every input is set for every draw, even when nothing gives it a value, because a uniform
    // keeps what the last material left in it. The item's own properties win over the material,
    // and the material over the defaults.
    for (const GlProgram::Input& input : program.MaterialInputs()) {
        const MaterialProperties::Value* value = own ? own->Find(input.name) : nullptr;
        if (!value)
            value = material.Find(input.name);
        if (!value)
            value = defaults.Find(input.name);
        if (input.type == GL_SAMPLER_2D) {
            // Gives null when the value is of another kind, so a number stored under a texture's
            // name ends up as the white texture, just as an empty pointer does.
            const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(input.textureUnit));
            glBindTexture(GL_TEXTURE_2D, texture && *texture ? TextureOf(**texture) : whiteTexture);
            continue;
        }
        const float* number = value ? std::get_if<float>(value) : nullptr;
        const Vec4* vector = value ? std::get_if<Vec4>(value) : nullptr;
        // A single number fills all four parts, so 0.5 given to a colour input arrives as {0.5,
        // 0.5, 0.5, 0.5}. A vector given to a GL_FLOAT input passes on its x only, and the shorter
        // vector types take the first parts.
        const Vec4 values = vector ? *vector : number ? Vec4(*number) : Vec4();
        switch (input.type) {
        case GL_FLOAT: glUniform1f(input.location, values.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(input.location, 1, glm::value_ptr(values)); break;
        case GL_FLOAT_VEC3: glUniform3fv(input.location, 1, glm::value_ptr(values)); break;
        case GL_FLOAT_VEC4: glUniform4fv(input.location, 1, glm::value_ptr(values)); break;
        default: break;
        }
    }
}

// Uploads the instances of the whole list at once, then draws it run by run in the order given. A
// non-null onlyProgram marks the shadow pass, where everything is drawn with that program and
// materials' inputs and blending are left alone. Only neighbours are merged, so the callers sort
// equal items together.
void Renderer::Gpu::DrawItems(std::span<const DrawItem* const> list, const PassValues& pass,
                              GlProgram* onlyProgram)
{
    if (list.empty())
        return;
    instances.clear();
    for (const DrawItem* item : list)
        instances.push_back({item->matrix, AsVector(item->color)});
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);

    const bool isShadowPass = onlyProgram != nullptr;
    // Whatever is a uniform or a binding has to be the same throughout a draw; only matrix and
    // colour vary by instance. The joints are uniforms as well, so two items share a draw only if
    // they point at the same pose, or both have none.
    const auto isSameDraw = [isShadowPass](const DrawItem& a, const DrawItem& b) {
        return a.mesh == b.mesh && a.submesh == b.submesh && a.joints.data() == b.joints.data() &&
               (isShadowPass || (a.material == b.material && a.properties == b.properties &&
                                 a.receivesShadows == b.receivesShadows));
    };
    // Each turn takes the longest run of equal items. A list A A B A gives three draws, of 2, 1
    // and 1 instances.
    for (size_t first = 0; first < list.size();) {
        const DrawItem& item = *list[first];
        size_t end = first + 1;
        while (end < list.size() && isSameDraw(item, *list[end]))
            ++end;
        const auto count = static_cast<GLsizei>(end - first);
        const size_t start = first;
        // Moves on before the checks below, so that each continue skips the whole run and the loop
        // still ends.
        first = end;

        GlProgram* program = onlyProgram ? onlyProgram : Program(item.material->Shader());
        if (!program)
            continue;
        UseProgram(*program, pass);
        if (!isShadowPass) {
            SetMaterialInputs(*program, *item.material, item.properties);
            glUniform1f(program->Location("u_ReceivesShadows"),
                        pass.hasShadows && item.receivesShadows ? 1 : 0);
            switch (item.material->blending) {
            case Blending::Opaque: glDisable(GL_BLEND); break;
            case Blending::Transparent:
                glEnable(GL_BLEND);
                // Opacity has its own factors so that a render texture stays premultiplied. White
                // at 0.5 over a fully transparent pixel leaves colour 0.5 and opacity 0.5; with
                // the colour's factors for both, the opacity would come out as 0.25.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case Blending::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                break;
            }
        }
        if (item.material->isDoubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);

        const GpuMesh& mesh = MeshOf(*item.mesh);
        // Checked against the ranges just looked up, so an item that asks for a submesh the mesh
        // does not have is left out instead of reading beyond the list.
        if (item.submesh < 0 || static_cast<size_t>(item.submesh) >= mesh.submeshes.size())
            continue;
        // Takes both a pose from the item and weights in the mesh. The uniform is sent as 0 too,
        // since the program still holds the value of the draw before.
        const bool isSkinned = !item.joints.empty() && item.mesh->IsSkinned();
        glUniform1f(program->Location("u_IsSkinned"), isSkinned ? 1 : 0);
        if (isSkinned)
            glUniformMatrix4fv(program->Location("u_Joints[0]"),
                               static_cast<GLsizei>(std::min(item.joints.size(), MaxJoints)), GL_FALSE,
                               glm::value_ptr(item.joints.front()));
        const GpuMesh::Range range = mesh.submeshes[static_cast<size_t>(item.submesh)];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Instanced drawing here has no first instance, so the pointers are moved to the run's
        // start instead. For a run that begins at item 3 that is byte 240, with the columns at
        // 240, 256, 272 and 288 and the tint at 304.
        const size_t base = start * sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(Model + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
        glVertexAttribPointer(Tint, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(range.offset), count);
        ++stats->drawCalls;
        stats->instances += count;
        // Three indices make a triangle: 36 indices drawn for 10 instances count as 120.
        stats->triangles += static_cast<long>(range.count / 3) * count;
    }
}

// Draws the depth of what the sun sees into the shadow map and fills in the shadow values of pass.
// Returns false with pass untouched when shadows are off, there is no sun that casts them, or the
// shader is missing. It refills items and order and leaves its own framebuffer and viewport set,
// so DrawCamera calls it before setting up its own.
bool Renderer::Gpu::DrawShadows(const Camera* camera, const Mat4& view, const Mat4& projection,
                                PassValues& pass)
{
    const RenderSettings& settings = RenderSettings::Get();
    const Light* sun = Light::Sun();
    if (!settings.areShadowsOn || !sun || sun->shadows == Shadows::None || settings.shadowDistance <= 0)
        return false;
    GlProgram* program = Program("shadow");
    if (!program)
        return false;

    // The box, seen from the sun, around the part of the camera's view that takes shadows.
    const Mat4 toWorld = glm::inverse(projection * view);
    const float nearDepth = camera ? camera->nearPlane : 0.3f;
    const float farDepth =
        camera ? std::min(camera->farPlane, settings.shadowDistance) : settings.shadowDistance;
    const Vec3 direction = sun->Direction();
    // The view cannot be built when the up direction is parallel to the sun's. A sun straight
    // overhead has |y| = 1 and takes the z axis instead.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Axis::Z : Axis::Y;
    const Mat4 sunView = glm::lookAtLH(Vec3(), direction, up);
    Bounds box;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f}) {
                // Takes a corner of the clip-space cube back into the world; the division by w
                // undoes the perspective.
                Vec4 corner = toWorld * Vec4(x, y, z, 1);
                Vec3 point = Vec3(corner) / corner.w;
                // Along the view from the eye, cut at the shadow distance.
                const Vec3 along = point - pass.eye;
                // The third column of the inverse view is the camera's forward direction in the
                // world, so this is how far ahead of the eye the corner lies. With a far plane at
                // 160 and a shadow distance of 45, a far corner at depth 160 is pulled in along
                // its line to the eye by 45 / 160, to depth 45. A smaller box gives finer texels.
                const float depth = glm::dot(along, Normalized(Vec3(glm::inverse(view)[2])));
                const float wanted = z < 0 ? nearDepth : farDepth;
                if (depth > 0)
                    point = pass.eye + along * (wanted / depth);
                box.Encapsulate(Vec3(sunView * Vec4(point, 1)));
            }
    // Whole texels, so that the shadows' edges do not crawl as the camera moves.
    const float texel = std::max(box.max.x - box.min.x, box.max.y - box.min.y) /
                        static_cast<float>(settings.shadowResolution);
    if (texel <= 0)
        return false;
    // Rounds the lower corner down to a multiple of the texel. A box 64 units wide on a map of
    // 1024 has texels of 0.0625, so a corner at 10.1 moves to 161 × 0.0625 = 10.0625.
    const Vec2 low = glm::floor(Vec2(box.min) / texel) * texel;
    const Vec2 high = low + Vec2(texel * static_cast<float>(settings.shadowResolution));
    // Whatever stands between the sun and the box casts into it.
    const Mat4 sunProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, box.min.z - 80, box.max.z + 1);
    const Mat4 sunViewProjection = sunProjection * sunView;

    DrawView shadowView{
        .camera = camera, .isShadowPass = true, .viewProjection = sunViewProjection, .eye = pass.eye};
    if (camera) {
        shadowView.cullingMask = camera->cullingMask;
        shadowView.layerCullDistances = camera->layerCullDistances;
    }
    // Culls by the sun's box and not by the camera's view, so that something outside the picture
    // can still throw its shadow into it.
    shadowView.planes = PlanesOf(sunViewProjection);
    items.clear();
    for (const DrawSource* source : DrawSource::All())
        source->Collect(shadowView, items);
    order.clear();
    for (const DrawItem& item : items)
        if (item.castsShadows && !item.material->IsTransparent())
            order.push_back(&item);
    // Mesh and submesh are enough as a key, since DrawItems ignores materials in the shadow pass:
    // one mesh worn with several materials can become a single draw.
    std::ranges::sort(order, [](const DrawItem* a, const DrawItem* b) {
        return std::tie(a->mesh, a->submesh) < std::tie(b->mesh, b->submesh);
    });
    stats->shadowCasters += static_cast<int>(order.size());

    EnsureShadowMap(settings.shadowResolution);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, shadowSize, shadowSize);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so the mask has to be on before the map can be emptied.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Stores depths slightly farther from the sun than they are, more so on slanted faces, so that
    // a lit surface does not shade itself where the map's texels are coarser than the picture.
    glPolygonOffset(1.5f, 3);
    glDisable(GL_BLEND);
    PassValues shadowPass{.viewProjection = sunViewProjection, .eye = pass.eye};
    // The shadow program may still hold the sun's matrix of the camera drawn before, so a new
    // stamp makes UseProgram send this one.
    ++passStamp;
    DrawItems(order, shadowPass, program);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Applied from right to left: clip coordinates from −1 to 1 are halved and then moved by 0.5,
    // so −1 becomes 0 and 1 stays 1, as texture coordinates and stored depths run.
    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    pass.shadowMatrix = toTexture * sunViewProjection;
    pass.hasShadows = true;
    pass.shadowTexel = 1.0f / static_cast<float>(shadowSize);
    pass.shadowNormalOffset = texel * 1.5f;
    return true;
}

// Fills what the opaque items left free with one triangle. Without a sky material or its shader
// nothing is drawn, and the fog colour that DrawCamera cleared to stays visible.
void Renderer::Gpu::DrawSky(const Mat4& viewProjection, const PassValues& pass)
{
    const auto& sky = RenderSettings::Get().sky;
    GlProgram* program = sky ? Program(sky->Shader()) : nullptr;
    if (!program)
        return;
    UseProgram(*program, pass);
    const Mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program->Location("u_InverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    SetMaterialInputs(*program, *sky, nullptr);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // A triangle at the far plane has the same depth as a cleared pixel and would fail GL_LESS.
    // Draw sets GL_LESS only once a frame, so it is put back below, and with the depth mask off
    // the sky leaves no depth behind.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    ++stats->drawCalls;
}

// With a null camera it only clears and draws the sky, seen from the origin at 60 degrees; Draw
// uses that when no camera shows on the screen.
void Renderer::Gpu::DrawCamera(const Camera* camera, Rect pixels)
{
    const Mat4 view = camera ? camera->ViewMatrix() : Mat4(1);
    const Mat4 projection =
        camera ? camera->ProjectionMatrix()
               : glm::perspectiveLH_NO(Radians(60), DivideOr(pixels.size.x, pixels.size.y, 1), 0.3f, 1000.0f);
    const Mat4 viewProjection = projection * view;
    PassValues pass{.viewProjection = viewProjection,
                    .eye = camera ? camera->GetEntity().Position() : Vec3()};

    // Comes before the target is bound, since it binds the shadow map's framebuffer. Its result
    // need not be looked at, as pass.hasShadows carries it to DrawItems.
    if (camera)
        DrawShadows(camera, view, projection, pass);

    RenderTexture* targetTexture = camera ? camera->targetTexture.get() : nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER,
                      targetTexture ? RenderTargetOf(*targetTexture).DrawnInto() : SceneTarget());
    glViewport(static_cast<GLint>(pixels.min.x), static_cast<GLint>(pixels.min.y),
               static_cast<GLsizei>(pixels.size.x), static_cast<GLsizei>(pixels.size.y));
    glScissor(static_cast<GLint>(pixels.min.x), static_cast<GLint>(pixels.min.y),
              static_cast<GLsizei>(pixels.size.x), static_cast<GLsizei>(pixels.size.y));
    // The viewport does not limit glClear but the scissor does, so a camera that covers part of
    // the screen clears only its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const CameraClear clear = camera ? camera->clear : CameraClear::Sky;
    // Reads the camera only when clearing to a colour, which a null camera never does because it
    // counts as CameraClear::Sky.
    const Color background =
        clear == CameraClear::Color ? camera->background : RenderSettings::Get().fogColor;
    // A texture keeps the background's opacity, premultiplied; the screen is opaque.
    const float opacity = targetTexture && clear == CameraClear::Color ? Clamp01(background.a) : 1;
    // A red background with an opacity of 0.5 clears a texture to (0.5, 0, 0, 0.5), and the screen
    // to (1, 0, 0, 1).
    glClearColor(background.r * opacity, background.g * opacity, background.b * opacity, opacity);
    glClear(clear == CameraClear::DepthOnly ? GL_DEPTH_BUFFER_BIT
                                            : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Raised after the shadow map, which used a stamp of its own, so that every program gets this
    // view's matrix and shadow values.
    ++passStamp;

    if (camera) {
        DrawView drawView{.camera = camera,
                          .viewProjection = viewProjection,
                          .eye = pass.eye,
                          .cullingMask = camera->cullingMask,
                          .layerCullDistances = camera->layerCullDistances,
                          .planes = PlanesOf(viewProjection)};
        items.clear();
        for (const DrawSource* source : DrawSource::All())
            source->Collect(drawView, items);

        order.clear();
        for (const DrawItem& item : items)
            if (!item.material->IsTransparent())
                order.push_back(&item);
        // After the material's own order, the key holds what DrawItems compares, apart from the
        // pose, so that equal items end up side by side. Pointers are compared by address: which
        // material goes first does not matter, only that its items stay together.
        std::ranges::sort(order, [](const DrawItem* a, const DrawItem* b) {
            return std::tuple(a->material->order, a->material, a->mesh, a->submesh, a->properties,
                              a->receivesShadows) < std::tuple(b->material->order, b->material, b->mesh,
                                                               b->submesh, b->properties, b->receivesShadows);
        });
        DrawItems(order, pass, nullptr);
    }

    // After the opaque items, so that hidden sky is not shaded, and before the transparent ones,
    // which have to blend over it.
    if (clear == CameraClear::Sky)
        DrawSky(viewProjection, pass);

    if (camera) {
        order.clear();
        for (const DrawItem& item : items)
            if (item.material->IsTransparent())
                order.push_back(&item);
        // The farthest along the view first; within a millimetre, in the order collected, as a canvas
        // wants its pieces.
        const Vec3 eye = pass.eye;
        const Vec3 forward = camera->GetEntity().Rotation() * Axis::Z;
        // Rounding gives every item a fixed key, which a sort needs; comparing pairs with a
        // tolerance would not give a consistent order. Depths 10.0004 and 9.9996 both become
        // 10000, and the item's address then decides. The minus in the key puts the farthest
        // first.
        const auto depthOf = [eye, forward](const DrawItem* item) {
            return std::round(glm::dot(Vec3(item->matrix[3]) - eye, forward) * 1000);
        };
        std::ranges::sort(order, [&depthOf](const DrawItem* a, const DrawItem* b) {
            return std::tuple(a->material->order, -depthOf(a), a) <
                   std::tuple(b->material->order, -depthOf(b), b);
        });
        // Transparent items are still hidden by opaque ones but write no depth, so that one does
        // not cut out another that is drawn later.
        glDepthMask(GL_FALSE);
        DrawItems(order, pass, nullptr);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    if (targetTexture)
        FinishRenderTarget(*targetTexture);
}

// Making the Gpu calls GL at once, so the context has to exist before this. The samples asked for
// are cut to the driver's limit, and filtering is kept only if that leaves one: asking for 4
// samples and the filter gives the filter only on a driver without multisampling.
Renderer::Renderer(int samples, bool filtersEdges) : _gpu(std::make_unique<Gpu>())
{
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    _gpu->samples = Clamp(samples, 1, static_cast<int>(most));
    _gpu->filtersEdges = filtersEdges && _gpu->samples == 1;
    ScreenCapture::SetScreenExists(true);
}

Renderer::~Renderer()
{
    ScreenCapture::SetScreenExists(false);
}

// Draws one whole frame into the screen's framebuffer without swapping it, which is left to the
// caller.
void Renderer::Draw()
{
    Gpu& gpu = *_gpu;
    _stats = {};
    gpu.stats = &_stats;
    ++gpu.frame;
    // Other code may have bound a program since the last frame, so the first UseProgram must not
    // trust what was remembered.
    gpu.currentProgram = nullptr;
    // Taken anew each frame so that a change of the settings shows at once; a material with its
    // own "_FogColor" is found first and wins.
    gpu.defaults.SetColor("_FogColor", RenderSettings::Get().fogColor);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Front faces run clockwise as seen from the front, the opposite of GL's default. Meshes wound
    // the other way would show their insides.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const Vec2 screen = Device::Get().screenSize;
    gpu.EnsureTarget(screen);
    gpu.EnsureFilteredTarget(screen);

    // Those that draw into textures first, so that the screen shows their pictures of this frame; then
    // by depth; among equals, in the order in which they began to run.
    std::vector<std::tuple<bool, float, size_t>> order;
    const auto& cameras = SceneLists::Get().cameras;
    // false sorts before true, which puts the cameras with a target texture in front. The index
    // settles equal depths, since the sort by itself does not keep equal elements in order.
    for (size_t i = 0; i < cameras.size(); ++i)
        order.emplace_back(!cameras[i]->targetTexture, cameras[i]->depth, i);
    std::ranges::sort(order);
    for (const auto& [isOnScreen, depth, index] : order)
        if (!isOnScreen)
            gpu.DrawCamera(cameras[index], cameras[index]->PixelRect());
    // With no camera for the screen, the sky is drawn alone, so that the screen does not keep an
    // old picture.
    if (std::ranges::none_of(order, [](const auto& camera) { return std::get<0>(camera); }))
        gpu.DrawCamera(nullptr, {{}, screen});
    for (const auto& [isOnScreen, depth, index] : order)
        if (isOnScreen)
            gpu.DrawCamera(cameras[index], cameras[index]->PixelRect());
    // What follows covers the whole screen, and the last camera's rectangle must not cut it.
    glDisable(GL_SCISSOR_TEST);
    if (gpu.filtersEdges)
        gpu.FilterEdges(screen);
    glBindVertexArray(0);

    // The interface over every camera's view, with the same samples to a pixel; over the filtered
    // picture, unfiltered, since its letters are smooth already.
    if (!Ui::CanvasDrawList::Current().batches.empty() || gpu.canvas) {
        // The filter has already put its picture on the screen, so the interface goes straight
        // there; with several samples it joins the cameras' picture before the resolve.
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.samples > 1 ? gpu.target : 0);
        glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
        if (!gpu.canvas)
            gpu.canvas = std::make_unique<CanvasPass>();
        _stats.drawCalls += gpu.canvas->Draw(screen, [&gpu](const Ui::CanvasBatch& batch) -> GLuint {
            const auto found = gpu.renderTargets.find(batch.texture->Id());
            // Looks the texture up without making a target, so one that no camera has drawn gives
            // 0. A found one is marked as used, which keeps a picture alive that is shown but no
            // longer drawn.
            if (found == gpu.renderTargets.end())
                return 0;
            found->second.lastUsed = gpu.frame;
            return found->second.color;
        });
    }

    if (gpu.samples > 1) {
        // Resolves the samples onto the screen; what was drawn with them is not kept.
        const auto width = static_cast<GLint>(screen.x);
        const auto height = static_cast<GLint>(screen.y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // GL keeps errors until they are asked for, so older ones are cleared away first and the
        // test after the blit speaks of the blit alone. This happens for the first resolve only,
        // as asking can make the program wait for the driver.
        if (!gpu.isTargetChecked)
            while (glGetError() != GL_NO_ERROR) {
            }
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (!std::exchange(gpu.isTargetChecked, true) && glGetError() != GL_NO_ERROR) {
            Log::Warning("The driver cannot resolve {} samples to a pixel onto the screen; edges stay rough",
                         gpu.samples);
            // From the next frame on, the cameras draw straight onto the screen.
            gpu.samples = 1;
        }
        const GLenum drawn[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, drawn);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    if (gpu.frame % KeepUnused == 0)
        gpu.ForgetUnused();

    // Comes last because ReadScreen reads the screen's framebuffer, which holds the finished
    // picture only after the resolve.
    for (const std::string& path : ScreenCapture::TakeRequests())
        Log::CatchErrors([&] {
            ScreenCapture::WritePng(ReadScreen(), path);
            Log::Info("The screen is saved to {}", path);
        });
}

// May be less than the constructor was asked for: cut to the driver's limit, or 1 after the driver
// refused.
int Renderer::Samples() const
{
    return _gpu->samples;
}

bool Renderer::FiltersEdges() const
{
    return _gpu->filtersEdges;
}

// Returns rows from the bottom up, as glReadPixels gives them. It has to run before the buffers
// are swapped, after which the content of the back buffer is undefined.
Texture Renderer::ReadScreen() const
{
    const Vec2 size = Device::Get().screenSize;
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return {width, height, std::move(pixels)};
}

} // namespace Engine
