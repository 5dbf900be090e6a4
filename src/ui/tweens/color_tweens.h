#pragma once

#include <unordered_map>

#include "platform/engine/math/color.h"
#include "ui/tweens/ui_tweener.h"

namespace OrvanEngine {
class Material;
}

namespace client {

/// Changes the colour of the first widget on or below its object, and that of the own material of
/// the object's renderer. Either may be missing.
class TweenColor : public UITweener {
 public:
  OrvanEngine::Color from = OrvanEngine::Color::get_white();
  OrvanEngine::Color to = OrvanEngine::Color::get_white();
  OrvanEngine::Color CruColor = OrvanEngine::Color::get_white();  ///< The last one written.

  OrvanEngine::Color get_From() const { return from; }
  void set_From(OrvanEngine::Color color) { from = color; }
  OrvanEngine::Color get_To() const { return to; }
  void set_To(OrvanEngine::Color color) { to = color; }
  void SetToColor(float r, float g, float b, float a) { to = {r, g, b, a}; }

  /// Reading prefers the widget to the material.
  OrvanEngine::Color get_color() const;
  void set_color(OrvanEngine::Color color);

  /// Also shows `from` at once.
  void Reset();
  void SetEnable(bool enable) { set_enabled(enable); }

  /// From the present colour.
  static Handle<TweenColor> Begin(GameObject& go, float duration, OrvanEngine::Color color);

 protected:
  void Awake() override;
  void OnUpdate(float factor) override { set_color(Blend(from, to, factor)); }

 private:
  Handle<UIWidget> mWidget;
  Handle<OrvanEngine::Material> mMat;  // The renderer owns it.
};

/// Changes only the alpha: of the same two targets as TweenColor, or of all widgets below.
class TweenColorAlpha : public UITweener {
 public:
  float from = 0;
  float to = 1;
  float cur = 0;  ///< The last one written.
  bool isIncludeChild = false;
  /// With `isIncludeChild`: scales the alpha that each widget first had, instead of replacing it.
  bool needLockAlpha = true;

  float get_Alpha() const;
  void set_Alpha(float alpha);
  void InitAlpha() { set_Alpha(from); }

  static Handle<TweenColorAlpha> Begin(GameObject& go, float duration, float from, float to,
                                       bool isIncludeChild, float delayTime, bool needLockAlpha);

 protected:
  void Awake() override;
  void OnUpdate(float factor) override { set_Alpha(Blend(from, to, factor)); }

 private:
  float FirstAlphaOf(const UIWidget& widget);

  Handle<UIWidget> mWidget;
  Handle<OrvanEngine::Material> mMat;
  std::unordered_map<base::ObjectId, float> first_alphas_;
};

}  // namespace client
