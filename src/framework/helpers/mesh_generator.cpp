/*
 * Builds a sprite's grid mesh and puts it on the entity's renderer. Generate lays out vertices and
 * texture coordinates row by row, then joins them by index, so both loops must agree on rows of
 * `_quads` + 1 vertices.
 */
#include "framework/helpers/mesh_generator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Helpers {

std::shared_ptr<Mesh> MeshGenerator::Generate()
{
    if (!_sprite)
        throw std::invalid_argument("_sprite: there is no sprite to make a mesh for");
    if (_quads < 1)
        throw std::invalid_argument("_quads: a mesh needs at least one quad");
    const int q = _quads;
    // Whole-number division: 202 pixels over 6 quads gives 33 units each, so the grid spans 198,
    // from -99 to 99.
    const int size = _pixels / q;
    const auto q1 = static_cast<uint32_t>(q + 1);

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    for (int j = 0; j <= q; ++j)
        for (int i = 0; i <= q; ++i) {
            vertices.emplace_back(static_cast<float>((i - q / 2) * size),
                                  static_cast<float>((j - q / 2) * size), 0);
            uvs.push_back(_sprite->region.At({static_cast<float>(i) / static_cast<float>(q),
                                              static_cast<float>(j) / static_cast<float>(q)}));
        }

    // Written anticlockwise as seen from −z, then reversed, which makes them clockwise: toward −z.
    std::vector<uint32_t> indices;
    for (int j = 0; j < q; ++j)
        for (int i = 0; i < q; ++i) {
            const uint32_t a = static_cast<uint32_t>(j) * q1 + static_cast<uint32_t>(i);
            const uint32_t b = a + 1;
            const uint32_t c = a + q1;
            const uint32_t d = c + 1;
            // These two quads are split along b–c and the rest along a–d. In a grid of at least
            // two quads a side, each outer corner vertex thus lies in a single triangle.
            const bool isCorner = (i == 0 && j == 0) || (i == q - 1 && j == q - 1);
            if (isCorner)
                indices.insert(indices.end(), {a, b, c, b, d, c});
            else
                indices.insert(indices.end(), {a, d, c, a, b, d});
        }
    // Reversing the whole list flips every triangle's winding, and also the order of the
    // triangles.
    std::ranges::reverse(indices);

    auto mesh = std::make_shared<Mesh>("SpriteGrid");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    // Normals are derived from the triangles, so this follows SetTriangles.
    mesh->RecalculateNormals();

    auto* renderer = GetEntity().Get<MeshRenderer>();
    (renderer ? *renderer : GetEntity().Add<MeshRenderer>()).mesh = mesh;
    return mesh;
}

} // namespace Engine::Helpers
