/*
 * Checks how placement passes down a tree of transforms, how objects and components are found, and
 * what a pending destruction hides. The fixture gives each test a fresh parent and child at the
 * origin. The transform tests set local values and read world ones, or the reverse, and so depend
 * on both conversions agreeing. The later tests add objects of their own and compare what the
 * lookups return when some are inactive or about to go.
 */
#include "platform/engine/scene/probe.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;

class Hierarchy : public SceneTest {
 protected:
  // Declared before the child, which is built from it: members are initialised in the order of
  // their declaration.
  const Handle<Transform> parent = NewObject("parent")->get_transform();
  const Handle<Transform> child = NewObject("child", parent->get_gameObject())->get_transform();
};

TEST_F(Hierarchy, ReparentingKeepsTheWorldPlacementAndTheSignOfTheScale) {
  parent->SetLocal({1, 2, 3}, Quaternion::Euler(0, 90, 0), {-2, 2, 2});
  child->set_localPosition({1, 0, 1});
  // Scaling (1, 0, 1) gives (-2, 0, 2), the turn about y makes that (2, 0, 2), and the parent's
  // position makes it (3, 2, 5).
  EXPECT_THAT(child->get_position(), IsNear({3, 2, 5}));
  EXPECT_THAT(child->get_lossyScale(), IsNear({-2, 2, 2}));

  child->set_parent(nullptr);
  EXPECT_THAT(child->get_localPosition(), IsNear({3, 2, 5}));
  EXPECT_THAT(child->get_localScale(), IsNear({-2, 2, 2}));
  EXPECT_THAT(child->get_forward(), IsNear(Vector3::get_right()));

  // The way back must restore the first local values: -2 divided by -2 is 1, so the mirroring is
  // not counted twice.
  child->set_parent(parent);
  EXPECT_THAT(child->get_localPosition(), IsNear({1, 0, 1}));
  EXPECT_THAT(child->get_localScale(), IsNear({1, 1, 1}));
  // A transform below its own child would close a circle, so this is refused.
  EXPECT_THROW(parent->set_parent(child), base::Error);
}

TEST_F(Hierarchy, AScaleOfZeroCollapsesOneAxisAndLeavesTheOthers) {
  child->set_parent(nullptr);
  child->set_position({4, 4, 4});
  // Nothing can be divided by the zero in z. The local position there becomes 0 and the scale
  // stays 1, while x and y are halved as usual.
  parent->set_localScale({2, 2, 0});
  child->set_parent(parent);

  EXPECT_THAT(child->get_localPosition(), IsNear({2, 2, 0}));
  EXPECT_THAT(child->get_localScale(), IsNear({0.5f, 0.5f, 1}));
  // In x, 5 / 2 - 2 = 0.5, and divided by the child's scale of 0.5 that is 1. The flat axis gives
  // 0 whatever z was.
  EXPECT_THAT(child->get_worldToLocalMatrix().MultiplyPoint({5, 4, 9}), IsNear({1, 0, 0}));
}

TEST_F(Hierarchy, TheChangedFlagFollowsAncestorsAndStaysUntilCleared) {
  // Two rounds, because a flag that was raised and cleared must rise again with the next move.
  for (const float x : {1.0f, 2.0f}) {
    child->set_hasChanged(false);
    parent->set_localPosition({x, 0, 0});
    EXPECT_TRUE(child->get_hasChanged());
  }
  EXPECT_EQ(child->get_position().x, 2);
  // A frame going by does not clear the flag; set_hasChanged(false) does.
  RunFrames();
  EXPECT_TRUE(child->get_hasChanged());
}

