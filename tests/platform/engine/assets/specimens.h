/*
 * Small asset and component classes whose fields mix numbers, an enum, a struct, vectors,
 * references and handles. Guard also sets a flag in each lifecycle callback that it overrides, so
 * its state tells afterwards which of them ran.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/script_component.h"

// Nothing but these declarations makes the classes authorable, clonable and callable by name.

namespace client {

class Stats : public OrvanEngine::Asset {
 public:
  int health = 0;
};

class BossStats : public Stats {
 public:
  std::vector<bool> phases;
};

class SK_AUTHORED Waypoint : public HostObject {
 public:
  Handle<OrvanEngine::Transform> place;
};

class Guard : public OrvanEngine::ScriptComponent {
 public:
  enum class Stance { kIdle, kAlert };
  struct SK_VALUE Post {
    float hours = 0;
    Handle<OrvanEngine::GameObject> where;
  };

  Stance stance = Stance::kIdle;
  OrvanEngine::Color tint;
  Ref<Stats> stats;
  Handle<Guard> partner;
  Handle<OrvanEngine::GameObject> summons;
  std::vector<Post> posts;
  Ref<Waypoint> home;
  SK_TRANSIENT bool awake = false;
  SK_TRANSIENT bool started = false;
  SK_TRANSIENT bool saw_old_scene = false;

  float Speed(float factor) const { return speed_ * factor; }

 protected:
  // Find runs while Awake does, so saw_old_scene keeps whether an object named "old" could be
  // found at that moment, whatever becomes of it later.
  void Awake() override {
    awake = true;
    saw_old_scene = static_cast<bool>(OrvanEngine::GameObject::Find("old"));
  }
  void Start() override { started = true; }

 private:
  // Speed(1) gives back speed_ as it stands, and so shows what this stored.
  SK_HANDLER void OnAlarm(float speed) { speed_ = speed; }

  SK_AUTHORED float speed_ = 1;
};

}  // namespace client
