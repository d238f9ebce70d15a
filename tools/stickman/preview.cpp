/*
 * Draws the clips of a written model file on the CPU, with no window or graphics card.
 * WritePreviews loads the file and lays out one Canvas per strip; for each frame Posed turns a
 * clip time into node matrices, which both views share. Canvas then skins the vertices, projects
 * them without perspective and fills triangles against its own depth buffer, before Save hands the
 * pixels to SDL. A cell must be cleared before it is drawn, because the depth buffer starts at
 * zero and would hide whatever lies farther.
 */
#include "engine/core/files.h"
#include "stickman.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Stickman {
namespace {

// At 80 pixels a metre a cell shows 3 m across, and the 236 rows above its 24-row ground band show
// 2.95 m. Larger figures are cut off at the cell's edges.
constexpr int CellWidth = 240;
constexpr int CellHeight = 260;
constexpr float PixelsPerMetre = 80;

struct View {
    Vec3 forward, right, up;
};

// Builds the axes from world up, so the direction must not be straight up or down, where the cross
// product vanishes. For (1, 0.05, 0) right comes out as (0, 0, 1), so a figure facing +z looks to
// the right of the picture.
View Looking(Vec3 towardCamera)
{
    const Vec3 forward = -Engine::Normalized(towardCamera);
    const Vec3 right = Engine::Normalized(glm::cross(Vec3(0, 1, 0), forward));
    return {forward, right, glm::cross(forward, right)};
}

/// The model's nodes posed by the clip at a time, in the model's space.
std::vector<Engine::Mat4> Posed(const Engine::Model& model, const Engine::AnimationClip& clip, float time)
{
    // One pass is enough only if parents stand before their children in the node list, as the
    // parent's world matrix is read while the child's is being made.
    std::vector<Engine::Mat4> world(model.nodes.size());
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const Engine::ModelNode& node = model.nodes[n];
        Engine::NodePose pose = node.rest;
        // A sampled pose replaces the whole rest pose, so nodes without a track stay at rest.
        for (const Engine::ClipTrack& track : clip.tracks)
            if (track.target == node.name)
                pose = Engine::AnimationClip::Sample(track, time, node.rest);
        const Engine::Mat4 local = Engine::PoseMatrix(pose.position, pose.rotation, pose.scale);
        world[n] = node.parent >= 0 ? world[node.parent] * local : local;
    }
    return world;
}

class Canvas {
public:
    Canvas(int width, int height)
        : _width(width), _height(height), _pixels(width * height), _depth(width * height)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float t = static_cast<float>(y) / height;
                _pixels[y * width + x] = Pack({0.62f + 0.2f * t, 0.8f + 0.1f * t, 0.95f, 1});
            }
    }

    // Readies one cell: depth beyond the figure, a ground band and a dark line at the left edge.
    // The sky stays as the constructor painted it, so a second figure in the same cell would be
    // drawn over the first.
    void Clear(int cellX, int cellY)
    {
        for (int y = cellY; y < cellY + CellHeight; ++y)
            for (int x = cellX; x < cellX + CellWidth; ++x)
                _depth[y * _width + x] = 1e9f;
        const int ground = cellY + CellHeight - 24;
        for (int y = ground; y < cellY + CellHeight; ++y)
            for (int x = cellX; x < cellX + CellWidth; ++x)
                _pixels[y * _width + x] = Pack({0.55f, 0.6f, 0.68f, 1});
        for (int y = cellY; y < cellY + CellHeight; ++y)
            _pixels[y * _width + cellX] = Pack({0.3f, 0.35f, 0.4f, 1});
    }

    void Draw(const Engine::Model& model, const Engine::ModelMesh& mesh,
              const std::vector<Engine::Mat4>& world, const View& view, int cellX, int cellY)
    {
        // Vertices number their joints by place in the skin's list, which model.joints maps to
        // nodes. The inverse bind matrix takes a vertex from the rest pose into its joint's space,
        // and the world matrix carries it to the posed place.
        std::vector<Engine::Mat4> joints(model.joints.size());
        for (size_t j = 0; j < joints.size(); ++j)
            joints[j] = world[model.joints[j]] * model.inverseBindMatrices[j];
        std::vector<Vec3> screen(mesh.vertices.size()), normals(mesh.vertices.size());
        const float originX = cellX + CellWidth * 0.5f;
        const float originY = cellY + CellHeight - 24.0f;
        for (size_t v = 0; v < mesh.vertices.size(); ++v) {
            const Engine::ModelVertex& vertex = mesh.vertices[v];
            Engine::Mat4 skin(0);
            for (int k = 0; k < 4; ++k)
                skin += joints[vertex.joints[k]] * vertex.weights[k];
            const Vec3 p = Engine::TransformPoint(skin, vertex.position);
            normals[v] = Engine::Normalized(glm::mat3(skin) * vertex.normal);
            // Pixel rows grow downward, hence the minus for y. In a level view of the upper row, a
            // point 1 m high lands on row 236 - 80 = 156. The third value is depth along the view,
            // smaller being nearer, and it may be negative.
            screen[v] = {originX + glm::dot(p, view.right) * PixelsPerMetre,
                         originY - glm::dot(p, view.up) * PixelsPerMetre, glm::dot(p, view.forward)};
        }
        const Vec3 light = Engine::Normalized({0.5f, 0.9f, 0.4f});
        for (const Engine::Submesh& part : mesh.submeshes) {
            const Engine::Vec4 base = part.material == "Skin" ? Engine::Vec4(0.3f, 0.85f, 0.35f, 1)
                                                              : Engine::Vec4(0.05f, 0.7f, 0.12f, 1);
            for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
                const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
                Triangle(screen[a], screen[b], screen[c], normals[a], normals[b], normals[c], base, light,
                         view, cellX, cellY);
            }
        }
    }

    // The surface only borrows the pixels, so freeing it leaves the canvas intact. It is freed
    // before the result is tested, so that throwing does not leak it.
    void Save(const std::string& path) const
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(_pixels.data()), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_ABGR8888);
        Engine::Files::MakeFolderOf(path);
        const int result = IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        if (result != 0)
            throw Engine::FileError(path, SDL_GetError());
    }

