#pragma once

#include <vector>

#include "base/types/annotations.h"
#include "platform/engine/math/vector3.h"

namespace client {

/// The three lanes of a battleground, for its test scene: given four lane points P0..P3 (of which
/// x and y count), lane 0 runs up the left from P0 to P1, lane 1 across the top from P1 to P2, and
/// lane 2 down the right from P2 to P3. The corners are cut at 45 degrees, so that a lane's ends
/// move with a point's distance from the lane's line.
class SK_STATIC BattlegroundHelper {
 public:
  using Vector3 = OrvanEngine::Vector3;

  /// The lane, 0 to 2, of a base point; 0 for a point that lies in none. Throws for fewer than
  /// four lane points.
  static int GetLineIndex(float baseX, float baseY, const std::vector<Vector3>& lanePoints);

  /// `count` points spread evenly along the base point's lane over `len` about it, going round a
  /// corner onto the next lane where the span runs past it. Each lies at z 0.
  static std::vector<Vector3> RandomPoints(float baseX, float baseY,
                                           const std::vector<Vector3>& lanePoints, int count,
                                           float len);
};

}  // namespace client
