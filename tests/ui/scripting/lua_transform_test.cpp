/*
 * Calls the transform helpers from script on one object and checks the result on the engine's
 * side. The cases cover partial changes of position and scale, calls on a destroyed object, and
 * the mapping of a world point from the main camera to the interface camera.
 */
#include "ui/scripting/lua_transform.h"

#include "platform/engine/render/camera.h"
#include "support/script/library_test.h"
#include "ui/input/ui_camera.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

class Placing : public test::LibraryTest {
 protected:
  Placing() {
    vm.Publish<GameObject, Transform, Vector3>();
    LuaTransform::RegisterToLua(vm.lua());
    vm.SetGlobal("object", object);
    vm.Run("T, transform = LuaTransform, object:get_transform()");
  }

  Handle<GameObject> object = NewObject("Hero");
};

TEST_F(Placing, ChangesOnlyWhatItNames) {
  object->transform().set_localScale({-2, 3, 4});
  vm.Run("T.SetLocalPos(transform, 1, 2, 3) T.SetObjLocalPosXY(object, 4, 5)");
  EXPECT_THAT(object->transform().get_localPosition(), IsNear({4, 5, 3}));
  // Only the sign of the argument counts: 0.5 turns -2 into 2. Zero makes it negative, and a
  // second zero leaves it so, which shows that the call sets a direction and does not toggle it.
  vm.Run("T.SetScaleXDir(object, 0.5)");
  EXPECT_THAT(object->transform().get_localScale(), IsNear({2, 3, 4}));
  vm.Run("T.SetScaleXDir(object, 0) T.SetScaleXDir(object, 0)");
  EXPECT_THAT(object->transform().get_localScale(), IsNear({-2, 3, 4}));
}

TEST_F(Placing, ReportsADestroyedObjectThroughTheScriptsLog) {
  vm.Run("LuaDebug = {LogError = function(text) said = (said or '') .. text .. ';' end}");
  Object::DestroyImmediate(object);
  // Helpers with a check of their own report to LuaDebug and return; SetLocalPos on the dead
  // transform raises a script error instead.
  vm.Run("T.SetObjLocalPosXY(object, 4, 5) T.SetObjTrans(transform, transform)");
  EXPECT_EQ(vm.Show("said"), "obj is destroy;obj is destroy;");
  ExpectErrors({"T.SetLocalPos(transform, 1, 2, 3)"});
}

TEST_F(Placing, FindsTheInterfaceOverAPointOfTheWorld) {
  const auto add_camera = [](Vector3 position, float size) {
    const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
    camera->get_transform()->set_position(position);
    camera->set_orthographic(true);
    camera->set_orthographicSize(size);
    return camera;
  };
  add_camera({0, 0, -10}, 10)->set_tag("MainCamera");
  // Only the main camera is set up at this point, so the lookup has to fail.
  ExpectErrors({"T.GetUILcoalPos(transform)"});
  UICamera::lastCamera = add_camera({50, 0, -3}, 1);

  // The origin is the centre of both views, which is (50, 0, -3) for the interface camera; the
  // object's position minus that gives (-50, 0, 3). The main view is ten times as tall, so the
  // offset (2, 5) below shrinks to (0.2, 0.5).
  EXPECT_THAT(vm.Eval<Vector3>("T.GetUILcoalPos(transform)"), IsNear({-50, 0, 3}));
  EXPECT_THAT(vm.Eval<Vector3>("T.GetUILcoalWorldPos(transform, 2, 5)"), IsNear({50.2f, 0.5f, -3}));
}

}  // namespace
}  // namespace client
