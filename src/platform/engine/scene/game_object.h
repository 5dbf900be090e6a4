#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.h"

namespace OrvanEngine {

/// A named node of the scene or of a template, and the owner of its components. Every game object
/// lives until it is destroyed, whoever refers to it.
class GameObject final : public Object, public ComponentQueries<GameObject> {
 public:
  /// A new, active object at the scene's origin, with only its transform.
  static Handle<GameObject> New() { return New("New Game Object"); }
  static Handle<GameObject> New(const std::string& name);

  Handle<Transform> get_transform() const;
  Handle<GameObject> get_gameObject() { return this; }

  /// 0 to 31; setting anything else throws.
  int get_layer() const { return layer_; }
  void set_layer(int layer);
  const std::string& get_tag() const { return tag_; }
  void set_tag(const std::string& tag) { tag_ = tag; }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool get_activeSelf() const { return active_self_; }
  /// Whether it and all its ancestors are active. Never so in a template.
  bool get_activeInHierarchy() const { return active_in_hierarchy_; }
  /// Makes the calls that follow from the change before it returns, parents first.
  void SetActive(bool active);

  /// On an active object the component has woken by the time this returns.
  Handle<Component> AddComponent(const base::Type& type);
  Handle<Component> GetComponent(const base::Type& type) const;
  Handle<Component> GetComponent(const std::string& class_name) const;
  Handle<Component> GetComponentInChildren(const base::Type& type, bool include_inactive) const;
  Handle<Component> GetComponentInParent(const base::Type& type) const;

  /// Calls the method of that name, public or SK_HANDLER, on every component that has one, enabled
  /// or not. A method without a parameter ignores the argument. An inactive object hears nothing.
  void SendMessage(std::string_view name, const Any& argument = {});

  /// The oldest active object of that name, or at the end of a path such as "Hand/Sword". A path
  /// that starts with a slash starts at a root.
  static Handle<GameObject> Find(std::string_view path);
  static Handle<GameObject> FindWithTag(std::string_view tag);

  SK_HOST_SECTION;

  enum class Realm : std::uint8_t {
    kScene,
    kTemplate,  ///< Can be read, changed and cloned, but never wakes and is never found.
  };

  using ComponentQueries::GetComponent;
  using ComponentQueries::GetComponentInChildren;
  using ComponentQueries::GetComponentInParent;

  template <class T>
  Handle<T> AddComponent() {
    return Cast<T>(Attach(MakeRef<T>()));
  }
  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  /// The components of a class on all active objects, oldest object first.
  template <class T>
  static std::vector<Handle<T>> FindObjectsOfType() {
    std::vector<Handle<T>> found;
    SearchScene([&](Component& component) {
      if (T* const match = Cast<T>(&component)) found.emplace_back(match);
      return false;
    });
    return found;
  }

  /// The first component that passes the test, or null.
  Component* Search(SearchScope scope, ComponentTest test) const;
  static Component* SearchScene(ComponentTest test);

  /// Sends a message, at the start of the next frame, to the object that Find gives then; without
  /// one it logs a warning. Any thread may call this. Messages arrive in order.
  static void PostMessage(std::string path, std::string name, std::string argument);

  /// The object itself, that of a component, or none.
  static Handle<GameObject> Of(Handle<Object> object);

  /// Like the game object's own memory, its transform's lasts to the end of the frame.
  Transform& transform() const { return *transform_; }
  /// The transform comes first.
  const std::vector<Ref<Component>>& components() const { return components_; }
  bool is_template() const { return realm_ == Realm::kTemplate; }
  bool is_dying() const { return dying_; }
  bool is_persistent() const { return persistent_; }
  void MarkPersistent() { persistent_ = true; }

  /// The template asset that the object was made from ("ui/login.prefab"), for messages; empty for
  /// an object that no template made.
  const std::string& template_path() const;
  void set_template_path(std::string_view path);
  void CopyTemplatePath(const GameObject& from) { template_path_ = from.template_path_; }

  /// This object and all below it, depth first. `visit` must not change the hierarchy.
  void ForEachInTree(base::FunctionRef<void(GameObject&)> visit);

  /// Building a hierarchy: its objects are made dormant, and nothing in it wakes until its root
  /// enters the scene.
  static GameObject& NewDormant(const std::string& name, Realm realm);
  Component& AddComponent(const base::TypeInfo& type);
  void EnterScene() { EnterScene({this}); }

  /// All become active before any wakes, so that they can find each other.
  static void EnterScene(const std::vector<Handle<GameObject>>& roots);

  ~GameObject() override;

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  GameObject(const std::string& name, Realm realm);

  Handle<Component> Attach(Ref<Component> component);
  void RemoveComponent(Component& component);
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void DestroyNow() override;
  void MarkDying(std::vector<GameObject*>& doomed);
  void Release();

  std::vector<Ref<Component>> components_;
  Ref<Transform> transform_owner_;  // Kept through destruction, for transform().
  Transform* transform_;
  std::string tag_ = "Untagged";
  const std::string* template_path_ = nullptr;  // Kept once for all, so that a clone copies none.
  int layer_ = 0;
  Realm realm_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool dormant_ = true;
  bool persistent_ = false;
  bool dying_ = false;

  // The world's list of all game objects.
  GameObject* older_ = nullptr;
  GameObject* newer_ = nullptr;
};

}  // namespace OrvanEngine
