// The floating combat text as the battle scripts drive it: items come from the templates of their
// pool types, rise on their tweens, and go back to their queues when the tweens end.

#include "battle/hud/scene_ui_mgr.h"

#include <fmt/format.h>

#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"
#include "support/ui/block_font.h"
#include "ui/sprites/ui_atlas.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_font.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Rises 50 units in a second from 10 above the point, and ends itself.
constexpr char kItem[] = R"({"name": "%s", "components": [
    {"class": "HpRiseBehaviour", "mTweenPos": ".", "mtext": "./Text", "mLableArt": "./Art"},
    {"class": "TweenPosition", "from": [0, 10, 0], "to": [0, 60, 0], "duration": 1,
     "callWhenFinished": "EndFunc"}],
  "children": [
    {"name": "Text", "components": [{"class": "UILabel"}]},
    {"name": "Art", "components": [{"class": "UILabelArt"}],
     "children": [{"name": "Cell", "components": [{"class": "UISprite"}]}]}]})";

// The five templates share one body and differ only in name, so an item's name tells which
// template it came from. NpcTalk has no behaviour at all, for the case of a template that cannot
// serve.
test::Sources ItemTemplates() {
  test::Sources sources;
  for (const char* name : {"HpRise", "HpCriticalRise", "AddMoney", "AddBuffHUD", "Custom"}) {
    std::string text = kItem;
    // The name is put in by hand because fmt::format would take the braces of the JSON for its own
    // fields.
    text.replace(text.find("%s"), 2, name);
    sources[fmt::format("UI/Prefab/KZFightObj/{}.prefab.json", name)] = text;
  }
  sources["UI/Prefab/KZFightObj/NpcTalk.prefab.json"] = R"({"name": "Bare"})";
  return sources;
}

/// Every sprite name of the maps is an image as wide as the number in its name, or 10.
Ref<UIAtlas> NumberAtlas(const SceneUIMgr& manager) {
  const Handle<UIAtlas> atlas = GameObject::New("Numbers")->AddComponent<UIAtlas>();
  auto material = MakeRef<Material>(Shader::Find("Sprites/Default"));
  material->set_mainTexture(MakeRef<Texture2D>(256, 256));
  atlas->set_spriteMaterial(material);
  std::vector<Ref<UIAtlas::Sprite>> images;
  // Inner equals outer, so no image has a border. The images overlap in the texture, which does no
  // harm: the tests read names and widths, not pixels.
  const auto add = [&](const std::string& name, float width) {
    const auto image = MakeRef<UIAtlas::Sprite>();
    image->name = name;
    image->outer = image->inner = {0, 0, width, 16};
    images.push_back(image);
  };
  for (const auto* names :
       {&manager.ShanghaiSpriteNames, &manager.HuifuSpriteNames, &manager.BaojiSpriteNames,
        &manager.LianJiSpriteNames, &manager.AddBuffStackNumSpriteNames}) {
    for (const auto& [character, name] : *names) add(name, 10);
  }
  add("w20", 20);
  add("w30", 30);
  atlas->set_spriteList(images);
  return atlas;
}

// Items hang under root, where the tests look for them. The manager is one shared instance: the
// constructor fetches it through the scripts, and the destructor forgets it so that the next test
// starts with a new one.
class FloatingText : public test::BattleTest {
 protected:
  FloatingText() : BattleTest(ItemTemplates()) {
    UIFont::CreateInstance()->set_TrueTypeFont(test::MakeBlockFont());
    vm.Publish<SceneUIMgr, HpRiseBehaviour, UILabelArt>();
    vm.SetGlobal("root", root);
    vm.Run(R"(
      hud = SceneUIMgr.get_Instance()
      hud:set_parent(root))");
    atlas = NumberAtlas(SceneUIMgr::Instance());
  }
  // The cap is set on the class, not on the instance, so forgetting the instance does not undo a
  // test's lower cap.
  ~FloatingText() override {
    SceneUIMgr::SetMaxHPCount(100);
    SceneUIMgr::ForgetInstance();
  }

  /// The items now shown, each as its sprite names, or its text where it shows no sprite.
  std::vector<std::string> Shown() const {
    // A recycled item stays under root but is inactive, and GetComponentsInChildren passes it
    // over, so an empty result means that nothing is on show.
    std::vector<std::string> shown;
    for (const Handle<HpRiseBehaviour>& item : root->GetComponentsInChildren<HpRiseBehaviour>()) {
      std::string names;
      for (const Handle<UISprite>& sprite : item->mLableArt->spriteList) {
        if (sprite->get_transform()->get_localPosition() == UILabelArt::outPos) continue;
        names += (names.empty() ? "" : " ") + sprite->get_spriteName();
      }
      shown.push_back(names.empty() ? item->mtext->get_text() : names);
    }
    return shown;
  }

