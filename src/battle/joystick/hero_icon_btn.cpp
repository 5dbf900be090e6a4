/*
 * Handles taps on a hero's portrait and keeps its frame, scale animation and picture in step. A
 * press raises SkillCast with the hub's first skill, while a release only changes the look.
 * Between Start and OnDestroy the portrait also listens to the hub's casts, so that its frame
 * disappears when another target is chosen.
 */
#include "battle/joystick/hero_icon_btn.h"

#include "battle/joystick/joystick_ctr.h"
#include "battle/joystick/skill_btn.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "ui/textures/ui_texture.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

void HeroIconBtn::Start() {
  if (joystickCtr) joystickCtr->DoCastSkill.Add({this, &HeroIconBtn::ClickHeroBtn});
}

// Remove is given the same object and method as Add in Start, so the hub keeps no delegate to a
// destroyed portrait.
void HeroIconBtn::OnDestroy() {
  if (joystickCtr) joystickCtr->DoCastSkill.Remove({this, &HeroIconBtn::ClickHeroBtn});
}

void HeroIconBtn::OnEnable() { ShowFrame(false); }

void HeroIconBtn::ClickHeroBtn(Vector2, Vector2, int, int clickTargetIndex) {
  if (clickTargetIndex != targetIndex) ShowFrame(false);
}

void HeroIconBtn::SetHeroIcon(const std::string& heroIconPath) {
  if (heroIconTex) {
    heroIconTex->SetMainTextureByPath(heroIconPath, false);
    heroIconTex->set_color(Color::get_white());
  }
  // Kept even without a texture widget, because SetIconGray builds the grey picture from this
  // path. An icon therefore has to be set before it can be greyed.
  iconPath = heroIconPath;
  isHeroAlive = true;
}

void HeroIconBtn::SetIconGray() {
  if (heroIconTex) heroIconTex->SetGrayTexture(iconPath);
  isHeroAlive = false;
}

Vector4 HeroIconBtn::GetBounds() {
  // Setting the bounds back to all zero makes the next call measure again.
  if (bounds != Vector4()) return bounds;
  const Handle<Camera> camera = UICamera::get_mainCamera();
  if (!camera || !MyCollider) return bounds;
  const Vector3 centre =
      camera->get_transform()->InverseTransformPoint(get_transform()->get_position());
  const Vector3 half = MyCollider->get_size() / 2;
  bounds = {centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y};
  return bounds;
}

void HeroIconBtn::SetHeroIconBtnPressState() {
  Animate(true);
  ShowFrame(true);
}

void HeroIconBtn::SetHeroIconBtnUnPressState(bool isSpecail) {
  Animate(false);
  ShowFrame(isSpecail);
}

void HeroIconBtn::OnPress(const MouseOrTouch& touchInfo) {
  // The frame stays on after a release and marks the chosen hero, until a cast at another target
  // or a re-enable hides it.
  if (!touchInfo.isPressed) return SetHeroIconBtnUnPressState(true);
  if (isSpecialSkill) return;
  const Handle<SkillBtn> attack = joystickCtr ? joystickCtr->GetSkillBtnByIndex(0) : nullptr;
  if (attack) SkillCast(attack->SkillID, attack->skillBtnPressType, targetIndex);
  // Runs after the cast, so the frame ends up shown whatever the listeners did to it. It also runs
  // when there is no attack button and nothing was cast.
  SetHeroIconBtnPressState();
}

void HeroIconBtn::ShowFrame(bool show) {
  if (heroIconFrame) heroIconFrame->SetActive(show);
}

void HeroIconBtn::Animate(bool forward) {
  if (scale) scale->Play(forward);
}

}  // namespace client
