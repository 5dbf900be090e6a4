// The head-up anchors and the small HUD components, as the battle scripts set them up.

#include <fmt/format.h>

#include "battle/hud/hand_move_ctrl.h"
#include "battle/hud/head_up_pos_ctr.h"
#include "battle/hud/hud_ctr_in_ui.h"
#include "battle/hud/ui_change_renderer.h"
#include "battle/hud/ui_sprite_ani.h"
#include "platform/engine/particles/particle_system_renderer.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"
#include "ui/screen/ui_root.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/tweens/transform_tweens.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

/// A world camera 10 units high about the origin, and an interface camera of one unit a pixel.
class HudAnchors : public test::BattleTest {
 protected:
  // Sets up two cameras and the root that joins them. An anchor reads its unit's place through the
  // world camera and is put where the interface camera shows the same pixel.
  HudAnchors() {
    world->set_orthographic(true);
    world->set_orthographicSize(kWorldHalfHeight);
    world->get_transform()->set_position({0, 0, -10});
    HUDCtrInUI::SetCam(world);
    ui->set_orthographic(true);
    // The orthographic size is half the view's height, so half the screen height makes one unit
    // one pixel.
    ui->set_orthographicSize(Screen::get_height() / 2.0f);
    // Standing 1000 to the side keeps interface places apart from world places: a bar left at
    // plain world coordinates fails the checks.
    ui->get_transform()->set_position({1000, 0, -10});
    root = NewObject("UI Root")->AddComponent<UIRoot>();
    RunFrames();  // The root takes its camera from the input camera at its start: there is none.
    // Set only after that frame, since the root's own start would overwrite it.
    root->mCamera = ui;
    vm.Publish<HUDCtrInUI, HeadUpPosCtr, HandMoveCtrl>();
    hero = SpawnHero();
  }
  // Both are static and would otherwise point at this test's destroyed objects.
  ~HudAnchors() override {
    HUDCtrInUI::SetCam(nullptr);
    UIRoot::mSelf = nullptr;
  }

  /// Where a world point shows on the interface, in pixels from the interface camera's middle.
  static Vector3 Pixels(float x, float y) {
    // The view is 10 units high, so a screen 400 pixels high gives 40 pixels a unit, and world (2,
    // 1) shows at (1080, 40).
    const float per_unit = Screen::get_height() / (2 * kWorldHalfHeight);
    return {1000 + x * per_unit, y * per_unit, 0};
  }

  /// As the scripts place a unit at once.
  void MoveHero(Vector3 to) { vm.Run(fmt::format("hero:SetPositionImmi({}, {})", to.x, to.y)); }

  static constexpr float kWorldHalfHeight = 5;
  const Handle<Camera> world = NewObject("World")->AddComponent<Camera>();
  const Handle<Camera> ui = NewObject("Interface")->AddComponent<Camera>();
  Handle<UIRoot> root;
  Ref<AvatarControl> hero;
};

TEST_F(HudAnchors, ABarRidesOverItsUnitAndHidesOffScreen) {
  const Handle<GameObject> bar = NewObject("Bar");
  const Handle<GameObject> fill = NewObject("Fill", bar);
  const Handle<HUDCtrInUI> anchor = bar->AddComponent<HUDCtrInUI>();
  // Has to be set before SetUp, which measures the unit and places the bar at once, without
  // waiting for a frame.
  anchor->SyncPosWay = HeightType::HalfHeight;
  // The part that is hidden off screen. The bar itself stays active, so its anchor keeps running
  // and can show the fill again.
  anchor->updateTrans = fill;
  vm.SetGlobal("bar", anchor);
  vm.Run("bar:SetUp(hero)");
  // The hero's collider is 2 high: half of it.
  EXPECT_THAT(bar->get_transform()->get_position(), IsNear(Pixels(0, 1)));

  // Half the height of 2 lifts the anchor by 1, from -1 to 0.
  MoveHero({2, -1, 0});
  RunFrames();
  EXPECT_THAT(bar->get_transform()->get_position(), IsNear(Pixels(2, 0)));
  EXPECT_TRUE(fill->get_activeSelf());

  anchor->updateTime = 1;  // Measured again, and at its full height.
  RunFrames();
  EXPECT_THAT(bar->get_transform()->get_position(), IsNear(Pixels(2, 1)));

  // Exactly on the right edge is off screen.
  const float right_edge = kWorldHalfHeight * Screen::get_width() / Screen::get_height();
  // On a 640 by 400 screen the edge is at 5 * 640 / 400 = 8. With y at -2 the full height of 2
  // brings the anchor to the middle row, so only the side edge decides.
  MoveHero({right_edge, -2, 0});
  RunFrames();
  EXPECT_FALSE(fill->get_activeSelf());
  MoveHero({0, 0, 0});
  RunFrames();
  EXPECT_TRUE(fill->get_activeSelf());
}

