/*
 * Builds small object trees and colour strings by hand, calls the VEXATools helpers on them
 * directly and reads the results back from the objects. No widgets are involved, so the plain
 * engine fixture is enough.
 */
#include "ui/common/vexa_tools.h"

#include "support/engine/engine_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

using VEXAToolsTest = test::EngineTest;

TEST_F(VEXAToolsTest, EachWayOfAddingAChildKeepsWhatItsNameSays) {
  const auto parent = NewObject("Parent");
  parent->set_layer(5);
  parent->transform().SetLocal({10, 0, 0}, Quaternion::Euler({0, 0, 90}), {2, 2, 2});
  const auto prefab = NewObject("Part");
  prefab->transform().SetLocal({1, 0, 0}, Quaternion::Euler({0, 0, 30}), {3, 3, 3});

  // The parent turns by 90 degrees and doubles. Keeping the prefab's local (1, 0) therefore lands
  // at (10, 0) plus (0, 2), while its angle stays 30 in the world instead of adding up to 120.
  const struct {
    Handle<GameObject> child;
    const char* name;
    Vector3 position;
    float angle, scale;
  } cases[] = {
      {VEXATools::AddChild(parent, prefab), "Part(Clone)", {10, 0}, 90, 1},
      {VEXATools::AddChildNotLoseScale(parent, prefab, "A"), "A", {10, 0}, 90, 3},
      {VEXATools::AddChildNotLoseAnything(parent, prefab, ""), "Part(Clone)", {10, 2}, 30, 3},
      {VEXATools::AddChildWithPosition(parent, prefab, {4, 4}), "Part(Clone)", {4, 4}, 30, 3},
  };
  for (const auto& [child, name, position, angle, scale] : cases) {
    EXPECT_EQ(VEXATools::GetHierarchy(*child), fmt::format("\"Parent/{}\"", name));
    EXPECT_EQ(child->get_layer(), 5);
    EXPECT_THAT(child->transform().get_position(), IsNear(position));
    EXPECT_NEAR(child->transform().get_eulerAngles().z, angle, 1e-3);
    EXPECT_EQ(child->transform().get_localScale().x, scale);
  }
  EXPECT_FALSE(VEXATools::AddChild(parent, nullptr));
  EXPECT_FALSE(VEXATools::AddChildNotLoseScale(parent, nullptr, "A"));
}

TEST_F(VEXAToolsTest, WorksOnSubtrees) {
  const auto root = NewObject("Root");
  const auto hidden = NewObject("Hidden", root);
  const auto leaf = NewObject("Leaf", NewObject("Shown", root));
  hidden->SetActive(false);

  // The last argument leaves inactive objects out, so Hidden keeps layer 0 while Leaf, two levels
  // down, changes.
  VEXATools::ChangeLayer(root, 7, false);
  EXPECT_EQ(leaf->get_layer(), 7);
  EXPECT_EQ(hidden->get_layer(), 0);

  // Activation reaches Hidden, a direct child, but not Leaf one level deeper.
  leaf->SetActive(false);
  VEXATools::SetActive(root->get_transform(), true);
  EXPECT_TRUE(VEXATools::GetActive(hidden));
  EXPECT_FALSE(VEXATools::GetActive(leaf));

  VEXATools::RemoveChildImmediate(root->get_transform());
  EXPECT_EQ(root->transform().get_childCount(), 0);
}

TEST(VEXATools, TakesAnySixCharactersInBracketsForAColour) {
  // Length is counted in characters, not bytes, so six Chinese ones pass as a colour. The two
  // characters for a line break become a real one, and the unclosed tag at the end stays.
  EXPECT_EQ(VEXATools::StripSymbols("a[ff0000]b[-][一二三四五六]\\nc[-"), "ab\nc[-");
  EXPECT_EQ(VEXATools::StripSymbols(std::nullopt), std::nullopt);
  EXPECT_EQ(VEXATools::EncodeColor(Color::get_red()), "FF0000");

  std::vector<Color> colors = {{1, 1, 1, 0.5f}};
  // The index and the returned length are in characters too. The new colour takes its alpha, 0.5,
  // from the one before it on the stack.
  EXPECT_EQ(VEXATools::ParseSymbol("字[ff0000]", 1, colors), 8);
  EXPECT_EQ(colors.back(), Color(1, 0, 0, 0.5f));
  // The first round drops red; the second still consumes three characters but leaves the last
  // colour in place.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(VEXATools::ParseSymbol("[-]", 0, colors), 3);
  EXPECT_EQ(colors.size(), 1);
  EXPECT_EQ(VEXATools::ParseSymbol("[-]", -1, colors), 0);
  EXPECT_THROW(VEXATools::ParseColor("ff00", 0), base::Error);
}

}  // namespace
}  // namespace client
