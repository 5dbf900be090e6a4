/*
 * Plays colour curves on materials and on a widget. For materials, the first Init that finds one
 * builds a list of targets with their saved colours; ApplyCurve then writes blended colours to
 * them, and Reset puts the saved ones back. The widget player reads its colour in the constructor
 * instead, and adds steps to the current colour.
 */
#include "animation/curves/color_players.h"

#include "animation/curves/qv_material_utils.h"
#include "base/log.h"
#include "platform/engine/render/renderer.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// `changed` in the channels that the track applies, and `kept` in the others.
Color OnChannels(const QVCurveInfo& track, Color changed, Color kept) {
  return {track.rApply ? changed.r : kept.r, track.gApply ? changed.g : kept.g,
          track.bApply ? changed.b : kept.b, track.aApply ? changed.a : kept.a};
}

}  // namespace

void QVMaterialColor1CurveAnimation::Init(const QVCurveInfo& track) {
  if (has_looked_) return;
  const std::vector<Handle<Renderer>> renderers =
      track.bRecursive ? object_.GetComponentsInChildren<Renderer>(true)
                       : std::vector{object_.GetComponent<Renderer>()};
  for (const Handle<Renderer> renderer : renderers) {
    const Ref<Material> material = renderer ? renderer->get_material() : nullptr;
    if (!material) continue;
    // Set for a material without a colour name too. While no material is found it stays false, so
    // the next Init looks again.
    has_looked_ = true;
    const std::string name = !PredefineColorName.empty()
                                 ? PredefineColorName
                                 : QVMaterialUtils::GetMaterialColorName(material).value_or("");
    if (!name.empty()) targets_.push_back({material, name, material->GetColor(name)});
  }
  if (!has_looked_) base::WriteLog(base::LogLevel::kError, kMissingRendererError);
}

void QVMaterialColor1CurveAnimation::Reset() {
  for (const auto& [material, name, saved] : targets_) {
    if (material) material->SetColor(name, saved);
  }
}

void QVMaterialColor1CurveAnimation::ApplyCurve(QVCurveInfo& track, float time) {
  const float blend = track.Evaluate(time);
  for (const auto& [material, name, saved] : targets_) {
    if (!material) continue;
    // Blends from the saved colour, so nothing builds up over frames, while channels that the
    // track leaves out keep what the material has now. Saved red 1, target 0 and blend 0.25 give
    // 0.75.
    const Color blended = Color::Lerp(saved, track.toColor, blend);
    material->SetColor(name, OnChannels(track, blended, material->GetColor(name)));
  }
}

void QVMaterialColor2CurveAnimationImp::Init(const QVCurveInfo& track) {
  QVMaterialColor1CurveAnimation::Init(track);
  // Makes Reset return to fromColor. This runs at every Init, even when the base one returns
  // early.
  for (Target& target : targets_) target.saved = track.fromColor;
}

void QVMaterialColor2CurveAnimationImp::ApplyCurve(QVCurveInfo& track, float time) {
  const Color blended = Color::Lerp(track.fromColor, track.toColor, track.Evaluate(time));
  const Color color = OnChannels(track, blended, track.fromColor);
  for (const Target& target : targets_) {
    if (target.material) target.material->SetColor(target.color_name, color);
  }
}

QVColorCurveAnimation::QVColorCurveAnimation(GameObject& object)
    : widget_(object.GetComponent<UIWidget>()) {
  if (widget_) saved_ = widget_->get_color();
}

void QVColorCurveAnimation::Reset() {
  if (widget_) widget_->set_color(saved_);
}

void QVColorCurveAnimation::ApplyCurve(QVCurveInfo& track, float time) {
  if (!widget_) return;
  const Color color = widget_->get_color();
  // Adds this call's share alone, so other changes to the widget's colour survive. From a saved
  // 0.2 to 1.0, deltas of 0.5 and 0.5 add 0.4 twice.
  const Color step = (track.toColor - saved_) * track.GetDeltaCurveValue(time);
  widget_->set_color(OnChannels(track, color + step, color));
}

}  // namespace client