TEST_F(HudAnchors, AnAnchorWithoutAUnitOrACameraStaysPut) {
  const Handle<HUDCtrInUI> anchor = NewObject("Bar")->AddComponent<HUDCtrInUI>();
  vm.SetGlobal("bar", anchor);
  // A missing unit is logged under the object's name and raises no error in the script.
  vm.Run("bar:SetUp(nil)");
  EXPECT_THAT(log.TakeMessages(), testing::Contains("Bar:Set AvatarControl is null."));

  vm.Run("bar:SetUp(hero)");
  // Without a root there is no interface camera to place the bar with, so it stays where SetUp put
  // it, over the origin at the full height of 2, although the hero moves on.
  UIRoot::mSelf = nullptr;
  MoveHero({3, 0, 0});
  RunFrames();
  EXPECT_THAT(anchor->get_transform()->get_position(), IsNear(Pixels(0, 2)));
}

TEST_F(HudAnchors, AWorldObjectFollowsTheHeadAtAMultipleOfTheCollider) {
  const Handle<GameObject> mark = NewObject("Mark");
  NewObject("Arrow", mark);
  const Handle<HeadUpPosCtr> anchor = mark->AddComponent<HeadUpPosCtr>();
  anchor->Offset = {0, 0.5f, 0};
  vm.SetGlobal("mark", anchor);
  vm.Run("mark:SetUp(hero, 1.5)");
  // Offset 1 plus 1.5 times the height of 2, and the offset.
  EXPECT_THAT(mark->get_transform()->get_position(), IsNear(Vector3(0, 4.5f, 0)));
  // The anchor keeps the same 4.5 above the unit: 1 + 4.5 = 5.5.
  MoveHero({1, 1, 0});
  RunFrames();
  EXPECT_THAT(mark->get_transform()->get_position(), IsNear(Vector3(1, 5.5f, 0)));
}

TEST_F(HudAnchors, TheTutorialHandKnowsItsGrids) {
  const Handle<GameObject> hand = NewObject("Hand");
  const Handle<HandMoveCtrl> control = hand->AddComponent<HandMoveCtrl>();
  struct Case {
    int type, cell;
    Vector3 at;
  };
  // Cells count from 1, and each grid type has its own origin and steps. In grid 1, cell 6 lies
  // 110 to the right of cell 1 and 120 below it: -165 + 110 = -55 and 0 - 120 = -120.
  for (const Case& c : std::vector<Case>{{1, 6, {-55, -120, 50}},
                                         {3, 6, {-207, -90, 50}},
                                         {3, 2, {-97, -90, 50}},
                                         {3, 7, {-97, -180, 50}},
                                         {2, 4, {155, -120, 50}},
                                         {1, 1, {-165, 0, 50}}}) {
    // The call takes the cell first and the type second, the other way round from the cases above.
    EXPECT_EQ(control->CellPosition(c.cell, c.type), c.at) << c.type << " " << c.cell;
  }

  control->m_tweenPosition = hand->AddComponent<TweenPosition>();
  control->handObj = NewObject("Finger", hand);
  vm.SetGlobal("hand", control);
  // From cell 1 to cell 6 in grid type 1; the tween's ends are the two cell positions checked
  // above.
  vm.Run("hand:StartMove(1, 6, 1)");
  EXPECT_EQ(control->m_tweenPosition->from, Vector3(-165, 0, 50));
  EXPECT_EQ(control->m_tweenPosition->to, Vector3(-55, -120, 50));
  // Half a second in, the hand is about midway: x is the mean of -165 and -55, which is -110. The
  // tolerance of 1 leaves room for the timing of the frames.
  RunFrames(5, 0.1);
  EXPECT_THAT(hand->get_transform()->get_localPosition(), IsNear(Vector3(-110, -60, 50), 1));
  vm.Run("hand:StopMove()");
  // Only the finger is hidden; the object that carries the control stays.
  EXPECT_FALSE(control->handObj->get_activeSelf());
  EXPECT_FALSE(control->isMove);
}

