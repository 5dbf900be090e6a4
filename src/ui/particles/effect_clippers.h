#pragma once

#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/script_component.h"

// Clippers pass the world rectangle of a softly clipping panel on their object to the materials of
// the effects below it, as the vector "_Area" (left, bottom, right, top), so that effects inside a
// scroll view are cut at its edges. On a panel that is missing, or does not clip softly, a clipper
// fails when it wakes and does nothing more.

namespace client {

class UIPanel;
class UIRoot;
class UIWidget;

/// Clips the particle systems below it, inactive ones included, whenever a widget joins the panel.
/// A panel that scrolls without gaining widgets keeps the old rectangle.
class ParticleSystemClipper : public OrvanEngine::ScriptComponent {
 public:
  static constexpr float ClipInterval = 0.5f;  ///< Kept for the scripts.

  void Clip();
  OrvanEngine::Vector4 CalcClipArea();

 protected:
  void Awake() override;
  void LateUpdate() override;

  /// The panel, or an error when it cannot clip.
  static Handle<UIPanel> ClippingPanelOf(OrvanEngine::GameObject& object);
  /// The area of the panel's clip range in the world.
  OrvanEngine::Vector4 AreaOf(OrvanEngine::Vector4 range);

  Handle<UIPanel> m_targetPanel;
  Handle<UIRoot> uiRoot;
  bool needSet = false;
  OrvanEngine::Vector4 lastClipRange;
  OrvanEngine::Vector4 lastClipArea;

 private:
  void OnAddWidget(Handle<UIWidget>) { needSet = true; }
};

/// Clips the materials below it that have "_Area", inactive ones included: with `NeedUpdateCheck`
/// in every frame, else whenever a widget joins the panel. It writes only values that changed.
class SpineAniClipper : public ParticleSystemClipper {
 public:
  bool NeedUpdateCheck = false;

  void Clip();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  int mAreaID = 0;
};

}  // namespace client
