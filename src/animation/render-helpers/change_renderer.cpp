/*
 * Works out a render queue from an interface widget or its panel and writes it to the materials of
 * mesh, particle and sprite renderers. In ChangeRenderer the triggers only mark a change as
 * pending through MakePending; Update then makes it, the mesh first and the particles after.
 * LateUpdate can turn a swapped material into a new pending change, and ChangePs listens to the
 * panel's queue event until OnDestroy stops it. ChangeSpriteRenderer keeps a pending flag of its
 * own and orders against its panel's draw call.
 */
#include "animation/render-helpers/change_renderer.h"

#include "base/log.h"
#include "platform/engine/scene/time.h"
#include "ui/panels/ui_draw_call.h"
#include "ui/panels/ui_panel.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

void ChangeRenderer::Start() {
  if (!m_particle) m_particle = GetComponent<ParticleSystemRenderer>();
  if (m_particle) mMaterial = m_particle->get_material();
  if (!m_mesh) m_mesh = GetComponent<MeshRenderer>();
  if (m_mesh) mMaterial = m_mesh->get_material();
}

void ChangeRenderer::OnEnable() { MakePending(); }

void ChangeRenderer::MakePending() {
  isChange = true;
  deltaTime = 0;
}

void ChangeRenderer::SetDependSprite(Handle<GameObject> gameObject) {
  m_Sprite = gameObject ? gameObject->GetComponent<UIWidget>() : nullptr;
  MakePending();
}

void ChangeRenderer::handleOnUpdateRenderQueue() {
  if (!isDestory) MakePending();
}

void ChangeRenderer::Update() {
  if (!isChange) return;
  // MakePending leaves deltaTime at 0, so the first subtraction gives 0 or less and the change is
  // made in that same Update.
  deltaTime -= Time::get_deltaTime();
  if (deltaTime > 0) return;
  isChange = false;
  // The mesh pass returns false only for a widget without a panel under isNewChange; the particles
  // are then left as they are until another change is pending.
  if (ChangeMeshPass()) ChangePs();
}

void ChangeRenderer::LateUpdate() {
  if (!NeedUpdateCheck) return;
  // mMaterial stays as it was, so a swap keeps the change pending in every frame.
  const bool swapped = (m_mesh && m_mesh->get_material() != mMaterial) ||
                       (m_particle && m_particle->get_material() != mMaterial);
  if (swapped) MakePending();
}

std::optional<int> ChangeRenderer::WidgetQueue() const {
  const Ref<Material> material = m_Sprite->get_material();
  if (!material) return std::nullopt;
  return material->get_renderQueue();
}

std::optional<int> ChangeRendererReal::FinalBase(std::optional<int> base) const {
  // Both callers return early without m_Sprite, so it can be used here unchecked. The copy's queue
  // also serves when no base was found.
  if (m_Sprite->tempM) return m_Sprite->tempM->get_renderQueue();
  return base;
}

void ChangeRenderer::ChangeMesh() { ChangeMeshPass(); }

bool ChangeRenderer::ChangeMeshPass() {
  if (!m_mesh || !m_Sprite) return true;
  std::optional<int> base = WidgetQueue();
  if (isNewChange) {
    const Handle<UIPanel> panel = m_Sprite->get_panel();
    if (!panel) {
      base::LogError("not m_Sprite.panel");
      return false;
    }
    if (!panel->get_drawCall()) {
      base::LogError("not m_Sprite.panel.drawCall");
    } else {
      // A draw call at queue 3000 and a widget depth of 12 give a base of 3012; with AddNum 1,
      // Ordered makes it 3013 above or 3011 below. Without a draw call the queue of the widget's
      // material stays the base.
      base = panel->get_drawCall()->get_renderQueue() + m_Sprite->get_depth();
    }
  }
  base = FinalBase(base);
  if (!base) return true;
  rendererQueue = Ordered(*base);
  if (const Ref<Material> own = m_mesh->get_material()) own->set_renderQueue(rendererQueue);
  return true;
}

void ChangeRenderer::ChangePs() {
  if (!m_particle || !m_Sprite) return;
  std::optional<int> base = WidgetQueue();
  if (isNewChange) {
    if (const Handle<UIPanel> panel = m_Sprite->get_panel()) {
      // Off and on again, so that it is registered once.
      panel->OnUpdateRenderQueue.Remove({this, &ChangeRenderer::handleOnUpdateRenderQueue});
      panel->OnUpdateRenderQueue.Add({this, &ChangeRenderer::handleOnUpdateRenderQueue});
      if (const Handle<UIDrawCall> drawCall = panel->get_drawCall()) {
        base = drawCall->get_renderQueue() + m_Sprite->get_depth();
      }
    }
  }
  base = FinalBase(base);
  if (!base) return;
  rendererQueue = Ordered(*base);
  // The engine's particles have no trail material to order as well.
  if (const Ref<Material> own = m_particle->get_material()) own->set_renderQueue(rendererQueue);
}

void ChangeRenderer::StaticChange() {
  if (m_mesh) {
    if (const Ref<Material> own = m_mesh->get_material()) own->set_renderQueue(rendererQueue);
  }
  if (m_particle) {
    if (const Ref<Material> own = m_particle->get_material()) own->set_renderQueue(rendererQueue);
  }
}

void ChangeRenderer::OnDestroy() {
  // From here on handleOnUpdateRenderQueue does nothing, even if the widget or its panel is
  // already gone and the handler cannot be removed below.
  isDestory = true;
  if (!m_Sprite) return;
  if (const Handle<UIPanel> panel = m_Sprite->get_panel()) {
    panel->OnUpdateRenderQueue.Remove({this, &ChangeRenderer::handleOnUpdateRenderQueue});
  }
}

void ChangeSpriteRenderer::Start() { m_spriteRenderer = GetComponent<SpriteRenderer>(); }

void ChangeSpriteRenderer::Update() {
  if (!isChange) return;
  deltaTime -= Time::get_deltaTime();
  if (deltaTime > 0) return;
  isChange = false;
  ChangePs();
}

bool ChangeSpriteRenderer::ChangePs() {
  if (!m_spriteRenderer) return true;
  if (!m_Panel) m_Panel = GetComponentInParent<UIPanel>();
  if (!m_Panel) {
    base::LogError("Panel = null:{}", get_name());
    return true;
  }
  const Handle<UIDrawCall> drawCall = m_Panel->get_drawCall();
  if (!drawCall) {
    isChange = true;  // Again next frame: the panel has not drawn yet.
    return true;
  }
  const int queue = drawCall->get_renderQueue();
  // With a queue of 3000 and AddNum 2 this gives 3002 when isUp is set, else 2998.
  rendererQueue = isUp ? queue + AddNum : queue - AddNum;
  m_spriteRenderer->set_sortingOrder(0);
  if (const Ref<Material> own = m_spriteRenderer->get_material())
    own->set_renderQueue(rendererQueue);
  return true;
}

}  // namespace client
