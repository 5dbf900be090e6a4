#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/component_queries.h"
#include "platform/engine/scene/object.h"

namespace OrvanEngine {

class GameObject;

/// A part of a game object, which makes it with AddComponent and owns it. Name, tag, queries and
/// messages are those of the game object.
class Component : public Object, public ComponentQueries<Component> {
 public:
  /// Empty once the component is destroyed, and during its constructor.
  Handle<GameObject> get_gameObject() const;
  Handle<Transform> get_transform() const;

  const std::string& get_name() const override;
  void set_name(const std::string& name) override;
  const std::string& get_tag() const;
  void set_tag(const std::string& tag);
  bool CompareTag(std::string_view tag) const { return get_tag() == tag; }

  Handle<Component> GetComponent(const base::Type& type) const;
  Handle<Component> GetComponent(const std::string& class_name) const;
  Handle<Component> GetComponentInChildren(const base::Type& type, bool include_inactive) const;
  Handle<Component> GetComponentInParent(const base::Type& type) const;

  void SendMessage(std::string_view name, const Any& argument = {}) const;

  SK_HOST_SECTION;

  using ComponentQueries::GetComponent;
  using ComponentQueries::GetComponentInChildren;
  using ComponentQueries::GetComponentInParent;

  Component* Search(SearchScope scope, ComponentTest test) const;

 protected:
  void DestroyNow() override;

  /// Null once the component is destroyed.
  GameObject* owner() const { return owner_; }
  bool is_dying() const { return dying_; }

 private:
  friend class GameObject;

  /// Makes the calls that are due after a change to the active flag or the dying flag.
  virtual void Reconcile() {}

  /// The last call, while everything that dies with the component can still be reached.
  virtual void NotifyDestroy() {}

  void Release();

  GameObject* owner_ = nullptr;
  bool dying_ = false;
};

}  // namespace OrvanEngine
