#pragma once

#include <vector>

#include "platform/engine/math/vector3.h"

namespace client {

/// The uniform Catmull-Rom path through control points, without a loop: the first point, then for
/// each segment `steps` + 1 points up to and including its end. The ends stand in for the missing
/// neighbours. Writes into `path`, which keeps its memory.
void CatmullRomPath(const OrvanEngine::Vector3* controls, int count, int steps,
                    std::vector<OrvanEngine::Vector3>& path);

}  // namespace client