// A move marks only the moved transform; those below notice it when read, whatever was read in
// between and in whichever order.
TEST_F(Hierarchy, AMoveReachesEveryDescendantWhenItIsRead) {
  const Handle<Transform> grandchild =
      NewObject("grandchild", child->get_gameObject())->get_transform();
  grandchild->set_localPosition({0, 1, 0});
  EXPECT_THAT(grandchild->get_position(), IsNear({0, 1, 0}));
  const std::uint32_t revision = grandchild->revision();
  grandchild->set_hasChanged(false);

  parent->set_position({1, 0, 0});
  EXPECT_THAT(child->get_position(), IsNear({1, 0, 0}));  // Freshens the middle one alone.
  // The child is up to date by now and the grandchild still is not, so the second move has to
  // reach it through a parent that was read in between.
  parent->set_position({2, 0, 0});
  child->set_localRotation(Quaternion::Euler(0, 0, 90));
  EXPECT_TRUE(grandchild->get_hasChanged());
  EXPECT_NE(grandchild->revision(), revision);
  // The child's turn takes (0, 1, 0) to (-1, 0, 0), and the parent stands at x = 2.
  EXPECT_THAT(grandchild->get_position(), IsNear({1, 0, 0}));

  grandchild->set_hasChanged(false);
  EXPECT_FALSE(grandchild->get_hasChanged());
  // Keeps the world position, so the local one becomes 1 - 2 = -1. Doubling the parent's scale
  // then gives 2 - 2 = 0.
  grandchild->SetParent(parent);
  EXPECT_THAT(grandchild->get_position(), IsNear({1, 0, 0}));
  EXPECT_THAT(grandchild->get_localPosition(), IsNear({-1, 0, 0}));
  parent->set_localScale({2, 2, 2});
  EXPECT_THAT(grandchild->get_position(), IsNear({0, 0, 0}));
  EXPECT_THAT(child->get_position(), IsNear({2, 0, 0}));
}

TEST_F(Hierarchy, FindsActiveObjectsByNameAndPath) {
  const Handle<GameObject> leaf = NewObject("leaf", child->get_gameObject());
  for (const char* path : {"leaf", "child/leaf", "/parent/child/leaf"}) {
    EXPECT_EQ(GameObject::Find(path), leaf) << path;
  }
  // A leading slash starts at a root, which the child is not, and a path may not skip a level.
  EXPECT_FALSE(GameObject::Find("/child") || GameObject::Find("parent/leaf"));

  child->get_gameObject()->SetActive(false);
  EXPECT_FALSE(GameObject::Find("leaf"));
  // The search from a transform also reaches inactive objects, unlike GameObject::Find.
  EXPECT_EQ(parent->Find("child/leaf"), leaf->get_transform());
}

TEST_F(Hierarchy, QueriesGoDepthFirst) {
  const auto a = NewProbe("a");
  const auto b = NewProbe<FrameProbe>("b", a);
  const auto hidden = NewProbe("hidden", b);
  const auto c = NewProbe("c", a);
  hidden->get_gameObject()->SetActive(false);

  // Depth first puts b before c, and b counts as a Probe because its class derives from it. The
  // hidden one appears when inactive objects are asked for.
  EXPECT_THAT(a->GetComponentsInChildren<Probe>(), ElementsAre(a, b, c));
  EXPECT_THAT(a->GetComponentsInChildren<Probe>(true), ElementsAre(a, b, hidden, c));
  EXPECT_EQ(hidden->GetComponentInParent<FrameProbe>(), b);
  EXPECT_EQ(b->GetComponent("Probe"), b);
  EXPECT_THAT(GameObject::FindObjectsOfType<Probe>(), ElementsAre(a, b, c));
}

TEST_F(Hierarchy, WhatIsDestroyedAtTheEndOfTheFrameIsNoLongerFound) {
  const auto gone = NewProbe("gone");
  const auto under = NewProbe("under", gone);
  const auto stripped = NewProbe("stripped");
  const auto later = NewProbe("later");
  under->set_tag("Player");
  Object::Destroy(gone->get_gameObject());
  // Destroys the component alone; its object stays and can still be found.
  Object::Destroy(stripped);
  Object::Destroy(later->get_gameObject(), 1);

  // "under" was not named in any call, but goes with its parent and is hidden as early.
  EXPECT_FALSE(GameObject::Find("gone") || GameObject::Find("under") ||
               GameObject::FindWithTag("Player"));
  EXPECT_THAT(GameObject::FindObjectsOfType<Probe>(), ElementsAre(later));
  EXPECT_EQ(GameObject::Find("stripped"), stripped->get_gameObject()) << "only its probe goes";
  EXPECT_TRUE(gone && under && stripped) << "all live to the end of the frame";
  RunFrames();
  EXPECT_FALSE(gone || under || stripped);
  EXPECT_EQ(GameObject::Find("later"), later->get_gameObject());
}

}  // namespace
}  // namespace client