  /// The scripts give every new item's row the atlas before it is shown.
  void Prime(int type, int hudObjType) {
    // Fetching an item and giving it straight back leaves it in the queue of its pool type, so the
    // next add of that type gets this item with its atlas set. A failed ASSERT leaves only this
    // function, not the calling test.
    SceneUIMgr& hud = SceneUIMgr::Instance();
    const Handle<HpRiseBehaviour> item = hud.GetObjByType(type, hudObjType);
    ASSERT_TRUE(item);
    item->mLableArt->SetAtlas(atlas);
    hud.RecileObj(type, item);
  }

  int HpCount() { return vm.Eval<int>("hud:get_hpCount()"); }

  const Handle<GameObject> root = NewObject("Hud");
  Ref<UIAtlas> atlas;
};

TEST_F(FloatingText, NumbersAreWrittenWholeOrInTensOfThousands) {
  // From 100000 on, the number is written in ten-thousands with one decimal: 123456 / 10000 =
  // 12.3456 gives "12.3万". Round values keep their ".0".
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"},           {99999, "99999"},   {-5, "-5"},
      {100000, "10.0万"}, {123456, "12.3万"}, {2000000000, "200000.0万"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(vm.Eval<std::string>(fmt::format("SceneUIMgr.ToShowNum({})", value)), text) << value;
  }
}

TEST_F(FloatingText, ADamageNumberRisesAndGoesBackToItsQueueWhenItsTweenEnds) {
  vm.Run("hud:AddDamage(100, 20, 0, 1250)");
  ASSERT_THAT(Shown(), ElementsAre("shuzi_pg_1 shuzi_pg_2 shuzi_pg_5 shuzi_pg_0"));
  EXPECT_EQ(HpCount(), 1);
  const Handle<HpRiseBehaviour> item = root->GetComponentInChildren<HpRiseBehaviour>();
  EXPECT_EQ(item->get_transform()->get_position(), Vector3(100, 30, 0));

  // Half of the one-second tween: 20 + 10 + 0.5 * 50 = 55. Ten more frames carry it past its end,
  // where EndFunc takes the item off the screen, lowers the count and queues it under pool type 1.
  RunFrames(5, 0.1);
  EXPECT_NEAR(item->get_transform()->get_position().y, 55, 1);
  RunFrames(10, 0.1);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(HpCount(), 0);
  EXPECT_EQ(SceneUIMgr::Instance().mPool[1].size(), 1u);

  // The same item again, for a shorter number: the row keeps the sprites it no longer needs.
  vm.Run("hud:AddHP(0, 0, 1, 7)");
  EXPECT_THAT(Shown(), ElementsAre("shuzi_hf_7"));
  EXPECT_EQ(item->mLableArt->spriteList.size(), 4u);
  // 1250 made four sprites and 7 needs one, so the fourth is among those moved out of sight.
  EXPECT_EQ(item->mLableArt->spriteList[3]->get_transform()->get_localPosition(),
            UILabelArt::outPos);
}

TEST_F(FloatingText, TheFirstFetchOfAPoolTypeFixesItsTemplate) {
  // Both calls draw on pool type 1. The damage is still rising when the heal comes, so a second
  // item is made, from the template that the damage fixed, though the heal names slot 1.
  vm.Run("hud:AddDamage(0, 0, 0, 1) hud:AddHP(0, 0, 1, 2)");
  for (const Handle<HpRiseBehaviour>& item : root->GetComponentsInChildren<HpRiseBehaviour>()) {
    EXPECT_EQ(item->get_gameObject()->get_name().find("Critical"), std::string::npos);
  }
  EXPECT_EQ(root->GetComponentsInChildren<HpRiseBehaviour>().size(), 2u);
}

TEST_F(FloatingText, DamageAndHealNumbersAreCappedButCriticalsAreNot) {
  // A damage and a heal share one count and fill the cap of 2, so the third number is dropped. The
  // critical is neither held back nor counted: three items show and the count stays 2.
  vm.Run(R"(
    SceneUIMgr.SetMaxHPCount(2)
    hud:AddDamage(0, 0, 0, 1) hud:AddHP(0, 0, 0, 2) hud:AddDamage(0, 0, 0, 3)
    can = hud:CanAddDamageOrAddHP()
    hud:AddCritical(0, 0, 1, 4))");
  EXPECT_EQ(HpCount(), 2);
  EXPECT_FALSE(vm.Eval<bool>("can"));
  EXPECT_EQ(Shown().size(), 3u);

  // 1.2 seconds outlast the tween. Recycling nil afterwards must not take the count below zero,
  // which would let an extra number past the cap.
  RunFrames(12, 0.1);
  EXPECT_EQ(HpCount(), 0);
  vm.Run("hud:RecileObj(1, nil)");
  EXPECT_EQ(HpCount(), 0);
}

TEST_F(FloatingText, ANumberThatCannotBeShownTakesNoPlaceUnderTheCap) {
  // The slots end at 16, so 17 and -1 lie just outside them. A refused number must not be counted:
  // it has no tween whose end would give its place back, and the cap would fill for good.
  vm.Run("hud:AddDamage(0, 0, 17, 1)");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(testing::HasSubstr("HUD obj index exceed HUDObjTypeString length")));
  vm.Run("hud:AddHP(0, 0, -1, 1)");
  log.TakeErrors();
  EXPECT_EQ(HpCount(), 0);
  EXPECT_THAT(Shown(), IsEmpty());

  // A template without the behaviour.
  vm.Run("hud:AddDamage(0, 0, 3, 1)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("not HpRiseBehaviour")));
  EXPECT_EQ(HpCount(), 0);
}

