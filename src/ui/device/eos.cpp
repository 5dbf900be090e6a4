/*
 * Checks the click count once a frame and, at thirteen or more, clears it before adding the panel
 * under the main camera.
 */
#include "ui/device/eos.h"

#include "platform/engine/render/camera.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/ui_camera.h"

namespace client {
namespace {

constexpr int kClicksToOpen = 13;

}  // namespace

void Eos::BeLight() {
  VEXATools::AddChildByPath(path, UICamera::get_mainCamera()->get_gameObject());
}

void Eos::Update() {
  if (times_ < kClicksToOpen) return;
  times_ = 0;
  BeLight();
}

}  // namespace client
