#pragma once

#include "wave_file.h"

#include <string>
#include <vector>

/// The game's sounds, made from nothing but arithmetic. Each effect comes with the loudness its
/// loudest 0.2 s should have (in decibels, as Measure counts them), so that the set is level-matched
/// when played in the game.
namespace Sounds {

struct Effect {
    std::string name;
    Wave wave;
    float loudness;
};

/// Raw, before their levels are set and their ends faded.
std::vector<Effect> Effects();

/// The background music: whole bars that loop without a seam.
Wave Music();

} // namespace Sounds
