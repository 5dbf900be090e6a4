/*
 * Tweens that blend a panel's clip range or one edge of a widget's drawn region. Begin reads the
 * present value as the start, and OnUpdate writes the blend for each factor.
 */
#include "ui/tweens/area_tweens.h"

#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

UIPanel& TweenPanel::Panel() {
  if (!movePanel) movePanel = GetComponent<UIPanel>();
  return *movePanel;
}

Handle<TweenPanel> TweenPanel::Begin(Handle<GameObject> go, float duration, Vector4 clipRange) {
  if (!go) return nullptr;
  const auto tween = UITweener::Begin<TweenPanel>(*go, duration);
  tween->from = tween->Panel().get_clipRange();
  tween->to = clipRange;
  return tween;
}

void TweenPanel::OnUpdate(float factor) { Panel().set_clipRange(Blend(from, to, factor)); }

UIWidget& TweenRegion::Widget() {
  if (!mWidget) mWidget = GetComponentInChildren<UIWidget>();
  return *mWidget;
}

Handle<TweenRegion> TweenRegion::Begin(GameObject& go, float duration, float number) {
  const auto tween = UITweener::Begin<TweenRegion>(go, duration);
  Vector4 region = tween->Widget().get_drawRegion();
  // The direction the tween has at this moment picks the edge: z for Horizontal, w for Vertical.
  tween->from = tween->EdgeOf(region);
  tween->to = number;
  return tween;
}

void TweenRegion::OnUpdate(float factor) {
  // Read afresh at each step, so changes that others make to the remaining three components
  // survive.
  Vector4 region = Widget().get_drawRegion();
  EdgeOf(region) = Blend(from, to, factor);
  Widget().set_drawRegion(region);
}

}  // namespace client
