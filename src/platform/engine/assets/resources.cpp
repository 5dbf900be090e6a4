#include "platform/engine/assets/resources.h"

#include <map>
#include <unordered_set>

#include "base/immortal.h"
#include "base/types/references.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {
namespace {

struct Loaded : std::vector<Ref<Object>> {};
struct BuiltIn : std::map<std::string, Ref<Object>, std::less<>> {};

/// Finds the assets and templates that authored fields point to, which Handles do without counting.
class Marker {
 public:
  Marker() {
    World::Get().FindObject([&](GameObject& object) {
      const HostObject* const root = OwnerOf(object);
      for (const Ref<Component>& component : object.components()) MarkFrom(*component, root);
      return false;
    });
    for (const Ref<Object>& loaded : base::Immortal<Loaded>()) MarkFrom(*loaded, loaded.get());
  }

  bool IsMarked(const Object& loaded) const { return marked_.contains(&loaded); }

 private:
  /// What is loaded and swept as one with the object: the root of its hierarchy, or itself.
  static const HostObject* OwnerOf(HostObject& object) {
    const Handle<GameObject> node = GameObject::Of(Cast<Object>(&object));
    return node ? node->transform().get_root()->get_gameObject().untyped() : &object;
  }

  void MarkFrom(HostObject& source, const HostObject* source_owner) {
    base::ForEachReference(source, [&](const base::Shape& shape, void* reference) {
      HostObject* const target = shape.load(reference).object();
      if (!target || OwnerOf(*target) == source_owner) return;
      const bool is_new = marked_.insert(OwnerOf(*target)).second;
      if (is_new && !Cast<Object>(target)) MarkFrom(*target, source_owner);
    });
  }

  std::unordered_set<const HostObject*> marked_;
};

/// Whether anyone holds a Ref beyond those that make up the hierarchy and our own.
bool IsHeld(Object& loaded) {
  GameObject* const root = Cast<GameObject>(&loaded);
  if (!root) return loaded.reference_count() > 1;

  bool held = false;
  root->ForEachInTree([&](GameObject& object) {
    held |= object.reference_count() > (&object == root ? 2 : 1);
    for (const Ref<Component>& component : object.components()) {
      held |= component->reference_count() > (component == &object.transform() ? 2 : 1);
    }
  });
  return held;
}

/// Its memory outlasts the frame, but what it used must become free within this sweep.
void Discard(Object& unused) {
  const auto let_go = [](HostObject& object) {
    base::ForEachReference(
        object, [](const base::Shape& shape, void* reference) { shape.store(reference, {}); });
  };
  let_go(unused);
  if (const GameObject* const root = Cast<GameObject>(&unused)) {
    root->ForEachComponent<Component>(SearchScope::kAllChildren, let_go);
  }
  Object::DestroyImmediate(&unused);
}

}  // namespace

void Resources::UnloadUnusedAssets() {
  Loaded& loaded = base::Immortal<Loaded>();
  std::erase(loaded, nullptr);
  do {
    const Marker marker;
    for (const Ref<Object>& object : loaded) {
      if (object && !marker.IsMarked(*object) && !IsHeld(*object)) Discard(*object);
    }
  } while (std::erase(loaded, nullptr) > 0);
}

Ref<Object> Resources::Load(const std::string& path) {
  const BuiltIn& built_in = base::Immortal<BuiltIn>();
  const auto found = built_in.find(path);
  return found != built_in.end() ? found->second : nullptr;
}

void Resources::AddBuiltIn(const std::string& path, Ref<Object> asset) {
  base::Immortal<BuiltIn>()[path] = std::move(asset);
}

void Resources::Keep(Ref<Object> loaded) { base::Immortal<Loaded>().push_back(std::move(loaded)); }

}  // namespace OrvanEngine
