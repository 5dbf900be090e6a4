#pragma once

#include "support/battle/battle_sources.h"

namespace test {

/// Units/Toon: the hero, drawn as a 2 x 2 quad over x -1..1 and y 0..2, facing -z, by
/// "Shader/Cartoon Silhoutte" in the colour (1, 0.5, 0.25). Its machine Units/ToonMachine has
/// Stand, and Hit by the trigger "hit", which pushes Looks/Struck at 0.1 s and lasts 1 s.
///
/// Looks/Struck (0.5 s), Looks/Hurt (1 s), Looks/Grey, Looks/Soul (an AbstractSoul of 0.5 s, grey
/// and beating), Looks/Red and Looks/Scarlet (both tints of red), Looks/Blue, Looks/Plain (a look
/// of no kind), all of duration 1 s unless said.
Sources LookSources();

}  // namespace test
