/*
 * Bakes JSON sources into asset bundles and checks what the engine makes of them: prefabs, scenes,
 * references, unloading and refusal of damaged data. The fixture writes the sources to a temporary
 * folder; Open bakes them into one bundle in memory, and LoadGuard takes the Guard component out
 * of it. Loaded bundles, the active scene and the quit state belong to the process, so tests reset
 * what they change and the fixture unloads the bundles at the end.
 */
#include "platform/engine/assets/asset_bundle.h"

#include "pack/bake.h"
#include "platform/engine/assets/asset_bundle_manifest.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/specimens.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/needed_scene.h"
#include "support/engine/engine_test.h"
#include "support/temp_folder.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

class Bundles : public test::EngineTest {
 protected:
  Bundles() {
    sources.Write("Boss.asset.json", R"({"class": "BossStats", "health": 9, "phases": [true]})");
    sources.Write("Imp.prefab.json",
                  R"({"components": [{"class": "Guard", "stats": {"health": 1}}]})");
    // The references cover each form: an asset by file name without ".json", "./Mate" for a child,
    // "/Mate" from the root of the prefab, and "..:Guard" for a component on the parent.
    sources.Write("Guard.prefab.json", R"({
      "components": [{"class": "Guard", "stance": "kAlert", "tint": "#FF0000", "speed": 2,
                      "stats": "Boss.asset", "partner": "./Mate", "summons": "Imp.prefab",
                      "posts": [[8, "/Mate"]], "home": {"place": "."}}],
      "children": [{"name": "Mate", "rotation": [0, 90, 0],
                    "components": [{"class": "Guard", "partner": "..:Guard"}]}]})");
    // The first object takes everything from the prefab except its partner, which is replaced by a
    // root object of the scene.
    sources.Write("Keep.scene.json", R"({"objects": [
      {"template": "Guard.prefab", "name": "first", "components": [{"class": "Guard", "partner": "/second"}]},
      {"name": "second", "components": [{"class": "Guard"}]}]})");
  }
  // Unloads the objects too, so that no asset of one test is found by the next.
  ~Bundles() override { AssetBundle::UnloadAll(true); }

  // Bakes the folder as it is at the time of the call, so files a test writes beforehand are
  // included.
  Ref<AssetBundle> Open() {
    return AssetBundle::LoadFromMemory(pack::BakeBundle({sources.path()}));
  }

  // Gives the component of the loaded asset itself, not of a copy: changes made to it show up in
  // later clones.
  static Ref<Guard> LoadGuard(AssetBundle& bundle) {
    return Cast<GameObject>(bundle.LoadAsset("assets/resources/Guard.prefab"))
        ->GetComponent<Guard>();
  }

  test::TempFolder sources;
};

TEST_F(Bundles, AHeaderAloneLetsAComponentBeAuthoredClonedMessagedAndInvoked) {
  const Ref<Guard> original = LoadGuard(*Open());
  // A loaded prefab is no part of the scene: it does not wake and cannot be found by name.
  EXPECT_FALSE(original->awake || GameObject::Find("Guard"));
  original->posts[0].hours = 6;

  const Handle<Guard> clone = Object::Instantiate(original);
  const Handle<GameObject> mate = GameObject::Find("/Guard(Clone)/Mate");
  EXPECT_TRUE(clone->awake);
  EXPECT_EQ(clone->stance, Guard::Stance::kAlert);
  EXPECT_EQ(clone->tint, Color::get_red());
  EXPECT_EQ(clone->posts[0].hours, 6);
  // The authored turn of 90 degrees about y points the mate's forward axis to the right.
  EXPECT_THAT(mate->transform().get_forward(), test::IsNear(Vector3::get_right()));

  // References inside the prefab lead to the clone's own objects, while those to other assets,
  // such as summons and stats, stay shared with the original.
  EXPECT_EQ(clone->partner->get_gameObject(), mate);
  EXPECT_EQ(clone->partner->partner, clone);
  EXPECT_EQ(clone->posts[0].where, mate);
  EXPECT_EQ(clone->home->place, clone->get_transform());
  EXPECT_EQ(original->home->place, original->get_transform());
  EXPECT_EQ(clone->summons, original->summons);
  EXPECT_EQ(clone->stats, original->stats);
  EXPECT_THAT(Cast<BossStats>(clone->stats)->phases, ElementsAre(true));

  Any factor = 10;
  // The method is looked up by name and takes its argument as an Any. The authored speed of 2 and
  // the factor 10 give 20; after the message with 3 it gives 30.
  const base::MethodInfo& speed = *clone->type().FindMethods("Speed").front();
  EXPECT_EQ(speed.invoke(clone.get(), &factor), 20.0f);
  clone->SendMessage("OnAlarm", 3);
  EXPECT_EQ(speed.invoke(clone.get(), &factor), 30.0f);
}

