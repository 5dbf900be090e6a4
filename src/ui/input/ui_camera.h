#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/math/vector2.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class Camera;
}

namespace client {

/// Turns touches, the mouse and keys into messages to the objects that its camera sees.
///
/// Of all input cameras only the running one of the highest depth reads the devices, and it casts
/// its rays through all of them. The nearest collider gets, in this order:
///
///   OnPress(true)      when the pointer goes down on it
///   OnDrag(delta)      in each frame in which that pointer moves
///   OnHover(true)      at the release, if the mouse hovered over it before the press
///   OnSelect(true)     at a release over it, unless it is selected
///   OnClick(itself)    at a release over it, unless the pointer has strayed
///   OnSwipe(way)       at the release, with `canReconSwipe`
///   OnPress(false)     at the release, wherever that is
///
/// Another object under the release gets OnDrop(pressed). The selection gets OnInput(text) and
/// OnKey(key); what the mouse hovers over gets OnScroll(amount) and OnTooltip(show).
class UICamera : public OrvanEngine::ScriptComponent {
 public:
  using Camera = OrvanEngine::Camera;
  using GameObject = OrvanEngine::GameObject;

  /// A finger, the mouse or the submit key. Positions are in pixels of the screen.
  class MouseOrTouch : public HostObject {
   public:
    OrvanEngine::Vector3 pos;
    OrvanEngine::Vector2 delta;       ///< Since the last frame.
    OrvanEngine::Vector2 totalDelta;  ///< Since the press.
    Handle<Camera> pressedCam;
    Handle<GameObject> current;  ///< Under a finger at its press or its release, never between.
    Handle<GameObject> hover;
    Handle<GameObject> pressed;
    float touchPressure = 0;
    bool considerForClick = false;
    bool isPressed = false;
  };

  enum class SliderVector { none, left, right, up, down };

  static constexpr int UILayerNum = 5;

  /// Of the pointer that is being processed, or else of the last one.
  static inline Handle<Camera> lastCamera;
  static inline OrvanEngine::RaycastHit lastHit;
  static inline OrvanEngine::Vector3 lastTouchPosition;
  /// A finger's id; -1, -2 or -3 for a mouse button; -100 for the submit key.
  static inline int lastTouchID = -1;

  static inline Handle<GameObject> fallThrough;  ///< Stands in for what a ray did not hit.
  static Ref<MouseOrTouch> mMouse;               ///< One for all three buttons.
  static Ref<MouseOrTouch> mJoystick;            ///< The submit key.
  /// From a press on anything but `fallThrough` to the next release of any pointer.
  static inline bool TouchPressObject = false;
  static inline bool TouchQVObj = false;  ///< Kept for the scripts.
  static inline float DeltaScale = 1;     ///< Multiplies the movement of touches.

  bool canReconSwipe = false;
  /// On a phone, waking leaves only `useTouch` on.
  bool useMouse = true;
  bool useTouch = true;
  bool useKeyboard = true;
  bool useController = true;
  int eventReceiverMask = -1;  ///< Waking narrows all layers to those that the camera sees.
  float tooltipDelay = 1;      ///< Real seconds.
  std::string scrollAxisName = "Mouse ScrollWheel";
  /// An object with this tag gets the MouseOrTouch as the argument of the pointer's messages.
  std::string fullMsgGameObjTag = "Joystick";
  float WipeThreshold = 0.2f;  ///< The pixels that a swipe must exceed.

  Handle<Camera> get_cachedCamera();
  static Handle<GameObject> get_hoveredObject() { return mMouse->current; }
  /// Writing sends OnSelect to the old and the new one, where an input camera sees their layers.
  static Handle<GameObject> get_selectedObject() { return mSel; }
  static void set_selectedObject(Handle<GameObject> object);

  /// The one that reads the devices, and its camera; or none.
  static Handle<Camera> get_mainCamera();
  static Handle<UICamera> get_eventHandler();

  /// The one of the highest depth that sees the layer, running or not.
  static Handle<UICamera> FindCameraForLayer(int layer);

  SK_HOST_SECTION;

  bool handlesEvents() const { return get_eventHandler() == this; }

  /// The nearest collider at a screen point, for the running input camera of the highest depth that
  /// has any there. A miss leaves `hit` alone.
  static bool Raycast(OrvanEngine::Vector3 screenPos, OrvanEngine::RaycastHit& hit);

  /// A finger's record is made on first use.
  Ref<MouseOrTouch> GetTouch(int id);
  void RemoveTouch(int id) { mTouches.erase(id); }

  /// See `fullMsgGameObjTag`. Nothing for a missing receiver.
  void SendMessage(Handle<GameObject> receiver, std::string_view methodName, MouseOrTouch& fullMsg,
                   const Any& param) const;
  void ShowTooltip(bool show);

  /// The higher depth first.
  static int CompareFunc(UICamera& a, UICamera& b);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// What a pointer did in this frame.
  struct Edges {
    bool pressed = false;
    bool released = false;
  };

  void FixedUpdate() override;
  void Update() override;

  static Handle<GameObject> ObjectAt(OrvanEngine::Vector3 screenPos);
  static void TellSelection(bool selected);

  // The devices.
  void ProcessMouse();
  void ProcessTouches();
  void ProcessTyping();
  void ProcessOthers();
  void ProcessHovered();
  static void NotePress(MouseOrTouch& pointer, Edges edges);
  static int AxisDirection(std::string_view axis);

  // One pointer.
  void ProcessPointer(MouseOrTouch& pointer, Edges edges);
  void Drag(MouseOrTouch& pointer);
  void Press(MouseOrTouch& pointer);
  void Release(MouseOrTouch& pointer);
  void ReleaseInPlace(MouseOrTouch& pointer);
  void HideTooltip();

  // The calls into the scripts.
  static void OnEffectPlay(OrvanEngine::Vector3 worldPos);
  static void OnlickNotice();

  static inline Handle<GameObject> mSel;
  static inline float mNextEvent = 0;  // The real time of the next step of a controller's axis.

  std::map<int, Ref<MouseOrTouch>> mTouches;
  Handle<GameObject> mTooltip;
  Handle<Camera> mCam;
  float mTooltipTime = 0;  // The real time at which a tooltip is due; 0 for none.
};

}  // namespace client
