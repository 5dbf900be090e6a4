// Asking the system how much of the screen the keyboard covers.

#include "base/log.h"
#include "platform/android/java_bridge.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "script-host/vm/lua_ref.h"
#include "ui/controls/ui_input.h"
#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Returned only when the player's view can't be reached; a measured height is passed on as it is,
// even 0.
constexpr int kUsualKeyboardHeight = 400;

// Runs before the view is looked up, so the area is logged even when the usual height is returned.
// None of it enters the result.
void LogKeyboardArea() {
  constexpr std::string_view kPrefix = "----------TouchScreenKeyboard.area.";
  const Rect area = TouchScreenKeyboard::get_area();
  const Vector2 min(area.x, area.y);
  const Vector2 size(area.width, area.height);
  const Vector2 max = min + size;
  base::LogError("{}size{}", kPrefix, size.ToString());
  base::LogError("{}position{}", kPrefix, min.ToString());
  base::LogError("{}yMin{}*******{}********{}", kPrefix, min.y, max.y, area.y);
  base::LogError("{}xMin{}*******{}********{}", kPrefix, min.x, max.x, area.x);
  base::LogError("{}max{}*******{}", kPrefix, max.ToString(), min.ToString());
}

// A missing link in the chain from activity to player to view gives an empty object, so the caller
// needs only one test.
JavaObject PlayerView() {
  const JavaObject activity = CurrentActivity();
  const JavaObject player = activity ? activity.Get<JavaObject>("mOrvanPlayer") : JavaObject();
  return player ? player.Call<JavaObject>("getView") : JavaObject();
}

}  // namespace

int UIInput::GetKeyboardHeight() const {
  LogKeyboardArea();
  const JavaObject view = PlayerView();
  if (!view) {
    base::LogError("400_android 缺少View或者mOrvanPlayer或者currentActivity");
    return kUsualKeyboardHeight;
  }
  const JavaObject frame = JavaObject::New("android.graphics.Rect");
  // Fills `frame` in place, so its height can be read only after this call.
  view.Call("getWindowVisibleDisplayFrame", frame);
  const int visible = frame.Call<int>("height");
  // With a screen of 1920 and a visible frame of 1200, this gives 720. Whatever else the system
  // keeps out of the visible frame counts as covered too.
  const int covered = Screen::get_height() - visible;
  base::LogError("----------Screen.height:{}", Screen::get_height());
  base::LogError("----------Rct.Call<int>(height):{}", visible);
  base::LogError("----------android{}", covered);
  return covered;
}

void UIInput::GetKeyBoardTopWorldPos() const {
  // The height of the keyboard serves as the y of its top edge, since screen points count up from
  // the bottom.
  const Vector3 top(static_cast<float>(Screen::get_width() / 2),
                    static_cast<float>(GetKeyboardHeight()));
  const Vector3 position = UICamera::get_mainCamera()->ScreenToWorldPoint(top);
  LuaRef::Global("Client").CallMethod("ReturnKeyBoardTopWorldPos", position);
}

}  // namespace client