TEST_F(Bundles, ASingleLoadIsDeferredAndDestroysTheOldSceneFirst) {
  // The returned Ref is dropped, but the bundle stays loaded and scenes can be found in it.
  Open();
  const Handle<GameObject> old = NewObject("old");
  const Handle<GameObject> survivor = NewObject("survivor");
  Object::DontDestroyOnLoad(survivor);

  SceneManager::LoadScene("Nowhere");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  SceneManager::LoadScene("Keep");
  // LoadScene only asks for the change; the old objects live on until the next frame.
  EXPECT_TRUE(old);
  RunFrames();

  const Handle<Guard> first = GameObject::Find("first")->GetComponent<Guard>();
  EXPECT_TRUE(survivor && !old && first->awake && !first->saw_old_scene);
  EXPECT_EQ(first->partner->get_name(), "second");
  // The scene overrides only the partner, so the stance still comes from the prefab.
  EXPECT_EQ(first->stance, Guard::Stance::kAlert);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Keep");
}

TEST_F(Bundles, OnlyANeededSceneThatIsMissingEndsTheProgramWithAFailure) {
  Open();
  // A plain load of a missing scene logs an error and the program goes on; the same failure
  // through LoadNeededScene ends it.
  SceneManager::LoadScene("Nowhere");
  RunFrames();
  EXPECT_FALSE(Application::is_quitting());
  LoadNeededScene("Keep");
  RunFrames();
  EXPECT_TRUE(GameObject::Find("first") && !Application::is_quitting());

  LoadNeededScene("Nowhere");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Nowhere")));
  EXPECT_TRUE(Application::is_quitting());
  EXPECT_EQ(Application::exit_status(), EXIT_FAILURE);
  // The quit state outlives the test, so it has to be cleared here.
  Application::Reset();
}

TEST_F(Bundles, TheFirstSceneIsThereBeforeTheFirstFrame) {
  EXPECT_FALSE(SceneManager::OpenFirstScene("Keep"));  // No bundle holds it yet.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Keep")));
  EXPECT_EQ(Application::exit_status(), EXIT_FAILURE) << "the program cannot start without it";
  Application::Reset();

  Open();
  ASSERT_TRUE(SceneManager::OpenFirstScene("Keep"));
  const Ref<Guard> guard = GameObject::Find("first")->GetComponent<Guard>();
  // No frame has run yet, so opening the first scene must itself wake and start its objects.
  EXPECT_TRUE(guard->awake && guard->started)
      << "a scene that its starts ask for opens with frame 1";
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Keep");
  const Handle<GameObject> second = GameObject::Find("second");
  RunFrames(2);
  EXPECT_EQ(GameObject::Find("second"), second) << "made once";
}

TEST_F(Bundles, AnAdditiveLoadHoldsUntilItIsAllowed) {
  Open();
  const Handle<GameObject> old = NewObject("old");
  // The name is given in lower case, which still finds "Keep".
  const Ref<AsyncOperation> load = SceneManager::LoadSceneAsync("keep", LoadSceneMode::Additive);
  load->set_allowSceneActivation(false);
  RunFrames(5);
  // Loading stops at 0.9 for as long as activation is held back, however many frames pass.
  EXPECT_EQ(load->get_progress(), 0.9f);
  EXPECT_FALSE(load->get_isDone() || GameObject::Find("first"));

  load->set_allowSceneActivation(true);
  RunFrames();
  // An additive load leaves the objects of the old scene in place.
  EXPECT_TRUE(load->get_isDone() && old && GameObject::Find("first"));
}

TEST_F(Bundles, TheSweepTakesOnlyWhatNothingUses) {
  Ref<Guard> held = LoadGuard(*Open());
  // Handles and weak references do not keep an asset alive, so these three only observe. What
  // holds the prefab, its imp and its stats is the Ref in held.
  const Handle<Guard> original = held;
  const Handle<GameObject> imp = held->summons;
  const WeakRef<Stats> stats = held->stats;
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(original && imp && stats);

  // Gives up the only Ref to the original once the clone is made. The clone still refers to the
  // imp through summons, but its stats are cleared, so the sweep takes the original and the stats
  // and leaves the imp.
  const Handle<Guard> clone = Object::Instantiate(std::exchange(held, nullptr));
  clone->stats = nullptr;
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(!original && imp && !stats);
}

TEST_F(Bundles, UnloadingSparesTheObjectsOrNot) {
  for (const bool with_objects : {false, true}) {
    const Ref<AssetBundle> bundle = Open();
    const Ref<Guard> guard = LoadGuard(*bundle);
    const Ref<Stats> stats = guard->stats;
    bundle->Unload(with_objects);
    // The variable still exists, but a Ref to a destroyed object tests as false. The same holds
    // for guard and stats when the objects go too.
    EXPECT_FALSE(bundle);
    EXPECT_EQ(!guard, with_objects);
    EXPECT_EQ(!stats, with_objects);
  }
}

