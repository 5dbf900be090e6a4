/*
 * Drives Lua behaviours through a scripted scene and checks what their scripts were told, as one
 * line of recorded calls in order. A test authors a behaviour, sets its fields, wakes it and runs
 * frames, then takes the calls or the logged errors. The fields have to be set before Wake, since
 * waking is what loads the script and fills its table. The fixture's Client class records too, so
 * its open and destroy calls show up among those of the behaviour.
 */
#include "support/allocations/allocation_counter.h"
#include "support/script/scripted_scene.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

class Behaviours : public test::ScriptedScene {
 protected:
  Behaviours() {
    vm.Run("Client = class('FuncUIOpen', 'FuncUIDestroy')");
    // The reference is taken from the global, so the class has to exist by now.
    LuaInstance::instance().client_table_ref = LuaRef::Global("Client");
    // The global `runs` goes up each time the file is executed, which lets a test tell one run
    // from two.
    vm.AddToPack("Shop.txt", R"(
      runs = (runs or 0) + 1
      Shop = class('Awake', 'Start', 'Update', 'OnDestroy'))");
  }

  template <class T = LuaBehaviour>
  static Handle<T> AuthorShop() {
    const Handle<T> shop = Author<T>("Shop", "Shop");
    shop->scriptShortPath = "Shop.txt";
    return shop;
  }
};

TEST_F(Behaviours, TellTheirClassAndClientOfTheirLife) {
  const auto shop = AuthorShop<LuaBehaviourUpdate>();
  shop->isCallAwake = true;
  Wake(shop);
  EXPECT_EQ(TakeCalls(), "Awake(self)");

  // Start waits for the first frame and is followed there by the Client's open call and the first
  // Update; the second frame adds only an Update.
  RunFrames(2);
  EXPECT_EQ(TakeCalls(), "Start(self) FuncUIOpen(self,-1) Update(self) Update(self)");

  vm.SetGlobal("shop", shop->Object_ref());
  // The weak table does not keep the shop alive, and the global is cleared. After the destruction
  // only a reference still held by the behaviour could stop the collection below.
  vm.Run(R"(shop.Timer = {Stop = record('Stop')}
            shop.mUITimer = {Stop = record('StopUI')}
            alive = setmetatable({shop}, {__mode = 'v'})
            shop = nil)");
  Object::DestroyImmediate(shop->get_gameObject());
  EXPECT_EQ(TakeCalls(), "OnDestroy(self) Stop(self) StopUI(self) FuncUIDestroy(self,-1)");
  vm.Run("collectgarbage() assert(alive[1] == nil)");
}

TEST_F(Behaviours, WithoutStartNeverOpen) {
  // The class has no Start, and the Client's open call must then stay out as well, although the
  // Client defines it.
  vm.Run("Quiet = {}");
  const auto quiet = Author<LuaBehaviourUpdate>("Quiet", "Quiet");
  Wake(quiet);
  RunFrames(2);
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Behaviours, ShareOneRunOfTheirFileButNotTheirTables) {
  const auto first = AuthorShop();
  const auto second = AuthorShop();
  Wake(first);
  Wake(second);
  vm.SetGlobal("a", first->Object_ref());
  vm.SetGlobal("b", second->Object_ref());
  EXPECT_EQ(vm.Show("runs, a == b, getmetatable(a) == Shop, a.gameObject:get_name()"),
            "1,false,true,Shop");
}

