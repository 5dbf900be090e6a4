#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {}  // namespace OrvanEngine

namespace client {

/// Builds and searches interface trees. A missing object, parent or template gives the neutral
/// result: nothing done, and none, false or 0.
class SK_STATIC VEXATools {
 public:
  using GameObject = OrvanEngine::GameObject;
  using Transform = OrvanEngine::Transform;

  /// A new empty object, at the parent's origin and on its layer.
  static Handle<GameObject> AddChild(Handle<GameObject> parent);
  static Handle<GameObject> AddChildWithName(Handle<GameObject> parent, const std::string& name);

  /// An instance of the template, at the parent's origin with unit scale and on its layer.
  static Handle<GameObject> AddChild(Handle<GameObject> parent, Handle<GameObject> prefab);

  /// These keep the template's scale, and take the parent's layer. The first stands upright at the
  /// parent's origin, the second at the template's position in the parent's space, the third at a
  /// world position; those two keep the template's rotation in the world.
  static Handle<GameObject> AddChildNotLoseScale(Handle<GameObject> parent,
                                                 Handle<GameObject> prefab,
                                                 const std::string& name);
  static Handle<GameObject> AddChildNotLoseAnything(Handle<GameObject> parent,
                                                    Handle<GameObject> prefab,
                                                    const std::string& name);
  static Handle<GameObject> AddChildWithPosition(Handle<GameObject> parent,
                                                 Handle<GameObject> prefab,
                                                 OrvanEngine::Vector3 position);

  /// Activating also activates the direct children.
  static void SetActive(Handle<Transform> transform, bool active);
  static void SetActiveSelf(Handle<GameObject> go, bool state);
  static bool GetActive(Handle<OrvanEngine::Behaviour> behaviour);
  static bool GetActive(Handle<GameObject> go);
  static void SetAllChildActive(Handle<GameObject> go, bool active);

  /// Reaches all active objects below, whatever the flag.
  static void ChangeLayer(Handle<GameObject> go, int layer, bool withChild);
  /// True for the parent itself too.
  static bool IsChild(Handle<Transform> parent, Handle<Transform> child);

  /// Destroy all children: at the end of the frame, or at once.
  static void RemoveChild(Handle<Transform> transform);
  static void RemoveChildImmediate(Handle<Transform> transform);
  static void Destroy(Handle<OrvanEngine::Object> object);

  /// Sends a message to every active object of the scene.
  static void Broadcast(std::string_view methodName);
  static void Broadcast(std::string_view methodName, const Any& argument);

  /// The opaque colour of the six hexadecimal digits at a character index, and the way back.
  static OrvanEngine::Color ParseColor(std::string_view text, int offset);
  static std::string EncodeColor(OrvanEngine::Color color);

  /// The length of the mark-up whose bracket is at `index`, or 0. Unlike VEXAText this takes any
  /// six characters for a colour. It pushes to or pops `colors`, unless that is empty.
  static int ParseSymbol(std::string_view text, int index, std::vector<OrvanEngine::Color>& colors);
  /// Also turns each backslash-n into a line break.
  static std::optional<std::string> StripSymbols(const std::optional<std::string>& text);

  /// The object's class, less a leading "UI" or namespace; "Null" for none.
  static std::string GetTypeName(Handle<OrvanEngine::Object> object);
  /// The path from the root, in double quotes.
  static std::string GetHierarchy(const GameObject& go);
  /// Both ends included.
  static int RandomRange(int min, int max);

  SK_HOST_SECTION;

  /// The component on the object or on the nearest ancestor that has one, active or not.
  template <class T>
  static Handle<T> FindInParents(Handle<GameObject> go) {
    return go ? go->GetComponentInParent<T>() : nullptr;
  }

  /// A new child that has a `T`, and is named after it.
  template <class T>
  static Handle<T> AddChild(Handle<GameObject> parent) {
    return AddChildWithName(parent, GetName<T>())->template AddComponent<T>();
  }

  template <class T>
  static std::string GetName() {
    return ShortName(*base::TypeOf<T>());
  }

  template <class T>
  static std::vector<T> CombieArray(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }

  /// 3 for "[-]" at the start of the text, 8 for a bracket that closes seven places on, else 0.
  static int SymbolLength(std::u32string_view text);

 private:
  static std::string ShortName(const base::TypeInfo& type);
};

}  // namespace client
