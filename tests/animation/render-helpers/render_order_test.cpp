/*
 * Checks helpers that adjust themselves to something else in the scene while frames run: meshes
 * that take their render queue from a widget, a triangle that rebuilds its mesh when its corners
 * move, and a billboard that turns towards the camera. The helpers do their work in RunFrames(),
 * so each test sets the fields first, runs frames and then reads the result.
 */
#include "animation/render-helpers/change_renderer.h"
#include "animation/render-helpers/qv_billboard.h"
#include "animation/render-helpers/tri_angle_render.h"
#include "platform/engine/render/camera.h"
#include "support/engine/engine_test.h"
#include "ui/panels/ui_draw_call.h"
#include "ui/panels/ui_panel.h"
#include "ui/textures/ui_texture.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;

class RenderOrderTest : public test::EngineTest {
 protected:
  /// A picture in a panel, whose material has the queue 3000.
  Handle<UITexture> NewPicture(Handle<GameObject> parent = nullptr) {
    const Handle<UITexture> picture = NewObject("Picture", parent)->AddComponent<UITexture>();
    const Ref<Material> material = Material::New(Shader::Find("Unlit/Transparent"));
    material->set_renderQueue(3000);
    picture->set_material(material);
    return picture;
  }

  static Handle<MeshRenderer> NewMesh(const std::string& name) {
    const Handle<GameObject> object = NewObject(name);
    const Handle<MeshRenderer> mesh = object->AddComponent<MeshRenderer>();
    mesh->set_sharedMaterial(Material::New(Shader::Find("Unlit/Color")));
    return mesh;
  }

  // Follower chooses which component does the following. Each call makes a new mesh with its own
  // material, so a queue written by one call can't show up in the next.
  template <class Follower = ChangeRenderer>
  static int QueueOf(Handle<UIWidget> widget, int add, bool up) {
    const Handle<MeshRenderer> mesh = NewMesh("Effect");
    const Handle<Follower> follower = mesh->get_gameObject()->template AddComponent<Follower>();
    follower->AddNum = add;
    follower->isUp = up;
    follower->SetDependSprite(widget->get_gameObject());
    RunFrames();
    return mesh->get_sharedMaterial()->get_renderQueue();
  }
};

TEST_F(RenderOrderTest, AMeshFollowsItsWidgetsQueue) {
  const Handle<UITexture> picture = NewPicture();
  // The queue is the widget's plus AddNum when isUp is set and minus it otherwise: 3000 + 1 =
  // 3001, 3000 - 2 = 2998.
  EXPECT_EQ(QueueOf(picture, 1, true), 3001);
  EXPECT_EQ(QueueOf(picture, 2, false), 2998);
  picture->tempM = Material::New(Shader::Find("Unlit/Transparent"));
  picture->tempM->set_renderQueue(3200);
  // ChangeRendererReal reads the queue from tempM, here 3200, while ChangeRenderer keeps to the
  // widget's own material even when tempM is set. The last check repeats the first to show this.
  EXPECT_EQ(QueueOf<ChangeRendererReal>(picture, 1, true), 3201);
  EXPECT_EQ(QueueOf(picture, 1, true), 3001);
}

TEST_F(RenderOrderTest, WithoutAPanelTheNewWayLogsAndChangesNothing) {
  const Handle<MeshRenderer> mesh = NewMesh("Effect");
  const Handle<ChangeRenderer> follower = mesh->get_gameObject()->AddComponent<ChangeRenderer>();
  // isNewChange makes the follower go through the widget's panel. This picture has no parent and
  // so no panel: the follower reports it once and leaves the queue alone.
  follower->isNewChange = true;
  follower->SetDependSprite(NewPicture()->get_gameObject());
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("not m_Sprite.panel"));
  EXPECT_NE(mesh->get_sharedMaterial()->get_renderQueue(), 3001);
}

TEST_F(RenderOrderTest, ATriangleRebuildsOnlyAfterMovingEnoughAndIsFlatWithoutNaN) {
  const Handle<GameObject> object = NewObject("Aim");
  const Handle<MeshFilter> filter = object->AddComponent<MeshFilter>();
  const Handle<TriAngleRender> triangle = object->AddComponent<TriAngleRender>();
  triangle->Pos1 = {0, 0, 0};
  triangle->Pos2 = {2, 0, 0};
  triangle->Pos3 = {4, 0, 1};  // Flat in y.
  RunFrames();
  const Ref<Mesh> first = filter->get_sharedMesh();
  ASSERT_TRUE(first);
  // u is the corner's share of the width in x, here 0/4, 2/4 and 4/4, and z plays no part. The
  // height is 0, and dividing by it would give NaN, so v has to come out as 0.
  EXPECT_THAT(first->get_uv(), ElementsAre(Vector2(0, 0), Vector2(0.5f, 0), Vector2(1, 0)));

  // Each corner moves by 0.1, too little for a rebuild, so the filter still holds the very same
  // mesh object. The next move puts Pos1 0.5 away from where that mesh was built, and a new one
  // takes its place.
  for (Vector3* corner : {&triangle->Pos1, &triangle->Pos2, &triangle->Pos3}) corner->x += 0.1f;
  RunFrames();
  EXPECT_EQ(filter->get_sharedMesh(), first);
  triangle->Pos1.x += 0.4f;
  RunFrames();
  EXPECT_NE(filter->get_sharedMesh(), first);
}

TEST_F(RenderOrderTest, ABillboardTurnedBackShowsItsBack) {
  const Handle<GameObject> eye = NewObject("Eye");
  eye->AddComponent<Camera>();
  eye->set_tag("MainCamera");
  eye->transform().set_position({0, 0, -10});
  const Handle<GameObject> card = NewObject("Card");
  const Handle<QVBillboard> billboard = card->AddComponent<QVBillboard>();
  RunFrames();
  // The camera is on the negative z side of the card, so facing it means a forward of -z. With
  // AXIS_BACK the card's back is turned to the camera and forward points away from it.
  EXPECT_THAT(card->transform().get_forward(), IsNear({0, 0, -1}));
  billboard->frontAxis = QVBillboard::AXIS_TYPE::AXIS_BACK;
  RunFrames();
  EXPECT_THAT(card->transform().get_forward(), IsNear({0, 0, 1}));
}

}  // namespace
}  // namespace client
