// Finding objects and components, and the handlers of messages.

#include <algorithm>

#include "base/guarded.h"
#include "base/log.h"
#include "base/types/registry.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/message.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {
namespace {

/// One message under way. Components can be set up to pass messages round in a circle; once they
/// nest too deeply, all further ones are dropped until the outermost has been delivered.
class Delivery {
 public:
  explicit Delivery(std::string_view name) {
    if (++depth_ > kDeepest && !std::exchange(runaway_, true)) {
      base::LogError("The message {} goes round in a circle", name);
    }
  }
  ~Delivery() {
    if (--depth_ == 0) runaway_ = false;
  }

  bool is_runaway() const { return runaway_; }

 private:
  static constexpr int kDeepest = 100;
  static inline int depth_ = 0;
  static inline bool runaway_ = false;
};

auto IsA(const base::TypeInfo& type) {
  return [&type](Component& component) { return component.type().IsA(type); };
}

/// Whether the object's name and those of its ancestors spell the path, read from its end.
bool IsAtEndOf(const GameObject& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object.get_name() == path;
  if (object.get_name() != path.substr(slash + 1)) return false;

  const Handle<Transform> parent = object.transform().get_parent();
  if (slash == 0) return !parent;
  return parent && IsAtEndOf(*parent->get_gameObject(), path.substr(0, slash));
}

/// The most derived method of the name that a message can call. Among a class's overloads, one
/// that takes an argument is preferred just when there is one to give.
const base::MethodInfo* FindHandler(const base::TypeInfo& type, std::string_view name,
                                    bool has_argument) {
  const base::MethodInfo* handler = nullptr;
  for (const base::MethodInfo* method : type.FindMethods(name)) {
    if (method->is_static() || method->parameters.size() > 1) continue;
    if (method->parameters.empty() != has_argument) return method;
    if (!handler) handler = method;
  }
  return handler;
}

}  // namespace

Component* GameObject::Search(SearchScope scope, ComponentTest test) const {
  for (const Ref<Component>& component : components_) {
    if (test(*component)) return component.get();
  }
  if (scope == SearchScope::kSelf) return nullptr;
  if (scope == SearchScope::kParents) {
    return transform_->parent_ ? transform_->parent_->Search(scope, test) : nullptr;
  }

  for (const Transform* child : transform_->children()) {
    const GameObject& object = *child->owner_;
    const bool active = is_template() ? object.active_self_ : object.active_in_hierarchy_;
    if (!active && scope == SearchScope::kActiveChildren) continue;
    if (Component* const found = object.Search(scope, test)) return found;
  }
  return nullptr;
}

Component* GameObject::SearchScene(ComponentTest test) {
  Component* found = nullptr;
  World::Get().FindObject([&](GameObject& object) {
    if (!object.active_in_hierarchy_ || World::Get().IsDoomed(object)) return false;
    // Doomed ones are left out before the test, which may be collecting.
    found = object.Search(SearchScope::kSelf, [&](Component& component) {
      return !World::Get().IsDoomed(component) && test(component);
    });
    return found != nullptr;
  });
  return found;
}

Handle<Component> GameObject::GetComponent(const base::Type& type) const {
  return Search(SearchScope::kSelf, IsA(type.info()));
}

Handle<Component> GameObject::GetComponent(const std::string& class_name) const {
  const base::TypeInfo* const type = base::FindType(class_name);
  return type ? Search(SearchScope::kSelf, IsA(*type)) : nullptr;
}

Handle<Component> GameObject::GetComponentInChildren(const base::Type& type,
                                                     bool include_inactive) const {
  return Search(Children(include_inactive), IsA(type.info()));
}

Handle<Component> GameObject::GetComponentInParent(const base::Type& type) const {
  return Search(SearchScope::kParents, IsA(type.info()));
}

Handle<GameObject> GameObject::Find(std::string_view path) {
  return World::Get().FindObject([&](GameObject& object) {
    return object.active_in_hierarchy_ && IsAtEndOf(object, path) && !World::Get().IsDoomed(object);
  });
}

Handle<GameObject> GameObject::FindWithTag(std::string_view tag) {
  return World::Get().FindObject([&](GameObject& object) {
    return object.active_in_hierarchy_ && object.CompareTag(tag) && !World::Get().IsDoomed(object);
  });
}

void GameObject::SendMessage(std::string_view name, const Any& argument) {
  const Delivery delivery(name);
  if (!active_in_hierarchy_ || delivery.is_runaway()) return;

  // Handlers may add and remove components. Those are in the order of their ids, so the last id
  // served says where to go on, and the last id present at the start where to stop.
  const int last = components_.back()->GetInstanceID();
  for (int served = 0; served < last;) {
    const auto next = std::ranges::upper_bound(components_, served, {}, &Component::GetInstanceID);
    if (next == components_.end() || (*next)->GetInstanceID() > last) return;
    Component* const receiver = next->get();
    served = receiver->GetInstanceID();

    if (const base::MethodInfo* handler =
            FindHandler(receiver->type(), name, !argument.is_null())) {
      Any own_argument = argument;
      base::Guarded(receiver, [&] { handler->invoke(receiver, &own_argument); });
    }
  }
}

void DeliverMessage(GameObject& object, std::string_view name, const Any& argument,
                    SendMessageOptions options) {
  const auto hears = [&](Component& component) {
    return FindHandler(component.type(), name, !argument.is_null()) != nullptr;
  };
  if (options == SendMessageOptions::RequireReceiver &&
      !(object.get_activeInHierarchy() && object.Search(SearchScope::kSelf, hears))) {
    base::LogError("The message {} has no receiver on {}", name, object.get_name());
  }
  object.SendMessage(name, argument);
}

void GameObject::PostMessage(std::string path, std::string name, std::string argument) {
  FrameLoop::Post([path = std::move(path), name = std::move(name), argument = std::move(argument)] {
    if (const Handle<GameObject> receiver = Find(path)) {
      receiver->SendMessage(name, argument);
    } else {
      base::LogWarning("There is no object \"{}\" to receive {}", path, name);
    }
  });
}

}  // namespace OrvanEngine
