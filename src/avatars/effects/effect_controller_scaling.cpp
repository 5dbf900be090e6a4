// How an effect follows what it is bound to: scale, position and rotation, its particles' sizes,
// its fades and its render queue.

#include <algorithm>
#include <cmath>

#include "animation/looks/alpha_particle_change.h"
#include "avatars/avatar/avatar_control.h"
#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_parts.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/scene/time.h"

namespace client {

using OrvanEngine::Material;
using OrvanEngine::ParticleSystem;
using OrvanEngine::Quaternion;
using OrvanEngine::Transform;
using OrvanEngine::Vector2;

namespace {

// Below this squared length a move direction is no direction.
constexpr float kNoDirection = 1e-10f;
const std::string_view kColor = "_Color";

}  // namespace

// Both tables run parallel to WorldScaleParticleArray; an empty entry keeps a zero slot so that
// the indexes still agree. The two numbers of a size slot mean different things: the x and y sizes
// for a system with 3D sizes, otherwise the smallest and largest of its single size.
void EffectController::RecordParticleStarts() {
  initParticleScale.assign(WorldScaleParticleArray.size(), {});
  initParticleStartSpeed.assign(WorldScaleParticleArray.size(), {});
  for (std::size_t i = 0; i < WorldScaleParticleArray.size(); ++i) {
    if (const Handle<ParticleSystem>& system = WorldScaleParticleArray[i]) {
      initParticleScale[i] = system->startSize3D
                                 ? Vector2{system->startSizeX.min, system->startSizeY.min}
                                 : Vector2{system->startSize.min, system->startSize.max};
      initParticleStartSpeed[i] = {system->startSpeed.min, system->startSpeed.max};
    }
  }
}

void EffectController::UpdateWorldScale() {
  if (!WorldFollowScale || !targetTransform) return;
  // A target with world y scale 3 against an initScale.y of 2 gives a factor of 1.5.
  ScaleParticleSystemSize(targetTransform->get_lossyScale().y / initScale.y);
}

void EffectController::ScaleParticleSystemSize(float changeScaleTimes) {
  // The sign is dropped, so a mirrored target at -1.5 scales by 1.5, and with MaxFollowScale 2 a
  // factor of 5 becomes 2. Everything below multiplies recorded values, never current ones, so
  // repeated calls do not build up.
  const float f = std::min(std::abs(changeScaleTimes), MaxFollowScale);
  for (std::size_t i = 0; i < WorldScaleParticleArray.size(); ++i) {
    const Handle<ParticleSystem>& system = WorldScaleParticleArray[i];
    // Entries added to the list after the recording have no starting values and are left as they
    // are.
    if (!system || i >= initParticleScale.size()) continue;
    const Vector2 size = initParticleScale[i] * f;
    if (system->startSize3D) {
      system->startSizeX = {size.x, size.x};
      system->startSizeY = {size.y, size.y};
    } else {
      system->startSize = {size.x, size.y};
    }
    system->startSpeed = {f * initParticleStartSpeed[i].x, f * initParticleStartSpeed[i].y};
  }
  // Replaces the current offset, so a value set at run time is lost at the next scaling.
  positionOffset = initPositionOffset * f;
  RecordTrailRenderers();
  for (std::size_t i = 0; i < trailRenderers.size(); ++i) {
    if (const Handle<OrvanEngine::TrailRenderer>& trail = trailRenderers[i]) {
      trail->startWidth = f * initTrailRendererWidths[i].x;
      trail->endWidth = f * initTrailRendererWidths[i].y;
    }
  }
}

void EffectController::RecordTrailRenderers() {
  // Runs on the first scaling only, and before that call changes a width, so the recorded widths
  // are unscaled. Trails that are inactive at that moment are not in the list and do not scale
  // later.
  if (std::exchange(isLoadTrailRenderer, true)) return;
  get_gameObject()->ForEachComponent<OrvanEngine::TrailRenderer>(
      OrvanEngine::SearchScope::kActiveChildren, [&](OrvanEngine::TrailRenderer& trail) {
        trailRenderers.emplace_back(&trail);
        initTrailRendererWidths.push_back({trail.startWidth, trail.endWidth});
      });
}

// Works in one of two ways. In follow mode the target's world scale drives the local scale;
// otherwise, with IsFollowTargetAvatarScale, the unit's effect scale is applied to baseSize. Both
// compare with the last scale seen and return early when nothing has changed.
void EffectController::UpdateScale() {
  const Ref<AvatarEffectManager> unit = effectControl.Lock();
  AvatarControl* const avatar = unit ? unit->avatar() : nullptr;
  Transform& self = *get_transform();
  if (mFollowScale && targetTransform) {
    const Vector3 seen = targetTransform->get_lossyScale();
    if (seen == lastScale) return;
    Vector3 scale = self.get_localScale();
    if (OnlyFollowDir) {
      // Takes only the side the target faces: a local x of 1.5 with a target x of -2 becomes -1.5.
      // The size and the other axes stay.
      scale.x = seen.x > 0 ? std::abs(scale.x) : -std::abs(scale.x);
    } else if (FollowScaleNoDir) {
      // The absolute value keeps a mirrored target from flipping the effect: an initScale.x of 1
      // and a target x of -1.5 give 1.5. The z scale is left alone.
      scale.x = std::min(std::abs(initScale.x * seen.x), MaxFollowScale);
      scale.y = std::min(initScale.y * seen.y, MaxFollowScale);
    } else {
      if (followScaleX) scale.x = std::min(initScale.x * seen.x, MaxFollowScale);
      if (followScaleY) scale.y = std::min(initScale.y * seen.y, MaxFollowScale);
      if (followScaleZ) scale.z = std::min(initScale.z * seen.z, MaxFollowScale);
    }
    if (WorldFollowScale) ScaleParticleSystemSize(seen.y / initScale.y);
    if (IsFollowTargetAvatarScale && avatar) {
      scale *= avatar->GetEffectScaleSize(OrvanEngine::Time::get_frameCount());
    }
    self.set_localScale(scale);
    // Remembers the target's scale, not the effect's own, since that is what the test above
    // compares.
    lastScale = seen;
  } else if (IsFollowTargetAvatarScale && avatar && avatar->game_object) {
    const Vector3 model_scale = avatar->game_object->transform().get_localScale();
    if (model_scale == lastTargetAvatarScale) return;
    lastTargetAvatarScale = model_scale;
    // Starts from baseSize rather than the current scale, so successive changes do not multiply
    // together.
    self.set_localScale(baseSize * avatar->GetEffectScaleSize(OrvanEngine::Time::get_frameCount()));
  }
}

void EffectController::UpdatePosition() {
  if (!mFollowPosition || !targetTransform) return;
  Transform& self = *get_transform();
  const Vector3 target = targetTransform->get_position();
  Vector3 position = self.get_position();
  // Axes that are not followed keep the effect's own world coordinate, and positionOffset plays no
  // part in this step.
  if (followPositionX) position.x = target.x;
  if (followPositionY) position.y = target.y;
  if (followPositionZ) position.z = target.z;
  self.set_position(position);
}

void EffectController::UpdateRotation() {
  Transform& self = *get_transform();
  if (FollowRotation == FollowRotWay::FollowRealRot) {
    if (!targetTransform) return;
    const Vector3 target = targetTransform->get_eulerAngles();
    Vector3 angles = self.get_eulerAngles();
    if (followRotationX) angles.x = target.x;
    if (followRotationY) angles.y = target.y;
    if (followRotationZ) angles.z = target.z;
    self.set_eulerAngles(angles);
  } else if (FollowRotation == FollowRotWay::FollowPosOffset) {
    const Ref<AvatarControl> owner = ownerAvatar.Lock();
    if (!owner) return;
    const Vector2 d = owner->diff_pos_dir;
    // A unit that is not moving gives no direction to turn to, so the effect keeps its last
    // rotation.
    if (d.get_sqrMagnitude() < kNoDirection) return;
    // A mirrored effect points the other way along its own x.
    const Vector3 from = self.get_localScale().x < 0 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
    // Turns the chosen side of the x axis onto the move direction. For a move of (1, 0), an
    // unmirrored effect turns half a circle from (-1, 0, 0), while a mirrored one needs no turn.
    self.set_localRotation(Quaternion::FromToRotation(from, {d.x, d.y, 0}));
  }
}

// Takes each material's present alpha as its full value and appends without clearing, so it has to
// run once, before any fade has changed an alpha. Only renderers on the particle systems' own
// objects are covered.
void EffectController::RecordAlphaMaterials() {
  if (!haveAlphaAnimForward && !haveAlphaAnimReverse) return;
  for (const Handle<ParticleSystem>& system : particleSystemArray) {
    if (!system) continue;
    for (const Handle<OrvanEngine::Renderer>& renderer :
         system->get_gameObject()->GetComponents<OrvanEngine::Renderer>()) {
      for (const Ref<Material>& material : renderer->get_materials()) {
        if (!material || !material->HasProperty(kColor)) continue;
        const float alpha = material->GetColor(kColor).a;
        // A material that starts fully transparent would stay at zero under any factor, so it is
        // not recorded.
        if (alpha > 0) mAlphaMaterialList.emplace_back(material, alpha);
      }
    }
  }
}

void EffectController::SetParticleAlpha(float alpha) {
  if (!haveAlphaAnimForward && !haveAlphaAnimReverse) return;
  for (const auto& [material, recorded] : mAlphaMaterialList) {
    OrvanEngine::Color color = material->GetColor(kColor);
    // Scales the recorded alpha, so a material recorded at 0.8 gets 0.4 at a factor of 0.5,
    // however often this is called.
    color.a = recorded * alpha;
    material->SetColor(kColor, color);
  }
}

void EffectController::StartFadeOut() {
  // Only arms the fade and restarts its clock; RunFades does the work, and ignores the trigger
  // unless haveAlphaAnimReverse is set.
  mTriggerAlphaAnimReverse = true;
  mEndAlphaAnimTimeReverse = 0;
}

void EffectController::RunFades(float deltaTime) {
  if (haveAlphaAnimForward && mTriggerAlphaAnimForward) {
    mEndAlphaAnimTimeForward += deltaTime;
    // With a fade time of 0.5, 0.2 seconds in gives 0.4 here and 0.6 in the fade out below. The
    // clamp makes the last step land exactly on the end value before the trigger is cleared.
    SetParticleAlpha(std::clamp(mEndAlphaAnimTimeForward / alphaAnimTimeForward, 0.0f, 1.0f));
    if (mEndAlphaAnimTimeForward >= alphaAnimTimeForward) mTriggerAlphaAnimForward = false;
  }
  // Comes second, so when both fades run in the same frame the fade out decides the alpha.
  if (haveAlphaAnimReverse && mTriggerAlphaAnimReverse) {
    mEndAlphaAnimTimeReverse += deltaTime;
    SetParticleAlpha(std::clamp(1 - mEndAlphaAnimTimeReverse / alphaAnimTimeReverse, 0.0f, 1.0f));
    if (mEndAlphaAnimTimeReverse >= alphaAnimTimeReverse) mTriggerAlphaAnimReverse = false;
  }
}

void EffectController::SetEffectAlpha(bool haveAlphaAnimReverse, bool mTriggerAlphaAnimReverse,
                                      float alphaAnimTimeReverse, float alphaEnd) {
  // The parameters hide the effect's members of the same names: the values go to the component
  // alone, and the effect's own fade settings do not change.
  AlphaParticleChange& fade = *get_gameObject()->GetOrAddComponent<AlphaParticleChange>();
  fade.haveAlphaAnimReverse = haveAlphaAnimReverse;
  fade.mTriggerAlphaAnimReverse = mTriggerAlphaAnimReverse;
  fade.alphaAnimTimeReverse = alphaAnimTimeReverse;
  fade.alphaEnd = alphaEnd;
}

void EffectController::SetRenderQueue(int value) {
  // The engine's particles have no trail material, so only the renderers' own materials change.
  ForEachPart(allRenderNodes, [&](OrvanEngine::Renderer& renderer) {
    for (const Ref<Material>& material : renderer.get_materials()) {
      if (material) material->set_renderQueue(value);
    }
  });
}

}  // namespace client
