#pragma once

#include <string>
#include <vector>

#include "avatars/effects/effect_cache.h"
#include "script-host/support/singleton.h"

namespace client {

class EffectController;

/// Hands out effects by resource path and takes them back when they stop.
///
/// A stopped effect waits, inactive, in the cache and is handed out again for its path, the most
/// recently returned first; only when none is cached does the object pool make or give an instance.
/// Effects never go back to the object pool. The manager also holds the effect quality level that
/// `EffectFlag` parts compare against, and an optional cap on the number of live effects.
class EffectManager : public Singleton<EffectManager> {
 public:
  /// Effect quality: `EffectFlag` parts of a higher level remove themselves as they wake.
  int EffectLevel = 5;
  /// Cap on counted live effects; 0 or less means none. Effects from the cache and those marked
  /// `DontLimit` are not counted. Past the cap the oldest counted effect stops.
  int EffectNumLimit = -1;

  /// An effect for the resource path, or none for an empty path, a path the pool cannot provide,
  /// or an instance without an EffectController (which is given back to the pool).
  Handle<EffectController> CreateEffect(const std::string& effectPathFilename);

  /// Takes a stopped effect back into the cache; none, a destroyed or a cached effect changes
  /// nothing.
  void RecycleEffect(Handle<EffectController> effectController);

  /// Empties the cache, destroying the cached effects' objects when asked, and the live list.
  void OnDestroy(bool destoryGameObject);

  SK_HOST_SECTION;

  const EffectCache& cache() const { return mEffectCache; }
  const std::vector<Handle<EffectController>>& use_effects() const { return mUseEffects; }

 private:
  Handle<EffectController> NewEffect(const std::string& effectPathFilename);
  void CountAgainstCap(Handle<EffectController> effect);

  EffectCache mEffectCache;
  std::vector<Handle<EffectController>> mUseEffects;  // Oldest first; kept while capped.
};

}  // namespace client
