/*
 * Turns a panel's clip range into a world rectangle and writes it to the materials of the effects
 * below. On waking, a clipper finds its panel and subscribes to its widget event; the event only
 * raises needSet, and LateUpdate lowers it and clips, so many widgets joining in one frame cost
 * one pass. The particle version writes to each renderer's own material and reuses the last
 * rectangle, while the derived one works it out afresh and writes to shared materials.
 */
#include "ui/particles/effect_clippers.h"

#include "base/error.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_tools.h"
#include "ui/panels/ui_panel.h"
#include "ui/screen/ui_root.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr char kArea[] = "_Area";
constexpr float kSameWithin = 1e-10f;  // Of the sum of the squared differences.

bool Same(Vector4 a, Vector4 b) {
  const Vector4 d = a - b;
  // Compares the squared distance, so no root is needed: a difference of 0.001 in one component
  // gives 1e-6, which counts as a change.
  return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < kSameWithin;
}

}  // namespace

Handle<UIPanel> ParticleSystemClipper::ClippingPanelOf(GameObject& object) {
  const Handle<UIPanel> panel = object.GetComponent<UIPanel>();
  if (!panel)
    throw base::Error("Value cannot be null. Parameter name: Cann't find the right UIPanel");
  if (panel->get_clipping() != UIDrawCall::Clipping::SoftClip)
    throw base::Error("Don't need to clip");
  return panel;
}

void ParticleSystemClipper::Awake() {
  m_targetPanel = ClippingPanelOf(*get_gameObject());
  m_targetPanel->OnAddWidget.Add({this, &ParticleSystemClipper::OnAddWidget});
}

void ParticleSystemClipper::LateUpdate() {
  if (std::exchange(needSet, false)) Clip();
}

Vector4 ParticleSystemClipper::AreaOf(Vector4 range) {
  // The root is looked up again on each call until one is found; until then the scale is 1.
  if (!uiRoot) uiRoot = VEXATools::FindInParents<UIRoot>(get_gameObject());
  const float scale = uiRoot ? uiRoot->get_ScaleSize() : 1;
  const Vector3 at = m_targetPanel->get_transform()->get_position();
  const float half_w = range.z / 2, half_h = range.w / 2;
  // The range holds a centre and a full size. For (10, 0, 200, 100), a scale of 0.01 and a panel
  // at the origin, the result is (-0.9, -0.5, 1.1, 0.5).
  return {at.x + (range.x - half_w) * scale, at.y + (range.y - half_h) * scale,
          at.x + (range.x + half_w) * scale, at.y + (range.y + half_h) * scale};
}

Vector4 ParticleSystemClipper::CalcClipArea() {
  const Vector4 range = m_targetPanel->get_clipRange();
  // The clip range is the only key of the cached rectangle; position and scale are read again when
  // it changes.
  if (Same(range, lastClipRange)) return lastClipArea;
  lastClipRange = range;
  lastClipArea = AreaOf(range);
  return lastClipArea;
}

void ParticleSystemClipper::Clip() {
  const Vector4 area = CalcClipArea();
  for (const Handle<ParticleSystem>& system :
       get_gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    const Handle<Renderer> renderer = system->get_gameObject()->GetComponent<Renderer>();
    if (renderer && renderer->get_sharedMaterial())
      renderer->get_material()->SetVector(kArea, area);
  }
}

void SpineAniClipper::Awake() {
  mAreaID = Shader::PropertyToID(kArea);
  ParticleSystemClipper::Awake();
}

void SpineAniClipper::LateUpdate() {
  // While NeedUpdateCheck is on, needSet is not lowered, so a widget that joined meanwhile causes
  // one more pass after it is switched off.
  if (NeedUpdateCheck || std::exchange(needSet, false)) Clip();
}

void SpineAniClipper::Clip() {
  lastClipRange = m_targetPanel->get_clipRange();
  lastClipArea = AreaOf(lastClipRange);
  for (const Handle<MeshRenderer>& renderer :
       get_gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
    for (const Ref<Material>& material : renderer->get_sharedMaterials()) {
      if (!material || !material->HasProperty(mAreaID)) continue;
      // Renderers may share a material; once the first has written it, the others find it equal
      // and skip it.
      if (!Same(material->GetVector(mAreaID), lastClipArea))
        material->SetVector(mAreaID, lastClipArea);
    }
  }
}

}  // namespace client
