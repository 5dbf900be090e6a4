#pragma once

#include <string>
#include <vector>

#include "avatars/effects/effect_cache.h"
#include "base/event.h"
#include "platform/engine/scene/game_object.h"
#include "script-host/support/singleton.h"

namespace client {

class AvatarControl;
class EffectController;

/// Hands out effects by resource path and takes them back when they stop.
///
/// A stopped effect waits, inactive, in the cache and is handed out again for its path, the most
/// recently returned first; only when none is cached does the object pool make or give an instance.
/// Effects never go back to the object pool. The manager also holds the effect quality level that
/// `EffectFlag` parts compare against, an optional cap on the number of live effects, and the
/// event by which effects that join units follow a unit that changes its model.
class EffectManager : public Singleton<EffectManager> {
 public:
  /// A unit changed form: the unit, its old model, its new model.
  using ChangeFormEvent =
      Event<Ref<AvatarControl>, Handle<OrvanEngine::GameObject>, Handle<OrvanEngine::GameObject>>;

  /// Effect quality: `EffectFlag` parts of a higher level remove themselves as they wake.
  int EffectLevel = 5;
  /// Cap on counted live effects; 0 or less means none. Effects from the cache and those marked
  /// `DontLimit` are not counted. Past the cap the oldest counted effect stops.
  int EffectNumLimit = -1;
  /// Raised by a unit after it bound its effects to its new model. Effects that draw lines or
  /// triangles between units listen to it while they do.
  ChangeFormEvent OnChangeForm;

  /// An effect for the resource path, or none for an empty path, a path the pool cannot provide,
  /// or an instance without an EffectController (which is given back to the pool).
  Handle<EffectController> CreateEffect(const std::string& effectPathFilename);

  /// Takes a stopped effect back into the cache; none, a destroyed or a cached effect changes
  /// nothing.
  void RecycleEffect(Handle<EffectController> effectController);

  /// Empties the cache, destroying the cached effects' objects when asked, and the live list, and
  /// drops every form-change handler.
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
