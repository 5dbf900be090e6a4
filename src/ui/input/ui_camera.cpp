// The list of input cameras, their rays and the selection.

#include "ui/input/ui_camera.h"

#include <algorithm>

#include "base/immortal.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/layer_mask.h"

namespace client {

using namespace OrvanEngine;

namespace {

// One for each bit of a culling mask.
constexpr int kLayerCount = 32;

// Those that have woken, by their depths as they were when the last one did.
std::vector<Handle<UICamera>>& mList() { return base::Immortal<std::vector<Handle<UICamera>>>(); }

// Also fills mCam, which is why the code after this check may read that field directly.
bool IsUsable(Handle<UICamera> input) { return input && input->get_cachedCamera(); }

bool IsInViewport(Vector3 point) {
  return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

}  // namespace

// Shared by all input cameras, so the pointer's state outlives a change of the one that reads the
// devices.
Ref<UICamera::MouseOrTouch> UICamera::mMouse = MakeRef<MouseOrTouch>();
Ref<UICamera::MouseOrTouch> UICamera::mJoystick = MakeRef<MouseOrTouch>();

// Keeps one list of input cameras, highest depth first, which the other functions here walk from
// the front. The first running entry handles the devices, while rays try each running camera in
// turn until one hits. The selection uses the same list to find a camera that sees the object's
// layer. Waking adds to the list and sorts it, and destruction removes the entry.
void UICamera::Awake() {
  if (Application::get_platform() == RuntimePlatform::Android) {
    useTouch = true;
    useMouse = useKeyboard = useController = false;
  }
  mMouse->pos = Input::get_mousePosition();
  // A mask set by hand is kept; only the default is replaced.
  if (eventReceiverMask == Physics::AllLayers) {
    eventReceiverMask = get_cachedCamera()->get_cullingMask();
  }

  mList().emplace_back(this);
  std::erase_if(mList(), [](Handle<UICamera> input) { return !IsUsable(input); });
  // Being stable, the sort leaves cameras of equal depth in the order in which they woke.
  std::ranges::stable_sort(
      mList(), [](Handle<UICamera> a, Handle<UICamera> b) { return CompareFunc(*a, *b) < 0; });
}

void UICamera::OnDestroy() { std::erase(mList(), Handle<UICamera>(this)); }

int UICamera::CompareFunc(UICamera& a, UICamera& b) {
  const float depth_a = a.get_cachedCamera()->get_depth();
  const float depth_b = b.get_cachedCamera()->get_depth();
  // Reversed on purpose of the order: depths 5 and 3 give -1, which puts 5 in front.
  return depth_a < depth_b ? 1 : depth_a > depth_b ? -1 : 0;
}

Handle<Camera> UICamera::get_cachedCamera() {
  if (!mCam) mCam = GetComponent<Camera>();
  return mCam;
}

Handle<UICamera> UICamera::get_eventHandler() {
  for (const Handle<UICamera> input : mList()) {
    if (IsUsable(input) && input->get_isActiveAndEnabled()) return input;
  }
  return nullptr;
}

Handle<Camera> UICamera::get_mainCamera() {
  const Handle<UICamera> handler = get_eventHandler();
  return handler ? handler->get_cachedCamera() : nullptr;
}

Handle<UICamera> UICamera::FindCameraForLayer(int layer) {
  // Keeps the layer within the mask's 32 bits, 0 to 31.
  if (layer < 0 || layer >= kLayerCount) return nullptr;
  for (const Handle<UICamera> input : mList()) {
    if (IsUsable(input) && LayerMask::Contains(input->mCam->get_cullingMask(), layer)) return input;
  }
  return nullptr;
}

bool UICamera::Raycast(Vector3 screenPos, RaycastHit& hit) {
  for (const Handle<UICamera> input : mList()) {
    if (!IsUsable(input) || !input->get_isActiveAndEnabled()) continue;
    // Set before the tests, so after a miss it names the last running camera that was tried.
    lastCamera = input->mCam;
    const Camera& camera = *lastCamera;
    if (!IsInViewport(camera.ScreenToViewportPoint(screenPos))) continue;

    RaycastHit nearest;
    // The ray spans the clip planes: near 1 and far 1001 give a length of 1000. A collider counts
    // only if its layer is in both masks.
    if (Physics::Raycast(camera.ScreenPointToRay(screenPos), nearest,
                         camera.get_farClipPlane() - camera.get_nearClipPlane(),
                         camera.get_cullingMask() & input->eventReceiverMask)) {
      hit = nearest;
      // A hit ends the search, so a camera of lower depth cannot answer even with a nearer
      // collider.
      return true;
    }
  }
  return false;
}

Handle<GameObject> UICamera::ObjectAt(Vector3 screenPos) {
  // After a miss lastHit still describes an earlier hit; the returned object is what counts.
  return Raycast(screenPos, lastHit) ? lastHit.collider->get_gameObject() : fallThrough;
}

void UICamera::set_selectedObject(Handle<GameObject> object) {
  if (mSel == object) return;
  // TellSelection reads mSel, so the old object must be told before the assignment and the new one
  // after it.
  TellSelection(false);
  mSel = object;
  TellSelection(true);
}

void UICamera::TellSelection(bool selected) {
  const Handle<UICamera> input = mSel ? FindCameraForLayer(mSel->get_layer()) : nullptr;
  // With no selection, or no camera for its layer, the change is made without a message.
  if (!input) return;
  lastCamera = input->mCam;
  mSel->SendMessage("OnSelect", selected);
}

}  // namespace client
