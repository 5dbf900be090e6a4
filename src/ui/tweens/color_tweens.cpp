/*
 * Tweens that write a colour, or its alpha alone, to a widget and a renderer's material. Awake
 * looks up the targets, the setters write to those that exist, and OnUpdate passes the blended
 * value to the setters. The last value written is also kept in the tween, so that it can be read
 * back when there is no target.
 */
#include "ui/tweens/color_tweens.h"

#include "platform/engine/render/renderer.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

namespace {

Handle<Material> OwnMaterialOf(const Component& component) {
  const Handle<Renderer> renderer = component.GetComponent<Renderer>();
  return renderer ? renderer->get_material() : nullptr;
}

template <class Target>
void SetAlphaOf(Target& target, float alpha) {
  Color color = target.get_color();
  color.a = alpha;
  target.set_color(color);
}

}  // namespace

void TweenColor::Awake() {
  mWidget = GetComponentInChildren<UIWidget>();
  mMat = OwnMaterialOf(*this);
}

Color TweenColor::get_color() const {
  if (mWidget) return mWidget->get_color();
  return mMat ? mMat->get_color() : CruColor;
}

void TweenColor::set_color(Color color) {
  if (mWidget) mWidget->set_color(color);
  // Both targets are written, though reading takes the widget's colour first.
  if (mMat) mMat->set_color(color);
  CruColor = color;
}

void TweenColor::Reset() {
  set_color(from);
  UITweener::Reset();
}

Handle<TweenColor> TweenColor::Begin(GameObject& go, float duration, Color color) {
  const auto tween = UITweener::Begin<TweenColor>(go, duration);
  tween->from = tween->get_color();
  tween->to = color;
  return tween;
}

void TweenColorAlpha::Awake() {
  // The lookup depends on the flag as it stands now. Switching the flag off later does not bring a
  // widget.
  if (!isIncludeChild) mWidget = GetComponentInChildren<UIWidget>();
  mMat = OwnMaterialOf(*this);
}

float TweenColorAlpha::get_Alpha() const {
  // The widgets may differ in alpha, so the common value that was last set stands for them.
  if (isIncludeChild) return cur;
  if (mWidget) return mWidget->get_color().a;
  return mMat ? mMat->get_color().a : cur;
}

void TweenColorAlpha::set_Alpha(float alpha) {
  if (isIncludeChild) {
    for (const Handle<UIWidget> widget : chidrenWidgets) {
      // With the lock, a widget that began at 0.5 gets 0.2 for an alpha of 0.4. Without it, it
      // gets 0.4.
      if (widget) SetAlphaOf(*widget, needLockAlpha ? FirstAlphaOf(*widget) * alpha : alpha);
    }
  } else if (mWidget) {
    SetAlphaOf(*mWidget, alpha);
  }
  if (mMat) SetAlphaOf(*mMat, alpha);
  cur = alpha;
}

float TweenColorAlpha::FirstAlphaOf(const UIWidget& widget) {
  // Only the first call for a widget stores its alpha. Scaling the present alpha instead would
  // compound from step to step: 0.5 would become 0.2 and then 0.08 at a steady 0.4.
  return first_alphas_.try_emplace(widget.object_id(), widget.get_color().a).first->second;
}

Handle<TweenColorAlpha> TweenColorAlpha::Begin(GameObject& go, float duration, float from, float to,
                                               bool isIncludeChild, float delayTime,
                                               bool needLockAlpha) {
  const auto tween = UITweener::Begin<TweenColorAlpha>(go, duration);
  tween->from = from;
  tween->to = to;
  tween->isIncludeChild = isIncludeChild;
  tween->delayTime = delayTime;
  tween->needLockAlpha = needLockAlpha;
  return tween;
}

}  // namespace client
