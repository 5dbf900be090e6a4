#pragma once

#include <vector>

#include "platform/engine/physics/collider.h"

namespace OrvanEngine {

/// Tells box colliders of different objects when they begin and cease to touch, where at least one
/// of the two is a trigger: each object gets "OnTriggerEnter", then later "OnTriggerExit", with the
/// other's collider. Touching is judged at the start of every frame, before any Update, by the
/// colliders' world-aligned bounds; a collider that is disabled or destroyed ceases to touch.
class SK_HOST_ONLY TriggerContacts {
 public:
  /// Compares the colliders as they stand now, and sends what changed.
  static void Step();

  /// The pairs that touch, as of the last step.
  static int count();

 private:
  struct Contact {
    Handle<BoxCollider> a;
    Handle<BoxCollider> b;
    bool seen = false;
  };

  static void Touch(BoxCollider& a, BoxCollider& b);
  static void Send(const Contact& contact, const char* message);

  static inline std::vector<Contact> contacts_;
  static inline std::vector<Contact> noGCChanged_;
};

}  // namespace OrvanEngine
