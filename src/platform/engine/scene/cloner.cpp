/*
 * Copies a tree of game objects in two passes. CopyTree makes the objects and components and notes
 * in copies_ which copy belongs to which original; then Clone visits the references in the copied
 * components and Redirect points them at the copies. The second pass must wait for the whole tree,
 * as a reference may lead to something copied later.
 */
#include "platform/engine/scene/cloner.h"

#include "base/types/references.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

GameObject& Cloner::Clone(const GameObject& original, GameObject::Realm realm) {
  std::size_t components = 0;
  original.ForEachComponent<Component>(SearchScope::kAllChildren,
                                       [&](Component&) { ++components; });
  // Each object adds two entries, itself and its transform, and each other component adds one.
  // With 3 objects and 5 components, transforms included, that makes 8, within the 10 reserved;
  // objects copied in place come on top.
  copies_.reserve(2 * components);
  unredirected_.reserve(components);

  GameObject& copy = CopyTree(original, realm);
  for (std::size_t i = 0; i < unredirected_.size(); ++i) {  // Grows by what is copied in place.
    base::ForEachReference(*unredirected_[i], [&](const base::Shape& shape, void* reference) {
      Redirect(shape, reference);
    });
  }
  return copy;
}

// Gives null for anything that was not copied.
Handle<Object> Cloner::CounterpartOf(const Object& original) const {
  const auto copy = copies_.find(&original);
  return copy != copies_.end() ? Handle<Object>::Unchecked(copy->second) : nullptr;
}

GameObject& Cloner::CopyTree(const GameObject& original, GameObject::Realm realm) {
  GameObject& copy = GameObject::NewDormant(original.get_name(), realm);
  copy.set_layer(original.get_layer());
  copy.set_tag(original.get_tag());
  copy.CopyTemplatePath(original);
  copy.SetActive(original.get_activeSelf());
  const Transform& placement = original.transform();
  copy.transform().SetLocal(placement.get_localPosition(), placement.get_localRotation(),
                            placement.get_localScale());
  copies_.emplace(&original, &copy);
  copies_.emplace(&placement, &copy.transform());

  for (const Ref<Component>& component : original.components()) {
    // The new object already has a transform, filled in above, and a type without `create` cannot
    // be instantiated.
    if (component == &placement || !component->type().create) continue;
    Component& component_copy = copy.AddComponent(component->type());
    base::CopyAuthoredFields(component_copy, *component);
    copies_.emplace(component.get(), &component_copy);
    unredirected_.emplace_back(&component_copy);
  }
  for (const Transform* child : placement.children()) {
    CopyTree(*child->get_gameObject(), realm).transform().SetParent(&copy.transform(), false);
  }
  return copy;
}

// A reference to something outside the tree is left alone, so the copy shares it with the
// original, unless its type is authored in place and can be created. Null references are also left
// as they are.
void Cloner::Redirect(const base::Shape& shape, void* reference) {
  const Any target = shape.load(reference);
  const HostObject* const object = target.object();
  if (!object) return;

  if (const auto known = copies_.find(object); known != copies_.end()) {
    shape.store(reference, known->second);
  } else if (object->type().authored_in_place && object->type().create) {
    const Ref<HostObject> copy = object->type().create();
    base::CopyAuthoredFields(*copy, *object);
    // Noted at once, so a second reference to the same object finds this copy instead of making
    // another, and objects that refer to each other do not copy forever.
    copies_.emplace(object, copy.get());
    // The new copy holds references of its own, which the loop in Clone will reach in turn.
    unredirected_.push_back(copy);
    shape.store(reference, copy);
  }
}

}  // namespace OrvanEngine
