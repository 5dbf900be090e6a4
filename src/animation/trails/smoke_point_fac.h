#pragma once

#include <vector>

#include "animation/trails/tm_trail_point.h"
#include "script-host/support/singleton.h"

namespace client {

/// The pool of smoke points that every plume takes from and gives back to. It keeps every point
/// that it ever made, for the rest of the process.
class SmokePointFac final : public Singleton<SmokePointFac> {
 public:
  std::vector<Ref<SmokePlumePoint>> pool;

  /// A pooled point of age 0, or a new one. Its other fields are as they were left. The newest
  /// returned comes first, which spares moving the rest.
  Ref<SmokePlumePoint> Get() {
    if (pool.empty()) return MakeRef<SmokePlumePoint>();
    Ref<SmokePlumePoint> point = std::move(pool.back());
    pool.pop_back();
    point->SetTimeActive(0);
    return point;
  }

  void Recyle(Ref<SmokePlumePoint> point) { pool.push_back(std::move(point)); }
  void Clear() { pool.clear(); }
};

}  // namespace client
