/*
 * Checks how the object pool lends instances out, takes them back, fills itself ahead and is
 * cleared, and how it updates the avatars listed with it. A Unit borrows a "Box" when it is built
 * and gives it back in Destroy, so avatars and pooled objects are tested together. The pool is one
 * shared instance, which the fixture forgets after each test so that no state carries over.
 */
#include "resources/pool/obj_cache_mgr.h"

#include "recycles_itself.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_pack.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Holds one object of the pool, as an avatar holds its model.
struct Unit : ListedAvatar {
  void RenderUpdate() override {
    ++updates;
    // Takes the unit off the pool's list while the pool is still walking through it.
    if (leaves_in_update) Destroy(false);
  }
  void Destroy(bool) override {
    ObjCacheMgr::Instance().OnDestoryAvatar(this);
    ObjCacheMgr::Instance().RecycleGameObject(model);
  }
  void SetShaderPassEnabled(const std::string&, bool) override {}

  Handle<GameObject> model = ObjCacheMgr::Instance().GetGameObject("Box");
  bool leaves_in_update = false;
  int updates = 0;
};

class ObjCacheMgrTest : public test::EngineTest {
 protected:
  ~ObjCacheMgrTest() override {
    ObjCacheMgr::ForgetInstance();
    // The event outlives the instance, and a test adds a handler that holds a local variable by
    // reference, so handlers must go before the next test clears a pool.
    ObjCacheMgr::on_clear().Clear();
  }

  Handle<Unit> AddUnit() {
    const Ref<Unit> unit = MakeRef<Unit>();
    pool.OnCreateAvatar(unit);
    return unit;
  }

  // Inactive objects are not found, so idle instances in the pool do not count.
  static std::size_t CountObjects() { return GameObject::FindObjectsOfType<Transform>().size(); }

  test::TestPack pack{{{"Box.prefab.json", R"({"name": "Box"})"},
                       {"Spark.prefab.json", R"({"components": [{"class": "RecyclesItself"}]})"},
                       {"Words.txt", "no template"}}};
  ObjCacheMgr& pool = ObjCacheMgr::Instance();
};

TEST_F(ObjCacheMgrTest, HandsInstancesOutAgainOldestFirstAndSkipsDestroyedOnes) {
  const Handle<GameObject> a = pool.GetGameObject("Box"), b = pool.GetGameObject("Box"),
                           c = pool.GetGameObject("Box");
  // The order given back is b, c, a. With c destroyed, the next two requests must yield b and then
  // a.
  for (const auto& object : {b, c, a}) pool.RecycleGameObject(object);
  EXPECT_FALSE(a->get_activeSelf());
  Object::DestroyImmediate(c);

  EXPECT_EQ(pool.GetGameObject("Box"), b);
  EXPECT_EQ(pool.GetGameObject("Box"), a);
  EXPECT_TRUE(a->get_activeSelf());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("In Dic Can't find :Box"));
}

TEST_F(ObjCacheMgrTest, AnInstanceGivenBackTwiceIsHandedOutOnce) {
  // "Spark" carries RecyclesItself, which gives the object back once more from OnDisable, while
  // the pool is still deactivating it. Had any of these returns been queued twice, the second
  // request below would get the same object again.
  for (const char* path : {"Box", "Spark"}) {
    const Handle<GameObject> object = pool.GetGameObject(path);
    pool.RecycleGameObject(object);
    pool.RecycleGameObject(object);
    EXPECT_EQ(pool.GetGameObject(path), object);
    EXPECT_NE(pool.GetGameObject(path), object);
  }
}

TEST_F(ObjCacheMgrTest, RefusesWhatIsNotItsOwn) {
  const Handle<GameObject> foreign = NewObject("Foreign");
  pool.RecycleGameObject(nullptr);
  pool.RecycleGameObject(foreign);
  EXPECT_FALSE(pool.GetGameObject("Words"));
  pool.MakeObjCache("Words", 2);
  // There are three errors for four bad calls, since null is ignored silently.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("try to recycle a game object not create in cache!!",
                                            "Can't find :Words", "Can't find :Words"));
  EXPECT_THROW(pool.MakeObjCache("Box", 2'000'000'000), base::Error);
  RunFrames();
  EXPECT_FALSE(foreign);
}

TEST_F(ObjCacheMgrTest, MakesInstancesAheadOrKeepsOnlyTheTemplate) {
  pool.MakeObjCache("Box", 0);
  // A weak reference does not keep the template alive, so it survives the unloading only because
  // the pool holds it, even with no instances made.
  const WeakRef<Object> original = ResLoader::Load("Box");
  ResLoader::UnloadUnusedAssets();
  EXPECT_TRUE(original);

  pool.MakeObjCache("Box", 2);
  EXPECT_EQ(CountObjects(), 0u);
  // Instance IDs grow, so the marker parts the two objects made ahead, with lower IDs, from the
  // third, which has to be made on request.
  const int newest = NewObject("Marker")->GetInstanceID();
  for (const bool made_ahead : {true, true, false}) {
    EXPECT_EQ(pool.GetGameObject("Box")->GetInstanceID() < newest, made_ahead);
  }

  pool.Clear(true);
  EXPECT_FALSE(original);
}

TEST_F(ObjCacheMgrTest, ClearNoUseSparesWhatIsInUse) {
  const Handle<GameObject> used = pool.GetGameObject("Box"), idle = pool.GetGameObject("Box");
  pool.RecycleGameObject(idle);
  pool.ClearNoUse();
  pool.RecycleGameObject(used);
  RunFrames();
  EXPECT_FALSE(idle);
  EXPECT_EQ(pool.GetGameObject("Box"), used);
}

TEST_F(ObjCacheMgrTest, ClearEndsTheAvatarsAndLeavesTheirModelsActiveOrDestroysThem) {
  int clears = 0;
  ObjCacheMgr::on_clear().Add([&] { ++clears; });
  // Destroying comes first, because the three models that the other round leaves active would
  // otherwise be counted in it.
  for (const bool destroy : {true, false}) {
    for (int i = 0; i < 3; ++i) AddUnit();
    pool.Clear(destroy);
    RunFrames();
    EXPECT_THAT(pool.avatars(), IsEmpty());
    EXPECT_EQ(CountObjects(), destroy ? 0u : 3u);
  }
  EXPECT_EQ(clears, 2);
}

TEST_F(ObjCacheMgrTest, AnAvatarMayLeaveTheListDuringItsUpdate) {
  const Handle<Unit> first = AddUnit(), last = AddUnit();
  last->leaves_in_update = true;
  pool.OnUpdateAvatar();
  pool.OnUpdateAvatar();
  EXPECT_FALSE(last);
  EXPECT_EQ(first->updates, 2);
}

TEST_F(ObjCacheMgrTest, AComponentIsLookedForOnceUntilClear) {
  const Handle<GameObject> object = NewObject("Wall");
  EXPECT_FALSE(pool.GetCollider(object));
  const Handle<Collider2D> collider = object->AddComponent<BoxCollider2D>();
  // The earlier miss is remembered as well, so the collider added since stays unseen until Clear.
  EXPECT_FALSE(pool.GetCollider(object));
  pool.Clear(false);
  EXPECT_EQ(pool.GetCollider(object), collider);
}

}  // namespace
}  // namespace client
