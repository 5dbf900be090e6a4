/*
 * Tests a placeholder that instantiates the template named by its WidgetName under its own object.
 * The fixture makes one instance up front; the tests then toggle the placeholder, its instance or
 * an ancestor and run frames, because replacing and closing take effect later than the call that
 * causes them.
 */
#include "ui/helpers/ui_prefab_dummy.h"

#include "support/resources/test_pack.h"
#include "support/ui/ui_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;

class UIPrefabDummyTest : public test::UiTest {
 protected:
  UIPrefabDummyTest() {
    dummy->WidgetName = "Shop";
    dummy->Position = {1, 2, 3};
    dummy->InitPrefab();
  }

  int Instances() const { return object->transform().get_childCount(); }

  // Initialised before the constructor's body runs, so the templates are there when InitPrefab
  // looks for WidgetName.
  test::TestPack pack{{
      {"UI/Prefab/Shop.prefab.json", R"({"components": [{"class": "UIPanel"}]})"},
      {"UI/Prefab/Mirror.prefab.json",
       R"({"components": [{"class": "UIPrefabDummy", "WidgetName": "Mirror"}]})"},
  }};
  Handle<UIPrefabDummy> dummy = Add<UIPrefabDummy>();
  Handle<GameObject> object = dummy->get_gameObject();
};

TEST_F(UIPrefabDummyTest, HidingAndShowingInOneFrameLeavesOneFreshInstance) {
  const Handle<GameObject> first = dummy->mWidget;
  EXPECT_THAT(first->transform().get_localPosition(), test::IsNear({1, 2, 3}));
  object->SetActive(false);
  object->SetActive(true);
  RunFrames(3);
  // A handle to a destroyed object tests false, which tells a new instance from the old one shown
  // again.
  EXPECT_FALSE(first);
  EXPECT_EQ(Instances(), 1);
  EXPECT_TRUE(dummy->mWidget->get_activeInHierarchy());
}

TEST_F(UIPrefabDummyTest, ClosesAFrameAfterItsPartUnlessOpenedAgain) {
  dummy->mWidget->SetActive(false);
  Handle<UIPanel> opened;
  // Opening in the same frame as the hiding keeps the dummy from closing, so the callback still
  // gets its part.
  dummy->Open<UIPanel>([&](Handle<UIPanel> part) { opened = part; });
  RunFrames(3);
  ASSERT_TRUE(opened);

  opened->get_gameObject()->SetActive(false);
  EXPECT_TRUE(object->get_activeSelf());
  RunFrames(2);
  EXPECT_FALSE(object->get_activeSelf());
  EXPECT_EQ(Instances(), 0);
}

TEST_F(UIPrefabDummyTest, CanStayEmptyWhenOnlyAnAncestorComesBack) {
  dummy->AllowParentTrigger = false;
  // The steps build on each other: the ancestor's toggle leaves the dummy empty, and its own
  // toggle must then fill it from 0.
  for (const auto& [toggled, instances] : {std::pair(panel->get_gameObject(), 0), {object, 1}}) {
    toggled->SetActive(false);
    toggled->SetActive(true);
    RunFrames();
    EXPECT_EQ(Instances(), instances);
  }
}

TEST_F(UIPrefabDummyTest, ATemplateCannotLoadItself) {
  const auto other = Add<UIPrefabDummy>();
  other->WidgetName = "Mirror";
  other->InitPrefab();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("placeholder for itself")));
}

}  // namespace
}  // namespace client
