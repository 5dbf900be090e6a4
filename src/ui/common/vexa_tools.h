#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/message.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
class AudioClip;
class AudioSource;
class BoxCollider;
class Camera;
}  // namespace OrvanEngine

namespace client {

class UIAtlas;
class UILabel;
class UIPanel;
class UISlicedSprite;
class UISprite;
class UIWidget;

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

  /// The same, but it keeps its layer. With `checkPanel`, a panel on the instance itself becomes
  /// the newest of its depth flag. Here and below an empty name leaves the instance's own.
  static Handle<GameObject> AddChild(Handle<GameObject> parent, Handle<GameObject> prefab,
                                     bool checkPanel, const std::string& name);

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

  /// AddChildNotLoseScale of the template at a resource path, below "UI/Prefab/", or below
  /// "LiziEffects/Lizi/".
  static Handle<GameObject> AddChildByResourcesPath(const std::string& path,
                                                    Handle<GameObject> parent);
  static Handle<GameObject> AddChildByPath(const std::string& path, Handle<GameObject> parent);
  static Handle<GameObject> AddParticleByName(const std::string& name, Handle<GameObject> parent);

  /// A sprite of 100 x 100; a sliced one when its image has borders.
  static Handle<UISprite> AddSprite(GameObject& go, Ref<UIAtlas> atlas,
                                    const std::string& spriteName);

  /// A sprite named "Background", as large as its image.
  static Handle<UISprite> CreateSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                       const std::string& spriteName);
  static Handle<UISprite> CreateSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                       const std::string& spriteName, OrvanEngine::Vector3 scale);
  static Handle<UISlicedSprite> CreateSlicedSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                                   const std::string& spriteName);
  static Handle<UISlicedSprite> CreateSlicedSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                                   const std::string& spriteName,
                                                   OrvanEngine::Vector3 scale);

  /// `fontSize` becomes the label's local scale.
  static Handle<UILabel> CreateLabel(GameObject& parent, const std::string& text, int fontSize,
                                     bool useArtFont);
  static Handle<UILabel> CreateLabel(GameObject& parent, const std::string& text);

  /// One above the depth of the nearest widget on or above the object; never below 0.
  static int CalculateNextDepth(Handle<GameObject> go);

  /// Gives the object a trigger box around its widgets, in place of any other collider.
  static Handle<OrvanEngine::BoxCollider> AddWidgetCollider(Handle<GameObject> go);

  /// Fits the box to the widget on its object, or else to the active widgets below. Inactive ones
  /// never count, whatever the flag.
  static void UpdateWidgetCollider(Handle<OrvanEngine::BoxCollider> box);
  static void UpdateWidgetCollider(Handle<GameObject> go);
  static void UpdateWidgetCollider(Handle<GameObject> go, bool considerInactive);

  /// For a subtree that was moved: its widgets leave their panels, and search again.
  static void ReFindPanel(Handle<GameObject> go);

  /// The first camera that sees the layer. With `ignoreLayer` the root's camera goes first.
  static Handle<OrvanEngine::Camera> FindCameraForLayer(int layer, bool ignoreLayer);
  static Handle<UIPanel> FindPanelForLayer(int layer);

  /// Activating also activates the direct children.
  static void SetActive(Handle<Transform> transform, bool active);
  /// Switches each direct child of the interface's main camera.
  static void SetActiveAllUI(bool active);
  static void SetActiveSelf(Handle<GameObject> go, bool state);
  static bool GetActive(Handle<OrvanEngine::Behaviour> behaviour);
  static bool GetActive(Handle<GameObject> go);
  static void SetAllChildActive(Handle<GameObject> go, bool active);

  static void ChangedWidgetColorIncludeChild(Handle<GameObject> go, OrvanEngine::Color color,
                                             bool considerInactive);
  static void ChangedWidgetAlphaColorIncludeChild(Handle<GameObject> go, float alpha,
                                                  bool considerInactive);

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
  static void SendAll(const std::vector<Handle<GameObject>>& objects, std::string_view methodName,
                      const Any& data, OrvanEngine::SendMessageOptions options);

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

  /// Plays on the one source of all interface sounds, at `sound_volume` whatever `volume` says.
  /// Where the scene has no listener, it adds one to a camera instead and returns none.
  static Handle<OrvanEngine::AudioSource> PlaySound(Ref<OrvanEngine::AudioClip> clip, float volume);
  static Handle<OrvanEngine::AudioSource> PlaySound(Ref<OrvanEngine::AudioClip> clip);
  static void PlaySoundByPath(const std::string& path);

  SK_HOST_SECTION;

  /// The sound manager's volume for interface sounds, from 0 to 1. Full while this is empty.
  static inline Delegate<float()> sound_volume;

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

  /// A new centred widget of 100 x 100 at the next depth.
  template <class T>
  static Handle<T> AddWidget(Handle<GameObject> go) {
    const int depth = CalculateNextDepth(go);
    const Handle<T> widget = AddChild<T>(go);
    widget->set_depth(depth);
    return widget;
  }
  template <class T>
  static Handle<T> AddWidget(Handle<GameObject> go, OrvanEngine::Vector3 scale) {
    const Handle<T> widget = AddWidget<T>(go);
    widget->get_transform()->set_localScale(scale);
    return widget;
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

 private:
  static std::string ShortName(const base::TypeInfo& type);
};

}  // namespace client
