/*
 * Hands a component's name, tag, query and message calls to the game object that owns it, and
 * takes the component through its own destruction. DestroyNow makes the last calls while owner_ is
 * still set; the owner's RemoveComponent then comes back through Release, which clears it. From
 * then on the transform is empty, messages go nowhere and searches find nothing.
 */
#include "platform/engine/scene/component.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

Handle<GameObject> Component::get_gameObject() const { return owner_; }

Handle<Transform> Component::get_transform() const {
  return owner_ ? &owner_->transform() : nullptr;
}

const std::string& Component::get_name() const { return get_gameObject()->get_name(); }

void Component::set_name(const std::string& name) { get_gameObject()->set_name(name); }

const std::string& Component::get_tag() const { return get_gameObject()->get_tag(); }

void Component::set_tag(const std::string& tag) { get_gameObject()->set_tag(tag); }

Handle<Component> Component::GetComponent(const base::Type& type) const {
  return get_gameObject()->GetComponent(type);
}

Handle<Component> Component::GetComponent(const std::string& class_name) const {
  return get_gameObject()->GetComponent(class_name);
}

Handle<Component> Component::GetComponentInChildren(const base::Type& type,
                                                    bool include_inactive) const {
  return get_gameObject()->GetComponentInChildren(type, include_inactive);
}

Handle<Component> Component::GetComponentInParent(const base::Type& type) const {
  return get_gameObject()->GetComponentInParent(type);
}

void Component::SendMessage(std::string_view name, const Any& argument) const {
  if (owner_) owner_->SendMessage(name, argument);
}

Component* Component::Search(SearchScope scope, ComponentTest test) const {
  return owner_ ? owner_->Search(scope, test) : nullptr;
}

void Component::DestroyNow() {
  // Set before any call goes out, so a handler that destroys the component again returns here.
  if (std::exchange(dying_, true)) return;
  Reconcile();
  NotifyDestroy();
  if (owner_) owner_->RemoveComponent(*this);
}

// GameObject::Release calls this directly when the whole object goes, without DestroyNow.
void Component::Release() {
  owner_ = nullptr;
  MarkDestroyed();
}

}  // namespace OrvanEngine
