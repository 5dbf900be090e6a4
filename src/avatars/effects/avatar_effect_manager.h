#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "platform/engine/math/vector3.h"

namespace client {

class AvatarControl;
class EffectController;

/// The effects playing on one unit: it takes them from the effect manager, binds each to a bone
/// of the unit's model, plays them and keeps them listed until they go back to the cache, so that
/// the unit can stop, hide, pause, speed up or rebind all of them at once.
///
/// The lists only refer to effects, which belong to the cache. Returning an effect takes it out of
/// every list. Hit effects have a list of their own, of at most `MaxHitEffect`.
class AvatarEffectManager final : public HostObject {
 public:
  static inline int MaxHitEffect = 5;

  SK_HOST_ONLY explicit AvatarEffectManager(AvatarControl& avatar) : avatarCtrl(&avatar) {}

  /// Creates, binds, owns, plays (with its hit sound), shows or hides and lists an effect; none
  /// when the path gives none.
  Handle<EffectController> PlayEffect(const std::string& effectPathFilename);
  /// The same for an effect already taken; a true flag plays it without its hit sound.
  void PlayEffect(Handle<EffectController> effectController, bool isChangeAudioClip);

  /// Binds to the unit's bone node of that name or index; without a node the effect stays unbound.
  void BindEffect(Handle<EffectController> effectController, const std::string& bindBondName);
  void BindEffect(Handle<EffectController> effectController, int bindBoneIndex);

  /// Stops the oldest live effect of that path, by its stop rule, and returns it.
  Handle<EffectController> StopEffect(const std::string& effectPathFilename);
  /// At once, or by its sub-effects' or its own delayed stop when `stopOnDelay`.
  void StopEffect(Handle<EffectController> effectController);
  /// Stops every live effect marked `stopOnAnimStateEnd`: at each change of animation state.
  void StopBreakableEffect();
  void StopAllEffect();
  /// Destroys, outside the cache, every effect played here that has not gone back to it.
  void DestroyAllEffect();
  void DestroyEffect(Handle<EffectController> effectController);
  void StopAllEffectFollow();
  void SetVisible(bool flag);
  Handle<EffectController> GetSpecificEffect(const std::string& effectPathFilename);
  void Pause();
  void Resume();
  void ScaleAttackEffectSpeed(float speed_ratio);  ///< Effects of `effectType` 1.

  /// Takes an effect off the lists and gives it back to the effect manager.
  void Recycle(Handle<EffectController> effectController);

  /// Plays a hit effect without its hit sound, turned by its `HitEffDirWay`. Bone -1 follows the
  /// bone instead of hanging from it, 0 and up choose the bone; both stay on the cached effect.
  Handle<EffectController> HitEffectOnBoneID(const std::string& effectPathFilename,
                                             OrvanEngine::Vector3 hiterPos,
                                             OrvanEngine::Vector3 nor, int boneID);

  /// Rebinds every live effect to the unit's new model.
  void OnChangeForm();

  void DoStart() {}
  void DoUpdate() {}
  void DoEnd() {}

  SK_HOST_SECTION;

  AvatarControl* avatar() const { return avatarCtrl; }
  bool visible() const { return visible_; }
  const std::vector<Handle<EffectController>>& live() const { return mEffectControllerList; }
  const std::vector<Handle<EffectController>>& hits() const { return mHitEffect; }

 private:
  using List = std::vector<Handle<EffectController>>;

  void Bind(EffectController& effect);
  void TurnHitEffect(EffectController& effect, OrvanEngine::Vector3 hiterPos,
                     OrvanEngine::Vector3 nor) const;
  /// Calls `act` on each live effect, newest first, coping with effects that leave meanwhile.
  template <class F>
  void ForEachNewestFirst(F&& act);

  AvatarControl* avatarCtrl;  // Owns this manager.
  List mEffectControllerList;
  List mEffectControllerListToDestroy;
  bool visible_ = true;
  List mHitEffect;
};

}  // namespace client
