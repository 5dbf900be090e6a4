/*
 * Copies particle effects under one shared root and replays them against a clip's time line. The
 * root can be hung on the previewed actor and later returned to this object. Each added effect
 * that has a particle system is recorded with the clip time of its event, and SimulateParticles
 * later uses that list to bring the effects to any scrubbed time. Speed changes go through the
 * root and so reach the effects below it, recorded or not. The methods use rootParticle without
 * testing it, so it must be set before they are called.
 */
#include "animation/state-machine/simple_rigmotion_preview_tool_set.h"

#include <algorithm>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

void SetSpeedBelow(GameObject& object, float speed) {
  object.ForEachComponent<ParticleSystem>(
      SearchScope::kAllChildren, [&](ParticleSystem& system) { system.simulationSpeed = speed; });
}

// A template may be given as a particle system or as its object; copying needs the object, so that
// the whole hierarchy comes along.
Handle<GameObject> ObjectOf(Handle<Object> original) {
  if (const Handle<ParticleSystem> system = Cast<ParticleSystem>(original)) {
    return system->get_gameObject();
  }
  return Cast<GameObject>(original);
}

}  // namespace

Handle<SimpleRigmotionPreviewToolSet> SimpleRigmotionPreviewToolSet::Get() {
  const Handle<GameObject> object = GameObject::Find(kObjectName);
  return object ? object->GetComponent<SimpleRigmotionPreviewToolSet>() : nullptr;
}

void SimpleRigmotionPreviewToolSet::AddParticleRootToActor(Handle<Transform> actor) {
  const Handle<Transform> root = rootParticle->get_transform();
  root->SetParent(actor, false);
  // Clearing the local position, scale and rotation makes the root coincide with the actor,
  // whatever offset it had under its former parent.
  root->set_localPosition({});
  root->set_localScale(Vector3::get_one());
  root->set_localRotation(Quaternion::get_identity());
}

void SimpleRigmotionPreviewToolSet::PutParticleRootBack() {
  rootParticle->get_transform()->SetParent(get_transform(), true);
}

Handle<ParticleSystem> SimpleRigmotionPreviewToolSet::GetParticleSystem() const {
  return rootParticle->GetComponent<ParticleSystem>();
}

Handle<ParticleSystem> SimpleRigmotionPreviewToolSet::AttachParticleSystem() {
  return rootParticle->AddComponent<ParticleSystem>();
}

void SimpleRigmotionPreviewToolSet::AddParticleSystem(Handle<Object> original, bool follow,
                                                      Vector3 localPosition,
                                                      Quaternion localRotation, float eventTime,
                                                      float playbackSpeed) {
  const Handle<GameObject> source = ObjectOf(original);
  const Handle<GameObject> copy = Object::Instantiate(source);
  const Handle<Transform> place = copy->get_transform();
  place->SetParent(rootParticle->get_transform(), false);
  // `follow` changes only where the position comes from; the rotation is the caller's in both
  // cases.
  place->set_localPosition(follow ? source->get_transform()->get_localPosition() : localPosition);
  place->set_localRotation(localRotation);

  const Handle<ParticleSystem> system = copy->GetComponent<ParticleSystem>();
  // A copy without a particle system on its top object stays under the root but is not recorded,
  // so SimulateParticles passes it by.
  if (!system) return;
  // A slower effect is not started or given the speed, yet it is still recorded below and can be
  // scrubbed.
  if (playbackSpeed >= kSlowestPlayback) {
    SetSpeedBelow(*copy, playbackSpeed);
    system->Play(true);
  }
  listParticleSystemInfo.push_back({system, eventTime});
}

void SimpleRigmotionPreviewToolSet::AddParticleSystem(Handle<Object> original,
                                                      Handle<GameObject> sceneObject,
                                                      float eventTime, float playbackSpeed,
                                                      bool follow) {
  const Handle<Transform> place = sceneObject->get_transform();
  // The object's place is read once, so the effect does not track it later. With `follow` only its
  // rotation is used.
  AddParticleSystem(original, follow, place->get_position(), place->get_rotation(), eventTime,
                    playbackSpeed);
}

void SimpleRigmotionPreviewToolSet::SetParticlePlaybackSpeed(float speed) {
  SetSpeedBelow(*rootParticle, speed);
}

void SimpleRigmotionPreviewToolSet::SimulateParticles(float elapsed) {
  // An effect whose event is at 0.4 is simulated for 0.6 when the clip stands at 1.0. Each call
  // restarts from the beginning, so scrubbing backwards works like scrubbing forwards. Entries
  // whose system is gone are skipped but stay in the list until it is cleared.
  for (const ParticleSystemInfo& info : listParticleSystemInfo) {
    if (info.particleSystem)
      info.particleSystem->Simulate(elapsed - info.eventTriggeredTime, true, true);
  }
}

}  // namespace client
