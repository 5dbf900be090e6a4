#pragma once

#include <string>

#include "base/delegate.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Stands for a part of a screen: it loads the part's template below itself when it is enabled, and
/// destroys the instance when it is hidden. When the part closes, it hides itself a frame later.
class UIPrefabDummy : public OrvanEngine::ScriptComponent {
 public:
  std::string WidgetName;  ///< The template's path: below "UI/Prefab/", unless `UseFullPath`.
  Handle<OrvanEngine::GameObject> mWidget;  ///< The instance.
  bool DestroyWhenDisable = true;
  bool SendSelfToChild = false;  ///< Sends it "OnMessageFromParent", with this object.
  bool UseFullPath = false;
  bool IsAddUnhideParentAuto = true;  ///< Gives it a UIHideParent.
  OrvanEngine::Vector3 Position;
  bool AllowParentTrigger = true;  ///< Also loads when only an ancestor was hidden and shown.

  static std::string GetUIPrefabPath(const std::string& subPath) { return "UI/Prefab/" + subPath; }

  /// Loads the instance, unless it is there. The second neither places it nor adds to it.
  void InitPrefab();
  void InitNPCPrefab();

  /// The message of the instance's UIHideParent.
  void OnHideParentClose();

  SK_HOST_SECTION;

  /// Shows the placeholder and, provided that the template loads, hands over the instance's `T`.
  template <class T>
  void Open(const Delegate<void(Handle<T>)>& onload) {
    get_gameObject()->SetActive(true);
    InitPrefab();
    if (onload && mWidget) onload(mWidget->GetComponent<T>());
  }
  template <class T>
  void OpenNPC(const Delegate<void(Handle<T>)>& onload) {
    get_gameObject()->SetActive(true);
    InitNPCPrefab();
    if (onload && mWidget) onload(mWidget->GetComponent<T>());
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool LoadInstance();
  void Introduce();
  void DiscardInstance();
  OrvanEngine::Routine DisableSelf();

  bool mParentHide = false;  // It was last disabled because an ancestor was hidden.
};

/// On a loaded part: tells the placeholder above it when the part closes.
class UIHideParent : public OrvanEngine::ScriptComponent {
 public:
  /// Hides the parent.
  void OnClose();

 protected:
  void OnDisable() override;
};

}  // namespace client
