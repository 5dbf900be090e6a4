/*
 * Each helper finds a motion component on a unit's or bullet's model, hands it the call's inputs
 * and leaves the movement to that component. The three that act on a unit add the component when
 * it is absent; the bullet countdown uses only one already there.
 */
#include "battle/effects/unit_motions.h"

#include "avatars/avatar/avatar_control.h"
#include "battle/effects/body_shake.h"
#include "battle/effects/delayed_recycle.h"
#include "battle/effects/npc_rebound.h"
#include "battle/effects/scene_effects.h"
#include "platform/engine/physics/collider_2d.h"
#include "resources/loader/res_loader.h"

namespace client {

void LookAtUnit(AvatarControl& unit, AvatarControl& other) {
  if (!unit.game_object || !other.game_object) return;
  const Handle<LookAtObj> look = unit.game_object->GetOrAddComponent<LookAtObj>();
  look->lookAtObj = other.game_object->get_transform();
  const Handle<OrvanEngine::Collider2D> body = other.get_avatarCollider();
  // Half the height of the collider's bounds, so bounds 3 high give 1.5. Without a collider the
  // offset is written as 0, because a reused component would otherwise keep the last unit's value.
  look->offset.y = body ? body->get_bounds().get_size().y / 2 : 0;
}

bool StartBulletCountdown(OrvanEngine::GameObject& model) {
  const Handle<BulletDelayDestroy> countdown = model.GetComponent<BulletDelayDestroy>();
  if (!countdown) return false;
  countdown->StartCoundown();
  return true;
}

void ShakeBody(AvatarControl& unit, const std::string& path) {
  // Loaded and checked first, so a bad path adds no component.
  const Ref<BodyShakeAsset> asset = ResLoader::Load<BodyShakeAsset>(path);
  if (!asset || !unit.game_object) return;
  unit.game_object->GetOrAddComponent<BodyShakeBehavor>()->Shake(asset);
}

void PlayEndMove(AvatarControl& unit, int pathCount, float duration, float rotateSpeed,
                 float topOffset, float downOffset, float leftOffset, float rightOffset) {
  if (!unit.game_object) return;
  const Handle<NPCRebound> rebound = unit.game_object->GetOrAddComponent<NPCRebound>();
  rebound->SetAvatarControl(&unit);
  rebound->Play(pathCount, duration, rotateSpeed, topOffset, downOffset, leftOffset, rightOffset);
}

}  // namespace client
