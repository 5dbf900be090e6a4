/*
 * Checks the script functions that create objects from templates: where the new object lands and
 * what the script gets back. Shop has a LuaBehaviour and Plain has none, which decides whether a
 * function has a script table to give. Calls go through the script global N, and the tests look at
 * the parent's last child or at the result. Templates are shared between calls, so the order of
 * calls can matter.
 */
#include "ui/scripting/lua_n_tools.h"

#include "script-host/behaviours/lua_behaviour.h"
#include "support/resources/test_pack.h"
#include "support/script/library_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::Contains;

class Templates : public test::LibraryTest {
 protected:
  Templates() {
    vm.Publish<GameObject, Vector3>();
    LuaNTools::RegisterToLua(vm.lua());
    parent->transform().set_position({100, 0, 0});
    vm.SetGlobal("parent", parent);
    vm.SetGlobal("at", Vector3(0, 0, 7));
    vm.Run("N = LuaNTools  Shop = {kind = 'shop'}");
  }

  Transform& Newest() const { return *parent->transform().children().back(); }

  test::TestPack pack{
      test::Sources{{"UI/Prefab/Shop.prefab.json", R"({"name": "Shop", "position": [0, 5, 0],
           "components": [{"class": "LuaBehaviour", "ScriptName": "Shop"}]})"},
                    {"UI/Prefab/Plain.prefab.json", R"({"name": "Plain"})"}}};
  Handle<GameObject> parent = NewObject("Parent");
};

// The parent's x of 100 and the template's y of 5 tell the cases apart: (100, 5, 0) keeps the
// template's place, (100, 0, 0) clears it, (0, 0, 7) is set in the world and (100, 0, 7) under the
// parent.
TEST_F(Templates, ArePlacedAndAnswerAsEachFunctionSays) {
  const struct {
    const char* call;
    Vector3 position;
    bool gives_table;
  } cases[] = {
      {"AddChild(parent, 'Shop')", {100, 0, 0}, true},
      {"AddChildNotLose(parent, 'Shop')", {100, 5, 0}, true},
      {"AddChildNoBehaviour(parent, 'Shop')", {100, 5, 0}, false},
      {"AddChildByResourcesPath(parent, 'UI/Prefab/Shop')", {100, 5, 0}, true},
      {"AddChildWithPosition(parent, 'UI/Prefab/Shop', at)", {0, 0, 7}, true},
      {"AddEffect(parent, 'UI/Prefab/Shop', at)", {0, 0, 7}, false},
      {"AddEffectLocal(parent, 'UI/Prefab/Shop', at)", {100, 0, 7}, false},
      // This one moves the template, as the next shows.
      {"AddChildWithLocalPosition(parent, 'UI/Prefab/Shop', at)", {100, 0, 7}, true},
      {"AddChildByResourcesPathNoBehaviour(parent, 'UI/Prefab/Shop')", {100, 0, 7}, false},
  };
  for (const auto& [call, position, gives_table] : cases) {
    SCOPED_TRACE(call);
    vm.Run(fmt::format("result = N.{}", call));
    EXPECT_THAT(Newest().get_position(), IsNear(position));
    if (gives_table) {
      EXPECT_EQ(vm.Show("result.kind"), "shop");
    } else {
      EXPECT_EQ(vm.Eval<Handle<GameObject>>("result"), Newest().get_gameObject());
    }
  }
}

// A number or a Vector3 as parent is no error; the object just gets no parent.
TEST_F(Templates, BecomeRootsWithoutASceneObjectForAParent) {
  for (const char* call :
       {"N.AddChildNoBehaviour(7, 'Plain')", "N.AddChildNoBehaviour(at, 'Plain')",
        "N.AddNoChild('Plain')", "N.AddByResourcePath('UI/Prefab/Plain')"}) {
    EXPECT_FALSE(vm.Eval<Handle<GameObject>>(call)->transform().get_parent()) << call;
  }
}

// Under an inactive parent the behaviour has not woken when the call returns, yet the script
// already needs its table.
TEST_F(Templates, GiveTheTableThatABehaviourWillWakeWith) {
  parent->SetActive(false);
  vm.Run("shop = N.AddChild(parent, 'Shop')");
  parent->SetActive(true);
  EXPECT_EQ(vm.Show("shop.kind"), "shop");
}

TEST_F(Templates, GiveNothingWithoutABehaviourOrATemplate) {
  // The object is created but has no table to give, so the script gets nothing and a message is
  // logged.
  EXPECT_EQ(vm.Show("N.AddChild(parent, 'Plain')"), "");
  EXPECT_THAT(log.TakeMessages(), Contains("There is No LuaBehaviour on new GameObj.Plain"));
  EXPECT_EQ(vm.Show("N.AddChild(parent, 'Missing')"), "");
  // After the place of the script's call.
  EXPECT_THAT(log.TakeErrors(),
              Contains(testing::AllOf(testing::StartsWith("prefab path wrong:Missing (at [string "),
                                      testing::EndsWith("]:5)"))));
}

}  // namespace
}  // namespace client