TEST_F(FloatingText, EachKindSpellsItsTextWithItsOwnSprites) {
  Prime(4, 0);
  Prime(3, 9);
  vm.Run("hud:LianJi(0, 0, 0, 12)");
  vm.Run("hud:AddBuffHUD(0, 0, 9, 3)");
  vm.Run("hud:AddMoney(0, 0, 9, 250)");
  vm.Run("hud:AddText(7, 0, 0, 5, 'Level up')");
  log.TakeErrors();  // There is no "LevelUp" template.
  // LianJi spells 12 as its digits followed by text_lianji. The 250 is read from the label, as
  // that item shows no sprite.
  EXPECT_THAT(Shown(), testing::UnorderedElementsAre("text_1 text_2 text_lianji", "Fali_01 3",
                                                     "250", "Fali_01"));
  for (const Handle<HpRiseBehaviour>& item : root->GetComponentsInChildren<HpRiseBehaviour>()) {
    if (item->mtext->get_text() == "250") {
      EXPECT_EQ(item->mtext->get_color(), Color::get_white());
    }
  }
}

TEST_F(FloatingText, ACommonRiseLaysItsRowOutByPivotAndSpacing) {
  // The slot must name the template before the priming, since the first fetch of pool type 13
  // settles it.
  SceneUIMgr::Instance().HUDObjTypeString[13] = "Custom";
  Prime(13, 13);
  vm.Run(R"(
    hud:AddSpriteNames('a', 'w20')
    hud:AddSpriteNames('bee', 'w30')
    hud:CommonRise(0, 0, 13, 'Custom', 'a?b', 2, 2))");  // '?' is in no map.

  std::vector<float> xs;
  for (const Handle<HpRiseBehaviour>& item : root->GetComponentsInChildren<HpRiseBehaviour>()) {
    for (const Handle<UISprite>& sprite : item->mLableArt->spriteList) {
      xs.push_back(sprite->get_transform()->get_localPosition().x);
    }
  }
  // Each sprite takes its width plus the spacing of 2, so 22 and 32, and the row of 54 ends at 0.
  // The centres are -54 + 11 = -43 and -32 + 16 = -16. The '?' takes no room, and the key 'bee'
  // serves the letter 'b'.
  EXPECT_THAT(xs, testing::Contains(-43.0f));
  EXPECT_THAT(xs, testing::Contains(-16.0f));
  EXPECT_EQ(SceneUIMgr::Instance().HUDObjTypeString[13], "Custom");
}

TEST_F(FloatingText, ACommonRiseWithoutAPathOrAValidSlotShowsNothing) {
  // Without a path the slot keeps its name and nothing is logged: the single error taken below
  // belongs to slot 40.
  vm.Run("hud:CommonRise(0, 0, 14, nil, '1', 0, 0)");
  EXPECT_EQ(SceneUIMgr::Instance().HUDObjTypeString[14], "CommonRise");
  vm.Run("hud:CommonRise(0, 0, 40, 'Custom', '1', 0, 0)");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(testing::HasSubstr("HUD obj index exceed HUDObjTypeString length")));
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(SceneUIMgr::Instance().HUDObjTypeString.size(), 17u);
}

TEST_F(FloatingText, AnIdleItemThatWentWithItsParentIsPassedOver) {
  // The finished critical waits in its queue as a child of root, so destroying root leaves a dead
  // handle there. The next fetch must drop that handle and build a new item; the empty queue at
  // the end shows that it did.
  vm.Run("hud:AddCritical(0, 0, 1, 5)");
  RunFrames(12, 0.1);
  Object::DestroyImmediate(root);
  const Handle<GameObject> next = NewObject("Next");
  vm.SetGlobal("next", next);
  vm.Run("hud:set_parent(next) hud:AddCritical(0, 0, 1, 6)");
  EXPECT_EQ(next->GetComponentsInChildren<HpRiseBehaviour>().size(), 1u);
  EXPECT_TRUE(SceneUIMgr::Instance().mPool[2].empty());
}

TEST_F(FloatingText, ClearForgetsTemplatesQueuesAndParent) {
  // The number is still rising when Clear comes, so the count has to be reset by Clear itself, not
  // by the end of the tween.
  vm.Run("hud:AddDamage(0, 0, 0, 1) hud:Clear()");
  EXPECT_EQ(HpCount(), 0);
  EXPECT_TRUE(vm.Eval<bool>("hud:get_parent() == nil"));
  EXPECT_TRUE(SceneUIMgr::Instance().mPool.empty());
  // An item shown before the parent is set again stays at the scene root.
  vm.Run("hud:AddDamage(0, 0, 0, 1)");
  EXPECT_EQ(HpCount(), 1);
}

}  // namespace
}  // namespace client
