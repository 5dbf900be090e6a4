#pragma once

#include <map>
#include <string>
#include <vector>

#include "script-host/support/singleton.h"

namespace client {

class FollowControl;
class NewFollowControl;

/// Pools of homing followers by effect path, and a cap on how many fly at once. Followers come
/// from the object pool once and never go back to it; `Clear` forgets the idle ones.
///
/// A follower handed back is deactivated and loses its target. Only one that is out counts back
/// in, once, and is pooled when its path still has a list; one forgotten by `Clear` is only put
/// away.
template <class Follower, class Factory>
class FollowPools {
 public:
  /// Null at the cap, or when the object pool has nothing for the path.
  Handle<Follower> GetFollow(const std::string& effectPath);
  void Recycle(Handle<Follower> control);
  void Clear();

  SK_HOST_SECTION;

  int live() const { return static_cast<int>(live_.size()); }

 protected:
  FollowPools() = default;
  int followCount = 0;

 private:
  std::map<std::string, std::vector<Handle<Follower>>> pool;
  std::vector<Handle<Follower>> live_;  // Handed out and not yet back.
};

/// The one-phase followers; at most `MaxFollow` at once.
class FollowFactory final : public Singleton<FollowFactory>,
                            public FollowPools<FollowControl, FollowFactory> {
 public:
  static inline int MaxFollow = 10;

  Handle<FollowControl> GetFollow(const std::string& effectPath) {
    return FollowPools::GetFollow(effectPath);
  }
  void Recycle(Handle<FollowControl> control) { FollowPools::Recycle(control); }
  void Clear() { FollowPools::Clear(); }
};

/// The two-phase followers; at most `MaxFollow` at once.
class NewFollowFactory final : public Singleton<NewFollowFactory>,
                               public FollowPools<NewFollowControl, NewFollowFactory> {
 public:
  static inline int MaxFollow = 30;

  Handle<NewFollowControl> GetFollow(const std::string& effectPath) {
    return FollowPools::GetFollow(effectPath);
  }
  void Recycle(Handle<NewFollowControl> control) { FollowPools::Recycle(control); }
  void Clear() { FollowPools::Clear(); }
};

}  // namespace client
