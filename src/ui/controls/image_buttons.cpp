/*
 * Turns hover, press and enable events into sprite changes and object switches. UIImageButton and
 * UISelectButton keep their usable state in mEnable, and switch the collider along with it.
 * Objects go through VEXATools::SetActiveSelf, which passes over unset handles, so a button may be
 * only partly filled in.
 */
#include "ui/controls/image_buttons.h"

#include "platform/engine/physics/collider.h"
#include "ui/common/vexa_tools.h"
#include "ui/helpers/timed_removal.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

namespace {

void SwitchCollider(const Component& button, bool on) {
  if (const Handle<Collider> collider = button.GetComponent<Collider>()) collider->set_enabled(on);
}

}  // namespace

void UIImageButton::set_enable(bool enable) {
  SwitchCollider(*this, enable);
  mEnable = enable;
  Show(enable ? normalSprite : disableSprite);
}

void UIImageButton::OnHover(bool isOver) {
  // While the button is off, the disabled image must stay, so events that still arrive change
  // nothing.
  if (mEnable) Show(isOver ? hoverSprite : normalSprite);
}

void UIImageButton::OnPress(bool isPressed) {
  if (mEnable) Show(isPressed ? pressedSprite : normalSprite);
}

void UIImageButton::Show(const std::string& image) {
  for (const Handle<UISprite> sprite : targets) {
    if (!sprite) continue;
    sprite->set_spriteName(image);
    sprite->MakePixelPerfect();
    sprite->MarkAsChanged();
  }
}

void UIImageButtonSimple::Start() {
  if (!target) target = GetComponent<UISprite>();
}

void UIImageButtonSimple::OnPress(bool isPressed) {
  if (target) target->set_enabled(isPressed);
}

void UISelectButton::OnEnable() {
  StartCoroutine(ShowParticleNextFrame());
  VEXATools::SetActiveSelf(target, true);
  VEXATools::SetActiveSelf(select, false);
  VEXATools::SetActiveSelf(disable, false);
}

Routine UISelectButton::ShowParticleNextFrame() {
  // The state is read only after the wait, so a set_enable call in the same frame as the
  // activation still decides whether the particle appears.
  co_await WaitForNextFrame{};
  SetBackParticle(mEnable);
}

void UISelectButton::OnPress(bool isPressed) { VEXATools::SetActiveSelf(select, isPressed); }

void UISelectButton::set_enable(bool enable) {
  SwitchCollider(*this, enable);
  mEnable = enable;
  VEXATools::SetActiveSelf(target, false);
  VEXATools::SetActiveSelf(disable, false);
  VEXATools::SetActiveSelf(enable ? target : disable, true);
  SetBackParticle(enable);
}

void UISelectButton::SetBackParticle(bool on) {
  // The handle is empty again if the particle was destroyed elsewhere, and the next switching on
  // then loads a new one.
  if (on && !m_BackParticle) {
    m_BackParticle = VEXATools::AddChildByResourcesPath(m_BackParticlePath, get_gameObject());
  }
  VEXATools::SetActiveSelf(m_BackParticle, on);
}

void UISwitchButton::Set() {
  VEXATools::SetActiveSelf(AttachShow, true);
  VEXATools::SetActiveSelf(AttachHide, false);
}

void UISwitchButton::SetPress(bool state) { VEXATools::SetActiveSelf(AttachShow, state); }

void UISwitchButton::OnPress(bool state) {
  if (eSwitchType == SwitchType::Press) SetPress(state);
  if (TargetSpr) TargetSpr->set_Scale(state ? ClickScale : Vector3::get_one());
}

void UISwitchButton::OnClick() {
  if (eSwitchType == SwitchType::Click) Set();
}

void UIButtonOutScript::OnEnable() {
  // Clears mLastPress without making a particle. A press cut short by disabling would otherwise
  // swallow the next one.
  OnPress(false);
  VEXATools::SetActiveSelf(sprite, false);
}

void UIButtonOutScript::OnPress(bool pressed) {
  // Stores the new state on every call, and goes on only when it changes to pressed: true, true,
  // false, true makes particles at the first and the fourth.
  if (std::exchange(mLastPress, pressed) == pressed || !pressed) return;
  const Handle<GameObject> particle =
      VEXATools::AddParticleByName("dianji01", GameObject::Of(get_transform()->get_parent()));
  if (!particle) return;
  // The particle is a sibling of the button, so the same local position puts it in the same place.
  particle->transform().set_localPosition(get_transform()->get_localPosition());
  particle->AddComponent<AutoDestroy>()->isParticle = true;
}

}  // namespace client
