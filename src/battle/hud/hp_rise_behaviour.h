#pragma once

#include <string>
#include <string_view>

#include "battle/hud/ui_label_art.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class TweenColorAlpha;
class TweenPosition;
class TweenScale;
class UILabel;

/// One floating combat text: a text label, an art row, and the tweens that make it rise and fade.
/// The template points the references at its own parts, any of which may be missing, and has one
/// tween send `EndFunc` to the item when it ends, which hands the item back to `SceneUIMgr`.
class HpRiseBehaviour : public OrvanEngine::ScriptComponent {
 public:
  using Vector3 = OrvanEngine::Vector3;

  int mtype = 0;  ///< The pool type it was last shown under, and returns to.
  Handle<TweenPosition> mTweenPos;
  Handle<TweenScale> mTweenScale;
  Handle<TweenColorAlpha> mTweenColorAlpha;
  Handle<UILabel> mtext;
  Handle<UILabelArt> mLableArt;
  /// The template's position tween, as offsets from the point where the item is shown.
  Vector3 initfrom;
  Vector3 initto;

  /// Captures the template's motion, once, when the item is made.
  void CreateInit();
  /// Shows the item at `pos` (world) with `text` in its label, and restarts its tweens.
  void Init(int type, std::string_view text, Vector3 pos);
  /// The same, in that colour.
  void Init(int type, std::string_view text, Vector3 pos, OrvanEngine::Color color);
  /// Shows the art row instead of the label; see UILabelArt::SetText.
  void SetArtText(int type, std::string_view text, Vector3 pos,
                  const UILabelArt::SpriteNames& spriteDic, int pivot, float interval);
  /// Hides the item and hands it back to its pool.
  void EndFunc();
};

}  // namespace client
