/*
 * Adjusts objects and clipped panels to the screen's shape, with the design size read from the
 * current UIRoot. Wherever a panel's clip range is set, its box collider, if there is one, gets
 * the same height and vertical centre, so that the two areas stay together.
 */
#include "ui/screen/change_size_tools.h"

#include "platform/engine/physics/collider.h"
#include "platform/engine/render/screen.h"
#include "resources/settings/game_settings.h"
#include "ui/panels/ui_panel.h"
#include "ui/screen/ui_root.h"

namespace client {

using namespace OrvanEngine;

namespace {

float VisibleHeight(const UIRoot& root) {
  if (root.IsScreenWiderThanDesign()) return static_cast<float>(root.ManualHeight);
  // On a narrower screen the design width is kept and the height follows: a design width of 1280
  // on 1024x768 pixels gives 960.
  return static_cast<float>(Screen::get_height()) * root.ManualWidth / Screen::get_width();
}

}  // namespace

void ObjChangeSizeTool::Init() {
  if (obj && UIRoot::mSelf && UIRoot::mSelf->IsScreenWiderThanDesign()) {
    obj->transform().set_localScale(Vector3::get_one());
  }
}

void PanelChangeSizeTool::Awake() {
  if (isAwake) Init();
}

void PanelChangeSizeTool::Init() {
  bAdaptFullScreen = GameSettings::Instance().GetScreenType() == 1;
  if (!UIRoot::mSelf || !clipPanel) return;
  if (clipPanel->get_clipping() != UIDrawCall::Clipping::SoftClip) return;

  const float top =
      upHeight + (bAdaptFullScreen && needChangeByFullScreen ? FullScreenOffset_Y : 0);
  // Unequal margins shift the centre by half their difference. With 100 above, 60 below and 720
  // visible, the centre is -20 and the height 560.
  const Vector4 range(0, (bottomHeight - top) / 2, clipPanel->PanelWidth(),
                      VisibleHeight(*UIRoot::mSelf) - top - bottomHeight);
  clipPanel->set_clipRange(range);
  if (!boxCol) return;
  boxCol->set_center({0, range.y, 0});
  boxCol->set_size({range.z, range.w, 1});
}

void PanelChangeSizeTool::SetClipRelationSize(float value, int type) {
  // The first range is remembered, so `value` counts from it and does not add up over calls.
  if (initClipX == 0 && initClipY == 0 && initClipZ == 0) {
    const Vector4 first = clipPanel->get_clipRange();
    initClipX = first.x;
    initClipY = first.y;
    initClipZ = first.z;
    initClipW = first.w;
  }
  if (type < -1 || type > 1) return;

  // Moving the centre by half the growth holds one edge still: type 1 with 40 lowers the centre by
  // 20, and only the bottom edge moves.
  const Vector4 range(initClipX, initClipY - static_cast<float>(type) * value / 2, initClipZ,
                      initClipW + value);
  clipPanel->set_clipRange(range);
  if (!boxCol) return;
  boxCol->set_center({boxCol->get_center().x, range.y, boxCol->get_center().z});
  boxCol->set_size({range.z, range.w, boxCol->get_size().z});
}

}  // namespace client
