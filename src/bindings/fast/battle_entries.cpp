#include "battle/camera/camera_control.h"
#include "battle/input/keyboard_input.h"
#include "bindings/fast/custom_raw_func_dic.h"

namespace client {

using base::TypeOf;

void AddBattleEntries(FastBindings& table) {
  table[TypeOf<KeyboardInput>()] = {{"Update", Entry<&KeyboardInput::Update>}};
  table[TypeOf<InputControl>()] = {{"SetEnable", Entry<&InputControl::SetEnable>}};
  table[TypeOf<CameraControl>()] = {
      {"set_DragCameraType", Entry<&CameraControl::set_DragCameraType>},
      {"SetCameraBackTomainPlayer", Entry<&CameraControl::SetCameraBackTomainPlayer>},
      {"SetAdjustEffect", Entry<&CameraControl::SetAdjustEffect>},
  };
}

}  // namespace client
