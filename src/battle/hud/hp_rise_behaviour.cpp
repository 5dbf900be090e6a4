/*
 * Plays one floating text and gives it back to its pool. CreateInit has to run before the first
 * Init, because Init replaces the tween's ends with world positions and needs the template's own
 * ends as offsets. EndFunc closes the cycle under the `mtype` that Init stored.
 */
#include "battle/hud/hp_rise_behaviour.h"

#include "battle/hud/scene_ui_mgr.h"
#include "platform/engine/scene/game_object.h"
#include "ui/text/ui_label.h"
#include "ui/tweens/color_tweens.h"
#include "ui/tweens/transform_tweens.h"

namespace client {
namespace {

void Restart(UITweener& tween) {
  tween.ResetFactor(false);
  tween.Play(true);
}

}  // namespace

void HpRiseBehaviour::CreateInit() {
  if (!mTweenPos) return;
  // A capture after a showing would read world positions as offsets and throw later texts far from
  // their point.
  initfrom = mTweenPos->from;
  initto = mTweenPos->to;
}

void HpRiseBehaviour::Init(int type, std::string_view text, Vector3 pos) {
  OrvanEngine::GameObject& object = *get_gameObject();
  if (!object.get_activeSelf()) object.SetActive(true);
  mtype = type;
  if (mtext) mtext->set_text(std::string(text));
  if (mTweenScale) Restart(*mTweenScale);
  if (mTweenPos) {
    // Shown at (5, 2, 0) with an `initfrom` of (0, 1, 0), the text starts at (5, 3, 0).
    get_transform()->set_position(pos + initfrom);
    mTweenPos->from = pos + initfrom;
    mTweenPos->to = pos + initto;
    Restart(*mTweenPos);
  }
  if (mTweenColorAlpha) Restart(*mTweenColorAlpha);
}

void HpRiseBehaviour::Init(int type, std::string_view text, Vector3 pos, OrvanEngine::Color color) {
  Init(type, text, pos);
  if (mtext) mtext->set_color(color);
}

void HpRiseBehaviour::SetArtText(int type, std::string_view text, Vector3 pos,
                                 const UILabelArt::SpriteNames& spriteDic, int pivot,
                                 float interval) {
  // The empty text clears what a plain showing left in the label. Init also restarts the tweens,
  // before the art row is filled.
  Init(type, {}, pos);
  if (mLableArt) mLableArt->SetText(spriteDic, text, pivot, interval);
  if (mTweenColorAlpha) {
    // The fade must reach the sprites that the row has just grown.
    mTweenColorAlpha->isIncludeChild = true;
    mTweenColorAlpha->FillChidrenWidgets();
  }
  get_gameObject()->SetActive(true);
}

void HpRiseBehaviour::EndFunc() {
  if (mtext) mtext->set_text({});
  if (mLableArt) mLableArt->SetAllHide();
  get_gameObject()->SetActive(false);
  // The hand-over comes last, so that the item is blank and inactive by the time the pool has it.
  SceneUIMgr::Instance().RecileObj(mtype, this);
}

}  // namespace client
