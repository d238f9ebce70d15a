#pragma once

#include "game/world/hats/hat_shapes.h"

/// The makers of the hats, one a hat, each adding its pieces to the maker's entity. They are listed by
/// the catalogue in toy_hats.cpp; the common hats are in common_hats.cpp, the premium ones in
/// premium_hats.cpp.
namespace Game::Views::Gameplay::Hats {

void Cap(HatMaker& hat);
void Beanie(HatMaker& hat);
void TopHat(HatMaker& hat);
void PartyHat(HatMaker& hat);
void ChefHat(HatMaker& hat);
void CowboyHat(HatMaker& hat);
void BowlerHat(HatMaker& hat);
void Sombrero(HatMaker& hat);
void PropellerCap(HatMaker& hat);
void PirateHat(HatMaker& hat);
void WizardHat(HatMaker& hat);
void BunnyEars(HatMaker& hat);

void VikingHelmet(HatMaker& hat);
void KnightHelmet(HatMaker& hat);
void RoyalCrown(HatMaker& hat);
void AstronautHelmet(HatMaker& hat);
void UnicornHorn(HatMaker& hat);
void GoldenHalo(HatMaker& hat);

} // namespace Game::Views::Gameplay::Hats
