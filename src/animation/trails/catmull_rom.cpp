/*
 * Samples a smooth curve that passes through every control point, blending four neighbouring
 * points for each sample.
 */
#include "animation/trails/catmull_rom.h"

#include <algorithm>

namespace client {

using OrvanEngine::Vector3;

namespace {

Vector3 Blend(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float p) {
  const float p2 = p * p;
  const float p3 = p2 * p;
  // The weights sum to 1. At p = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
  return previous * (-0.5f * p3 + p2 - 0.5f * p) + start * (1.5f * p3 - 2.5f * p2 + 1) +
         end * (-1.5f * p3 + 2 * p2 + 0.5f * p) + next * (0.5f * p3 - 0.5f * p2);
}

}  // namespace

void CatmullRomPath(const Vector3* controls, int count, int steps, std::vector<Vector3>& path) {
  path.clear();
  if (count <= 0) return;
  path.push_back(controls[0]);
  const int last = count - 1;
  const int per_segment = std::max(steps, 0) + 1;
  for (int k = 0; k < last; ++k) {
    const Vector3 previous = controls[std::max(k - 1, 0)];
    const Vector3 next = controls[std::min(k + 2, last)];
    // Starts at 1 because the segment's start is already in the path; 4 controls with 2 steps give
    // 10 points.
    for (int step = 1; step <= per_segment; ++step) {
      const float p = static_cast<float>(step) / per_segment;
      path.push_back(Blend(previous, controls[k], controls[k + 1], next, p));
    }
  }
}

}  // namespace client