TEST_F(Behaviours, StoreComponentsAndLinksByNameOrByPosition) {
  // No Wake is called for the sleeper, yet the linker below has to find its table.
  const auto sleeper = Author("Sleeper", "");
  const Handle<GameObject> icon = NewObject("Icon");
  for (const bool as_array : {false, true}) {
    const auto shop = AuthorShop();
    // Entries that lack either handle are skipped. By position the other two close up to t[1] and
    // t[2]; by name the last, whose name is empty, goes under its object's name, Icon.
    shop->lua_params = {{icon, icon->get_transform(), "place"},
                        {nullptr, icon, "uncounted"},
                        {icon, nullptr, "unset"},
                        {icon, icon, ""}};
    shop->isArray = as_array;
    Wake(shop);
    vm.SetGlobal("t", shop->Object_ref());
    // Nobody published Transform: the behaviour did.
    vm.Run(as_array ? "assert(#t == 2 and t[1]:get_childCount() == 0 and not t.gameObject)"
                    : "assert(#t == 0 and t.place:get_childCount() == 0 and t.Icon)");
    EXPECT_EQ(vm.Show("t.uncounted, t.unset"), "nil,nil");

    const auto linker = AuthorShop();
    // Unlike the components above, a missing link keeps its place: by position t[1] stays nil and
    // the sleeper is t[2].
    linker->LuaBehavArray = {{nullptr, "none"}, {sleeper, ""}};
    linker->isBehavArray = as_array;
    Wake(linker);
    vm.SetGlobal("t", linker->Object_ref());
    vm.SetGlobal("linked", sleeper->Object_ref());
    EXPECT_EQ(vm.Show("t[1], t[2] == linked, t.Sleeper == linked"),
              as_array ? "nil,true,false" : "nil,false,true");
  }
}

TEST_F(Behaviours, ReportAClassOrATableThatIsMissing) {
  const auto lost = Author("Lost", "NoSuchClass");
  Wake(lost);
  // The call on a behaviour without a table must add no error of its own: the list below holds
  // just the one about the class.
  lost->CallFunction(lost->get_gameObject(), "_OnClick");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("NoSuchClass")));

  lost->set_Object_ref(-1);
  Object::DestroyImmediate(lost);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ref nil.objRef:-1.Name:Lost;")));

  const auto nameless = AuthorShop();
  nameless->ScriptName = "";
  Wake(nameless);
  EXPECT_THAT(log.TakeMessages(), ElementsAre("Shop.txt's ScriptName is Null."));
}

TEST_F(Behaviours, SurviveScriptsThatFailOrDestroyThem) {
  vm.Publish<Object>();
  // Start destroys its own object while it is still running, and OnDestroy then fails. The Client
  // must hear of the destruction all the same, but not of an opening.
  vm.AddToPack("Rude.txt", R"(Rude = {
    Start = function(self) Object.DestroyImmediate(self.gameObject) end,
    OnDestroy = function() error('rude') end})");
  const auto rude = Author<LuaBehaviourUpdate>("Rude", "Rude");
  rude->scriptShortPath = "Rude.txt";
  Wake(rude);
  RunFrames();

  EXPECT_FALSE(rude);
  EXPECT_EQ(TakeCalls(), "FuncUIDestroy(self,-1)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("rude")));
}

TEST_F(Behaviours, LeaveTheNextVmAlone) {
  const auto old = AuthorShop<LuaBehaviourUpdate>();
  Wake(old);

  vm.Restart();
  // The new VM has none of the old globals, so the recorder and the Client are set up again.
  vm.Run(kRecorder);
  vm.Run("Client = class('FuncUIOpen', 'FuncUIDestroy')  trap = record('trap')");
  LuaInstance::instance().client_table_ref = LuaRef::Global("Client");
  // These references take up the low slots of the new VM. If the old behaviour called or released
  // one by its old number, the trap would be recorded or a slot would stop working.
  const std::vector<LuaRef> slots(20, LuaRef::Global("trap"));

  RunFrames();
  Object::DestroyImmediate(old);
  EXPECT_EQ(TakeCalls(), "");
  // Calling the slots records the trap as well, so this comes after the check that nothing was
  // told.
  for (const LuaRef& slot : slots) EXPECT_TRUE(slot.Call());
}

TEST_F(Behaviours, UpdateWithoutAllocating) {
  vm.AddToPack("Spin.txt", "Spin = {Update = function() end}");
  const auto spin = Author<LuaBehaviourUpdate>("Spin", "Spin");
  spin->scriptShortPath = "Spin.txt";
  Wake(spin);
  // The first frames may allocate while things are set up; only the three after them are counted.
  RunFrames(3);

  EXPECT_EQ(test::CountAllocations([] { RunFrames(3); }), 0);
}

}  // namespace
}  // namespace client
