/*
 * RegisterToLua publishes these helpers to scripts as the library "LuaUtil". Some act on the whole
 * running game, such as destroying its objects or blanking its cameras, while the rest are small
 * calculations that keep no state. The division helpers answer with text, not with a number.
 */
#include "resources/scripting/lua_util.h"

#include <cmath>

#include "base/file.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"
#include "resources/log/qv_debug.h"
#include "script-host/encoding/hash_security.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {

using namespace OrvanEngine;

namespace {

void DeleteAllGameObject() {
  const std::vector<Handle<Transform>> all = GameObject::FindObjectsOfType<Transform>();
  for (const Handle<Transform> transform : all) {
    // Destroying an object takes its children along at once, so handles later in the list may
    // already be empty. The count logged below still includes those.
    if (transform) Object::DestroyImmediate(transform->get_gameObject());
  }
  QVDebug::Log(fmt::format("destroy all go {}   {}", all.size(),
                           base::FormatNumber(Time::get_realtimeSinceStartup())));
}

/// Either makes every camera show black, or switches them all off.
void HideAllCam(bool show_black) {
  constexpr float kBeyondEverything = 1000;
  for (const Handle<Camera> camera : Camera::get_allCameras()) {
    if (show_black) {
      camera->set_clearFlags(CameraClearFlags::SolidColor);
      camera->set_backgroundColor(Color::get_black());
      // With the near plane at 1000, whatever lies closer is clipped, and the black background is
      // what remains.
      camera->set_nearClipPlane(kBeyondEverything);
    } else {
      camera->set_clearFlags(CameraClearFlags::Nothing);
      camera->set_enabled(false);
    }
  }
}

bool IsInRect(Vector2 point, float x_min, float y_min, float x_max, float y_max) {
  // All four edges belong to the rectangle: with x from 0 to 10, both 0 and 10 are inside. Swapped
  // bounds match no point.
  return x_min <= point.x && point.x <= x_max && y_min <= point.y && point.y <= y_max;
}

/// As a whole number it rounds down, but never to 0 from above.
std::string NumberDividePercent(double a, double b, bool whole) {
  const double percent = a / b * 100;
  if (!whole) return base::FormatNumber(percent);
  // 1 of 400 is 0.25 percent and gives 1, while 299 of 300 is 99.67 and gives 99. Exactly 0 stays
  // 0.
  return base::FormatNumber(percent > 0 && percent <= 1 ? 1 : std::floor(percent));
}

// These are doubles, so a zero divisor raises no error; it gives an infinity, or NaN for 0 / 0.
std::string NumberDivide(double a, double b) { return base::FormatNumber(a / b); }

}  // namespace

void LuaUtil::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaUtil",
                            {
                                {"HashEncrypt", EntryFromTop<&HashSecurity::Encrypt>},
                                {"DeleteFile", EntryFromTop<&base::DeleteFile>},
                                {"DeleteAllGameObject", Entry<&DeleteAllGameObject>},
                                {"HideAllCam", EntryFromTop<&HideAllCam>},
                                {"IsInRect", Entry<&IsInRect>},
                                {"NumberDividePercent", Entry<&NumberDividePercent>},
                                {"NumberDivide", Entry<&NumberDivide>},
                            });
}

}  // namespace client
