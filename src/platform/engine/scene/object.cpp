/*
 * Guards the entry points for destroying, cloning and finding objects, and hands the work to
 * World, Cloner and GameObject. Both forms of Instantiate end in CloneIntoScene, which copies a
 * whole game object, places the copy through a callback and then wakes it.
 */
#include "platform/engine/scene/object.h"

#include "platform/engine/scene/cloner.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {
namespace {

int last_instance_id = 0;

/// Makes the clone, lets `place` put it where it belongs, and only then wakes it.
Handle<Object> CloneIntoScene(Object& original, base::FunctionRef<void(Transform&)> place) {
  const Handle<GameObject> root = GameObject::Of(&original);
  if (!root)
    base::Fail("Cannot instantiate {}: it is no game object or component", original.ToString());

  Cloner cloner;
  GameObject& clone = cloner.Clone(*root, GameObject::Realm::kScene);
  clone.set_name(root->get_name() + "(Clone)");
  // For a component, the clone was made from its game object, so the caller gets the matching
  // component and not the clone's root.
  const Handle<Object> result = cloner.CounterpartOf(original);
  // Placing comes before EnterScene, so that code run on waking already finds the final parent or
  // position and rotation.
  place(clone.transform());
  clone.EnterScene();
  return result;
}

}  // namespace

Object::Object() : instance_id_(++last_instance_id) {}

void Object::Destroy(Handle<Object> object, float delay) {
  if (object) World::Get().DestroyLater(object, delay);
}

void Object::DestroyImmediate(Handle<Object> object) {
  // The Ref holds the object's memory until DestroyNow has returned, even if that call drops the
  // other references.
  if (object) Ref<Object>(object)->DestroyNow();
}

void Object::DontDestroyOnLoad(Handle<Object> object) {
  if (const Handle<GameObject> owner = GameObject::Of(object)) owner->MarkPersistent();
}

Handle<Object> Object::Instantiate(Handle<Object> original) {
  return Instantiate(original, Handle<Transform>());
}

Handle<Object> Object::Instantiate(Handle<Object> original, Handle<Transform> parent) {
  if (parent && parent->get_gameObject()->is_template()) {
    base::Fail("Cannot instantiate into the template {}", parent->get_name());
  }
  return CloneIntoScene(*original, [&](Transform& clone) { clone.SetParent(parent, false); });
}

Handle<Object> Object::Instantiate(Handle<Object> original, Vector3 position, Quaternion rotation) {
  return CloneIntoScene(*original, [&](Transform& clone) {
    clone.set_localPosition(position);
    clone.set_localRotation(rotation);
  });
}

Handle<Object> Object::FindObjectOfType(const base::Type& type) {
  return GameObject::SearchScene(
      [&](Component& component) { return component.type().IsA(type.info()); });
}

}  // namespace OrvanEngine