TEST_F(Bundles, OpenAtAnOffsetAndFindWhatTheyNeedInOtherBundles) {
  pack::Entries entries = pack::BakePack({sources.path()});
  // BakePack makes one bundle for each asset, plus an entry that holds the manifest of what
  // depends on what.
  const auto manifest = Cast<AssetBundleManifest>(
      AssetBundle::LoadFromMemory(entries["assetbundles"])->LoadAsset("assetbundlemanifest"));
  EXPECT_THAT(manifest->GetDirectDependencies("guard"), ElementsAre("boss", "imp"));
  // These must be loaded before the guard, whose stats and summons are in them.
  for (const char* name : {"boss", "imp"}) AssetBundle::LoadFromMemory(entries[name]);

  const std::string file =
      sources.Write("data", "before" + std::string(base::AsText(entries["guard"])) + "after");
  // The offset skips the six letters of "before"; the bytes after the bundle do no harm either.
  const Ref<AssetBundleCreateRequest> opening = AssetBundle::LoadFromFileAsync(file, 6);
  RunFrames();
  EXPECT_THAT(opening->get_assetBundle()->GetAllAssetNames(),
              ElementsAre("assets/resources/guard.prefab"));
  EXPECT_EQ(LoadGuard(*opening->get_assetBundle())->stats->health, 9);
}

TEST_F(Bundles, ALargeBundleIsReadAssetByAssetAndGivesEachItsBytesWhole) {
  std::string text(300'000, ' ');
  // The repeating alphabet makes a part that is missing or out of place show in the comparison.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  sources.Write("Big.bytes", text);
  const std::string file =
      sources.Write("bundle", std::string(base::AsText(pack::BakeBundle({sources.path()}))));
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(file);
  EXPECT_EQ(Cast<TextAsset>(bundle->LoadAsset("assets/resources/big.bytes"))->get_text(), text);
  EXPECT_EQ(LoadGuard(*bundle)->stats->health, 9);

  // Its bytes are checked as they are read.
  const std::string baked = *base::ReadTextFile(file);
  // The text lies unchanged in the baked file, so it can be searched for. Altering one byte of it
  // does not stop the bundle from opening, but loading the asset fails.
  base::File(file, base::File::Mode::kUpdate).WriteAt(baked.find(text) + 1000, base::ToBytes("!"));
  base::SetLogEcho(false);
  EXPECT_FALSE(AssetBundle::LoadFromFile(file)->LoadAsset("assets/resources/big.bytes"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(Bundles, DamageAnywhereGivesAnErrorLineAndNothing) {
  const base::Bytes sound = pack::BakePack({sources.path()})["boss"];
  base::SetLogEcho(false);
  const auto expect_refusal = [&](base::Bytes bytes) {
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(std::move(bytes));
    // Either opening or loading may refuse, depending on where the damage is. Both ways must give
    // exactly one error line.
    EXPECT_FALSE(bundle && bundle->LoadAsset("assets/resources/boss.asset"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
  };
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // Every shorter length is tried, starting with no bytes at all, and below it one flipped bit
    // in each byte of the full bundle.
    expect_refusal({sound.begin(), sound.begin() + i});
    base::Bytes flipped = sound;
    flipped[i] ^= 0x10;
    expect_refusal(flipped);
  }
}

TEST_F(Bundles, BakingNamesTheFileAndThePlaceOfAFault) {
  // Each pair is a component and the end of its error message: the path of the field within the
  // component, then the fault.
  const std::pair<const char*, const char*> kFaults[] = {
      {R"({"class": "Gaurd"})", "class: there is no class \"Gaurd\""},
      {R"({"class": "Stats"})", "class: Stats is no Component that can be made"},
      {R"({"class": "Guard", "awake": true})", "awake: Guard has no such field"},
      {R"({"class": "Guard", "posts": [["long"]]})", "posts[0][0]: expected a number"},
      {R"({"class": "Guard", "stance": "kRun"})", "stance: Stance has no value \"kRun\""},
      {R"({"class": "Guard", "stats": "Lost.asset"})", "stats: there is no asset \"Lost.asset\""},
      {R"({"class": "Guard", "partner": "./Lost"})", "partner: there is no object at \"./Lost\""},
      {R"({"class": "Guard", "partner": ".:Imp"})", "partner: there is no object at \".:Imp\""},
      {R"({"class": "Guard", "partner": "Boss.asset"})",
       "partner: \"Boss.asset\" is no Guard, and has none"},
  };
  for (const auto& [component, message] : kFaults) {
    // Each round overwrites the same file, so one fault is present at a time.
    sources.Write("Bad.prefab.json",
                  fmt::format(R"({{"children": [{{"components": [{}]}}]}})", component));
    EXPECT_THAT([&] { pack::BakePack({sources.path()}); },
                testing::ThrowsMessage<base::Error>(sources / "Bad.prefab.json" +
                                                    ": children[0].components[0]." + message));
  }
}

}  // namespace
}  // namespace client