private:
    // Red goes in the lowest byte, which is the layout of the ABGR8888 format that Save names.
    // Adding 0.5 rounds to the nearest step instead of cutting off.
    static uint32_t Pack(Engine::Vec4 c)
    {
        const auto byte = [](float v) {
            return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
        };
        return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
    }

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc, Engine::Vec4 base, Vec3 light,
                  const View& view, int cellX, int cellY)
    {
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Fronts are clockwise with y up; these pixel rows run down, which turns the sign over.
        if (area <= 0)
            return;
        // The box is held to the cell, so a limb that reaches out cannot spill into the
        // neighbouring frame or past the pixel array.
        const int x0 = std::max(cellX, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 =
            std::min(cellX + CellWidth - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(cellY, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 =
            std::min(cellY + CellHeight - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                // Each weight is the share of the area facing that corner, and the third is what
                // remains. With corners (0, 0), (10, 0) and (0, 10), pixel (2, 3) has its centre
                // at (2.5, 3.5) and gets 0.40, 0.25 and 0.35.
                const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                const float wc = 1 - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                const float depth = wa * a.z + wb * b.z + wc * c.z;
                float& held = _depth[y * _width + x];
                if (depth >= held)
                    continue;
                held = depth;
                const Vec3 n = Engine::Normalized(na * wa + nb * wb + nc * wc);
                const float diffuse = std::max(glm::dot(n, light), 0.0f);
                // Brightens outlines: a normal square to the view adds 0.45, one halfway (dot 0.5)
                // only about 0.06, and one facing the camera nothing.
                const float rim = std::pow(1 - std::abs(glm::dot(n, view.forward)), 3.0f);
                const Engine::Vec4 color = base * (0.38f + 0.62f * diffuse) + Engine::Vec4(0.45f * rim);
                _pixels[y * _width + x] = Pack({color.r, color.g, color.b, 1});
            }
    }

    int _width, _height;
    std::vector<uint32_t> _pixels;
    std::vector<float> _depth;
};

} // namespace

void WritePreviews(const std::string& modelPath, const std::string& folder, int framesPerClip)
{
    const auto model = Engine::Model::Read(modelPath);
    const View views[] = {Looking({0.55f, 0.2f, 0.8f}), Looking({1, 0.05f, 0})};
    // Without a slash the search gives npos, and adding one wraps to 0, so a bare file name works
    // too.
    std::string name = modelPath.substr(modelPath.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    for (const Engine::ModelMesh& mesh : model->meshes) {
        // The rest pose and every clip, each a strip of frames: three-quarter view above, side view below.
        for (const auto& clip : model->clips) {
            Canvas canvas(CellWidth * framesPerClip, CellHeight * 2);
            for (int f = 0; f < framesPerClip; ++f) {
                // Spreads the frames from the clip's start to its very end, so at least two are
                // needed. Eight frames of a 1.4 s clip are 0.2 s apart.
                const float t = clip->length * static_cast<float>(f) / static_cast<float>(framesPerClip - 1);
                const auto world = Posed(*model, *clip, t);
                for (int v = 0; v < 2; ++v) {
                    canvas.Clear(f * CellWidth, v * CellHeight);
                    canvas.Draw(*model, mesh, world, views[v], f * CellWidth, v * CellHeight);
                }
            }
            canvas.Save(folder + "/" + name + "/" + mesh.name + "/" + clip->name + ".png");
            // Meshes other than the detailed one get a strip of their first clip alone.
            if (mesh.name != "Detailed")
                break;
        }
    }
}

} // namespace Stickman
