/*
 * Counts `deltaTime` down in Update, then once copies the renderer's queue, shifted by `AddNum`,
 * to the widget's material. The result stays in `rendererQueue`, which StaticChange can apply
 * again on request without reading the renderer.
 */
#include "battle/hud/ui_change_renderer.h"

#include "base/log.h"
#include "platform/engine/particles/particle_system_renderer.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

void UIChangeRenderer::Start() { m_widget = GetComponent<UIWidget>(); }

void UIChangeRenderer::Update() {
  if (isChange) {
    deltaTime -= Time::get_deltaTime();
    if (deltaTime <= 0) {
      // Cleared before the lookups, so a missing renderer or material is not tried again.
      isChange = false;
      if (mat && m_widget && mat->get_sharedMaterial()) {
        FollowQueue(mat->get_sharedMaterial()->get_renderQueue());
      }
      if (ps) {
        if (!m_widget) {
          base::LogError("ps not material:{}", get_gameObject()->get_name());
        } else if (ps->get_sharedMaterial()) {
          FollowQueue(ps->get_sharedMaterial()->get_renderQueue());
        }
      }
    }
  }
  if (isStaticChange) StaticChange();
}

void UIChangeRenderer::FollowQueue(int queue) {
  // From queue 3000 with `AddNum` 1, this gives 3001 above or 2999 below. Callers must have tested
  // `m_widget`.
  rendererQueue = isUp ? queue + AddNum : queue - AddNum;
  if (const Ref<Material> material = m_widget->get_material()) {
    material->set_renderQueue(rendererQueue);
  }
}

void UIChangeRenderer::StaticChange() {
  isStaticChange = false;
  if (!m_widget) return;
  if (const Ref<Material> material = m_widget->get_material()) {
    material->set_renderQueue(rendererQueue);
  }
}

}  // namespace client
