#pragma once

#include <vector>

#include "base/any.h"

// A bare object leaves most of its class's code by an early return. These are set up as a game
// would, out of BattleSources, which must be in the open pack.

namespace test {

/// A widget that is drawn, an avatar with its model, and the like. Null for other classes.
Any WorkingSample(const base::TypeInfo& type);

/// The paths and names that mean something to those samples.
const std::vector<Any>& KnownTexts();

}  // namespace test
