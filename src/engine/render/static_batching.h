#pragma once

namespace Engine {

class Entity;

/// Merges what stands still into fewer, larger meshes, so that it is drawn in fewer calls.
namespace StaticBatching {

/// Combines the meshes of the running renderers below the root (the root's own included) that share
/// their materials, layer and shadow settings into one renderer each, on a new child of the root, and
/// switches the originals off. The combined meshes follow the root if it moves; the originals' own
/// moves no longer show. Renderers with values of their own other than "_Color" are left alone.
/// Returns the number of renderers made.
int Combine(Entity& root);

} // namespace StaticBatching
} // namespace Engine
