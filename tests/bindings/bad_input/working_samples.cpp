/*
 * Makes objects that are set up far enough to do real work, where a bare instance might return
 * early from most calls. WorkingSample picks a recipe by type and returns null for the rest, and
 * callers take that to mean there is no such sample. Widgets get a panel and something to draw,
 * while the avatar and its animation parts come from a freshly spawned hero.
 */
#include "bindings/bad_input/working_samples.h"

#include "avatars/avatar/avatar_control.h"
#include "battle/camera/camera_control.h"
#include "platform/engine/animation/animation.h"
#include "resources/loader/res_loader.h"
#include "support/ui/block_font.h"
#include "support/ui/ui_test.h"
#include "ui/sprites/ui_sprite.h"

namespace test {
namespace {

using namespace client;
using namespace OrvanEngine;
using base::TypeOf;

// Makes the fixture's helpers public, so that they can be called without a running UiTest.
struct UiAssets : UiTest {
  using UiTest::NewAtlas;
  using UiTest::NewMaterial;
};

Handle<Component> AddUnderPanel(const base::TypeInfo& type) {
  const Handle<GameObject> object = GameObject::New();
  // The parent is set before the component is added, so the widget has a panel above it from the
  // start.
  object->transform().set_parent(GameObject::New()->AddComponent<UIPanel>()->get_transform());
  return object->AddComponent(*base::Type::Of(type));
}

Any DrawnWidget(const base::TypeInfo& type) {
  const Handle<Component> widget = AddUnderPanel(type);
  if (const auto sprite = Cast<UISprite>(widget)) {
    sprite->set_atlas(UiAssets::NewAtlas());
    sprite->set_spriteName("frame");
  } else if (const auto label = Cast<UILabel>(widget)) {
    static const Ref<Font> font = MakeBlockFont();
    UIFont::CreateInstance()->set_TrueTypeFont(font);
    // Covers colour markup, a line break and characters outside ASCII in one text.
    label->set_text("[ff0000]Two lines[-]\nof 文字");
  } else {
    // The cast relies on the caller having checked that the type is a UIWidget.
    Cast<UIWidget>(widget)->set_material(UiAssets::NewMaterial());
  }
  return widget;
}

// Returns a copy, so that calls on the sample do not alter or destroy the loaded template.
Handle<GameObject> Place(const std::string& path) {
  return Object::Instantiate(ResLoader::Load<GameObject>(path));
}

Ref<AvatarControl> SpawnHero() {
  const auto avatar = MakeRef<AvatarControl>();
  avatar->InitAvatar("Unit", "Units/Hero", 8, ETowardDirection{1}, 0, 0);
  return avatar;
}

Any PlayingState() {
  const auto animation = GameObject::New()->AddComponent<Animation>();
  animation->AddClip(AnimationClip::Create("a", {}, WrapMode::Loop, 1), "a");
  animation->Play("a");
  return animation->get_Item("a");
}

}  // namespace

Any WorkingSample(const base::TypeInfo& type) {
  if (type.IsA(*TypeOf<UIWidget>()) && type.create) return DrawnWidget(type);
  if (&type == TypeOf<UIAtlas>()) return UiAssets::NewAtlas();
  if (&type == TypeOf<UIPanel>()) {
    // Makes a sprite and climbs to its parent, which yields a panel that has a widget to draw.
    return DrawnWidget(*TypeOf<UISprite>())
        .As<Handle<Component>>()
        ->GetComponentInParent<UIPanel>();
  }
  if (&type == TypeOf<Material>()) return UiAssets::NewMaterial();
  if (&type == TypeOf<AnimationState>()) return PlayingState();
  if (&type == TypeOf<CameraControl>()) return Place("Camera")->GetComponent<CameraControl>();
  if (&type == TypeOf<AvatarControl>()) return SpawnHero();
  if (&type == TypeOf<AnimationCallback>()) return SpawnHero()->animation_;
  if (&type == TypeOf<SimpleAnimator>()) return SpawnHero()->animation_->get_Animator();
  if (&type == TypeOf<SimpleState>()) return SpawnHero()->animation_->get_Animator()->currState;
  return {};
}

// Names and paths for string parameters, used in random mixes in place of the plain "a", so that
// lookups can get past their first check.
const std::vector<Any>& KnownTexts() {
  static const std::vector<Any> kTexts{"Units/Hero", "Units/Wolf",  "Units/WolfMachine",
                                       "Sounds/Hit", "Music/Theme", "Shakes/Side",
                                       "Stand",      "Buff",        "attack",
                                       "die",        "run",         "plain"};
  return kTexts;
}

}  // namespace test
