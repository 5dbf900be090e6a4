/*
 * Builds game objects, works out which are active and takes them apart again. A change of activity
 * first updates the flags of the whole branch, collecting the components concerned, and only then
 * calls them, so that handlers meet a consistent hierarchy. An object stays inactive until New or
 * EnterScene clears dormant_. Destruction marks the branch dying, deactivates it, sends the last
 * calls and then releases it.
 */
#include "platform/engine/scene/game_object.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "base/immortal.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {
namespace {

constexpr int kLayerCount = 32;

/// The components that a change of active flags still has to call. Changes nest, so each works on
/// its own stretch at the end of one list, which keeps its memory.
class PendingCalls {
 public:
  ~PendingCalls() { list.resize(first); }

  std::vector<Component*>& list = base::Immortal<std::vector<Component*>>();
  // Must be declared after list, whose size it reads. If an outer change has listed 3 components,
  // a nested one starts at index 3, and its destructor cuts the list back to 3 before the outer
  // loop goes on.
  const std::size_t first = list.size();
};

}  // namespace

GameObject::GameObject(const std::string& name, Realm realm)
    : transform_owner_(MakeRef<Transform>()), transform_(transform_owner_.get()), realm_(realm) {
  set_name(name);
  Attach(transform_owner_);
}

GameObject::~GameObject() = default;

const std::string& GameObject::template_path() const {
  static const std::string kNone;
  return template_path_ ? *template_path_ : kNone;
}

void GameObject::set_template_path(std::string_view path) {
  struct Paths {
    std::mutex mutex;
    std::set<std::string, std::less<>> kept;
  };
  Paths& paths = base::Immortal<Paths>();
  const std::lock_guard lock(paths.mutex);
  // Set nodes do not move and nothing is erased, so the address stays good and equal paths share
  // one string.
  template_path_ = &*paths.kept.emplace(path).first;
}

Handle<GameObject> GameObject::New(const std::string& name) {
  GameObject& object = NewDormant(name, Realm::kScene);
  object.dormant_ = false;
  object.active_in_hierarchy_ = true;
  return &object;
}

GameObject& GameObject::NewDormant(const std::string& name, Realm realm) {
  return World::Get().Add(Ref<GameObject>::Adopt(new GameObject(name, realm)));
}

Handle<GameObject> GameObject::Of(Handle<Object> object) {
  const Handle<Component> component = Cast<Component>(object);
  return component ? component->get_gameObject() : Cast<GameObject>(object);
}

Handle<Transform> GameObject::get_transform() const { return transform_; }

void GameObject::set_layer(int layer) {
  layer_ = static_cast<int>(base::CheckIndex(layer, kLayerCount));
}

void GameObject::ForEachInTree(base::FunctionRef<void(GameObject&)> visit) {
  visit(*this);
  for (const Transform* child : transform_->children()) child->owner_->ForEachInTree(visit);
}

// Components

Handle<Component> GameObject::AddComponent(const base::Type& type) {
  return &AddComponent(type.info());
}

Component& GameObject::AddComponent(const base::TypeInfo& type) {
  if (!type.IsA(*base::TypeOf<Component>()) || !type.create || &type == base::TypeOf<Transform>()) {
    base::Fail("{} is no component that can be added", type.name);
  }
  const Ref<Component> component = Cast<Component>(type.create());
  Component& added = *component;
  Attach(component);
  return added;
}

Handle<Component> GameObject::Attach(Ref<Component> component) {
  if (is_destroyed()) base::FailEmptyReference();
  Component* const added = component.get();
  added->owner_ = this;
  components_.push_back(std::move(component));
  // Owner and list entry are in place by now, since code run from here may look up either.
  added->Reconcile();
  return added;
}

void GameObject::RemoveComponent(Component& component) {
  const auto entry = std::ranges::find(components_, &component, &Ref<Component>::get);
  // The reference moves to the world before the entry goes, because Release below and the
  // DestroyNow that led here still use the component.
  World::Get().Bury(std::move(*entry));
  components_.erase(entry);
  component.Release();
}

// Activation

void GameObject::SetActive(bool active) {
  active_self_ = active;
  RefreshActive();
}

void GameObject::EnterScene(const std::vector<Handle<GameObject>>& roots) {
  PendingCalls calls;
  for (const Handle<GameObject> root : roots) {
    // A template stays dormant, so PropagateActive finds its flag unchanged and lists nothing.
    root->ForEachInTree([](GameObject& object) { object.dormant_ = object.is_template(); });
    root->PropagateActive(calls.list);
  }
  // Indexed, with the size read anew: a nested change may grow the shared list and move its
  // storage, which would invalidate iterators.
  for (std::size_t i = calls.first; i < calls.list.size(); ++i) calls.list[i]->Reconcile();
}

void GameObject::RefreshActive() {
  PendingCalls calls;
  PropagateActive(calls.list);
  for (std::size_t i = calls.first; i < calls.list.size(); ++i) calls.list[i]->Reconcile();
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
  const Transform* const parent = transform_->parent_;
  const bool active =
      active_self_ && !dormant_ && !dying_ && (!parent || parent->owner_->active_in_hierarchy_);
  // Descendants depend on this object only through this flag, so an unchanged value ends the
  // descent. Switching off a child of an inactive parent thus calls nothing.
  if (active == std::exchange(active_in_hierarchy_, active)) return;

  for (const Ref<Component>& component : components_) affected.push_back(component.get());
  for (const Transform* child : transform_->children()) child->owner_->PropagateActive(affected);
}

// Destruction

void GameObject::DestroyNow() {
  if (dying_) return;
  std::vector<GameObject*> doomed;
  MarkDying(doomed);
  RefreshActive();

  // Gathered after RefreshActive, so that components added by its calls are included.
  PendingCalls calls;
  for (const GameObject* object : doomed) {
    for (const Ref<Component>& component : object->components_)
      calls.list.push_back(component.get());
  }
  for (std::size_t i = calls.first; i < calls.list.size(); ++i) calls.list[i]->NotifyDestroy();

  // If a child's last calls destroy its parent, the parent's Release has already cut the link, and
  // the child finds parent_ null here.
  if (Transform* const parent = transform_->parent_) std::erase(parent->children_, transform_);
  for (GameObject* object : doomed) object->Release();
}

void GameObject::MarkDying(std::vector<GameObject*>& doomed) {
  if (std::exchange(dying_, true)) return;  // A destruction further out will finish this branch.
  doomed.push_back(this);
  for (const Transform* child : transform_->children()) child->owner_->MarkDying(doomed);
}

void GameObject::Release() {
  transform_->parent_ = nullptr;
  while (!transform_->children_.empty()) {
    Transform* const child = transform_->children_.back();
    transform_->children_.pop_back();
    child->parent_ = nullptr;
    child->owner_->DestroyNow();  // Acts only on a child that arrived during the last calls.
  }
  // Taken from the back, so the transform, attached first, goes last.
  while (!components_.empty()) {
    components_.back()->Release();
    World::Get().Bury(std::move(components_.back()));
    components_.pop_back();
  }
  MarkDestroyed();
  World::Get().Remove(*this);
}

}  // namespace OrvanEngine