TEST_F(HudAnchors, AFlipBookLoopsItsFramesAndAnEmptyOneShowsNothing) {
  const Handle<UISprite> sprite = NewObject("Flame")->AddComponent<UISprite>();
  const Handle<UISpriteAni> book = sprite->get_gameObject()->AddComponent<UISpriteAni>();
  book->m_curSprite = sprite;
  // Each entry has its own width, 10, 11 and 12, so that the size can be checked along with the
  // name.
  for (int k = 0; k < 3; ++k) {
    book->animationList.push_back(
        {.spriteName = fmt::format("flame_{}", k), .time = 0.1f, .width = 10.0f + k, .height = 20});
  }
  std::vector<std::string> shown;
  for (int frame = 0; frame < 4; ++frame) {
    RunFrames(1, 0.1);
    shown.push_back(sprite->get_spriteName());
  }
  // Each step lasts exactly one entry's time, so the first already moves on to entry 1, and after
  // entry 2 the book wraps to 0.
  EXPECT_THAT(shown, testing::ElementsAre("flame_1", "flame_2", "flame_0", "flame_1"));
  // The sprite takes the size of the entry it shows: entry 1 is 10 + 1 wide.
  EXPECT_EQ(sprite->get_width(), 11);

  // With no entries there is nothing to index or wrap around, so the book must leave its index and
  // its sprite alone.
  const Handle<UISpriteAni> empty = NewObject("Empty")->AddComponent<UISpriteAni>();
  empty->m_curSprite = NewObject("Still")->AddComponent<UISprite>();
  RunFrames(3, 0.1);
  EXPECT_EQ(empty->curIndex, 0);
  EXPECT_EQ(empty->m_curSprite->get_spriteName(), "");
}

TEST_F(HudAnchors, AWidgetGoesJustBelowAParticleRenderer) {
  const Handle<GameObject> object = NewObject("Glow");
  const Handle<UISprite> widget = object->AddComponent<UISprite>();
  // The queue belongs to the material, so widget and particles each get their own; with a shared
  // one, the change would move both.
  const auto widget_material = MakeRef<Material>(Shader::Find("Sprites/Default"));
  widget->set_material(widget_material);
  const Handle<ParticleSystemRenderer> particles =
      NewObject("Sparks")->AddComponent<ParticleSystemRenderer>();
  const auto particle_material = MakeRef<Material>(Shader::Find("Sprites/Default"));
  particle_material->set_renderQueue(3100);
  particles->set_sharedMaterial(particle_material);
  const Handle<UIChangeRenderer> change = object->AddComponent<UIChangeRenderer>();
  change->ps = particles;
  // Below means one less than the particles' queue, so 3100 gives 3099 and the widget is drawn
  // first.
  change->isUp = false;
  // The change waits until this much time has passed: 0.1 s after one frame is too little, 0.2 s
  // after two is enough.
  change->deltaTime = 0.15f;
  RunFrames(1, 0.1);
  EXPECT_NE(widget_material->get_renderQueue(), 3099);
  RunFrames(1, 0.1);
  EXPECT_EQ(widget_material->get_renderQueue(), 3099);
  EXPECT_EQ(change->rendererQueue, 3099);
}

}  // namespace
}  // namespace client
