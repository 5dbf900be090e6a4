#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/script_component.h"

// Buttons that show their state by sprites and by objects. Whatever is not set is skipped.

namespace client {

class UISprite;

/// Swaps the image of its sprites, each of which is then made pixel-perfect.
class UIImageButton : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<UISprite>> targets;
  std::string normalSprite;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disableSprite;

  /// Writing also switches the object's collider.
  bool get_enable() const { return mEnable; }
  void set_enable(bool enable);

  /// Shows the normal image.
  void JustRefresh() { Show(normalSprite); }

 private:
  SK_HANDLER void OnHover(bool isOver);
  SK_HANDLER void OnPress(bool isPressed);

  void Show(const std::string& image);

  SK_AUTHORED bool mEnable = true;
};

/// Shows a sprite while it is pressed.
class UIImageButtonSimple : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> target;  ///< By default that on its own object.

 protected:
  void Start() override;

 private:
  SK_HANDLER void OnPress(bool isPressed);
};

/// Has an object for each of its states, and a particle behind it while it is usable.
class UISelectButton : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> target;   ///< Shown while it is usable.
  Handle<OrvanEngine::GameObject> select;   ///< Shown while it is pressed.
  Handle<OrvanEngine::GameObject> disable;  ///< Shown while it is not usable.
  std::string m_BackParticlePath = "LiziEffects/Lizi/tubiao02";

  /// Writing also switches the object's collider.
  bool get_enable() const { return mEnable; }
  void set_enable(bool enable);

  /// The particle is made when it is first needed.
  void SetBackParticle(bool on);

 protected:
  void OnEnable() override;

 private:
  SK_HANDLER void OnPress(bool isPressed);

  OrvanEngine::Routine ShowParticleNextFrame();

  SK_AUTHORED bool mEnable = true;
  Handle<OrvanEngine::GameObject> m_BackParticle;
};

/// Scales a sprite while it is pressed, and switches objects: for good at a click, or for as long
/// as the press lasts.
class UISwitchButton : public OrvanEngine::ScriptComponent {
 public:
  enum class SwitchType { Click, Press };

  Handle<UISprite> TargetSpr;
  OrvanEngine::Vector3 ClickScale;
  Handle<OrvanEngine::GameObject> AttachShow;
  Handle<OrvanEngine::GameObject> AttachHide;  ///< Only a click hides it.
  SwitchType eSwitchType = SwitchType::Click;

  /// The switching of a click, and that of a press.
  void Set();
  void SetPress(bool state);

 private:
  SK_HANDLER void OnPress(bool state);
  SK_HANDLER void OnClick();
};

/// Leaves a short-lived particle beside itself at each press.
class UIButtonOutScript : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> sprite;  ///< Hidden whenever the button is enabled.

 protected:
  void OnEnable() override;

 private:
  SK_HANDLER void OnPress(bool pressed);

  bool mLastPress = false;
};

/// Marks an object, and does nothing.
class TouchPosReminder : public OrvanEngine::ScriptComponent {};

}  // namespace client
