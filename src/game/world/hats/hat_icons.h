#pragma once

#include <string>

/// The hats' icons, for the shop's tiles: each hat's detailed make drawn on a transparent square, lit
/// over the camera's shoulder by the world's sun and turned a little to show its side. An icon is drawn
/// the first time it is loaded, off in a corner of the world that only its own camera sees, and read
/// back into the interface atlas; the sprite can be shown at once, and is transparent until the next
/// frame with a window has drawn it. Without a window it stays transparent.
///
///     Game::Views::Gameplay::RegisterHatIcons("Hats/Sprites", "Hats/HiPoly");
///     tile.SetSprite(Engine::Resources::Load<Engine::Ui::Sprite>("Hats/Sprites/TopHat"));
namespace Game::Views::Gameplay {

/// Pixels to a side: sharp on a tile of 120 canvas units at the largest screens.
inline constexpr int HatIconSize = 192;

/// Makes the icons loadable under the folder, drawn from the detailed hats under theirs (which
/// RegisterHats makes loadable); once a run.
void RegisterHatIcons(const std::string& folder, const std::string& detailedFolder);

} // namespace Game::Views::Gameplay
