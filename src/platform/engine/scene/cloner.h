#pragma once

#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {

/// Makes one deep copy of a hierarchy, from the type descriptions of its components.
///
/// Authored fields are copied. A reference to something inside the hierarchy leads to its copy, an
/// object that is authored in place is copied too, and all else is shared.
class Cloner {
 public:
  /// The copy is a dormant root with the original's local placement.
  GameObject& Clone(const GameObject& original, GameObject::Realm realm);

  /// The copy of a game object or component of the hierarchy.
  Handle<Object> CounterpartOf(const Object& original) const;

 private:
  GameObject& CopyTree(const GameObject& original, GameObject::Realm realm);
  void Redirect(const base::Shape& shape, void* reference);

  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::unordered_map<const HostObject*, HostObject*> copies_{&arena_};
  std::vector<Ref<HostObject>> unredirected_;
};

}  // namespace OrvanEngine
