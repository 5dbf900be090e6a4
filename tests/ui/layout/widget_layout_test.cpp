/*
 * Tests components that size or place a widget after a target label. Most tests attach a component
 * through Follower, change the label or the settings, run frames and compare the widget's size and
 * position. Some components keep following, one works once and then removes itself, and one fits
 * again when asked.
 */
#include "platform/engine/physics/collider.h"
#include "support/ui/ui_test.h"
#include "ui/layout/size_matchers.h"
#include "ui/layout/ui_local_anchor.h"
#include "ui/layout/widget_followers.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

class WidgetLayoutTest : public test::UiTest {
 protected:
  WidgetLayoutTest() {
    // With a left pivot the label's position is its left edge, so longer text grows to the right
    // and the position stays at x 100.
    label->set_pivot(UIWidget::Pivot::Left);
    label->set_Position({100, 50});
  }

  /// On an object that has a widget of 100 x 100, with the label for its target.
  template <class T>
  Handle<T> Follower() {
    const Handle<T> follower = Add<UITexture>()->get_gameObject()->template AddComponent<T>();
    follower->target = label;
    return follower;
  }
  static UIWidget& WidgetOf(Handle<Component> part) { return *part->GetComponent<UIWidget>(); }

  Handle<UILabel> label = NewLabel("abcd");
};

TEST_F(WidgetLayoutTest, FollowersKeepUpWithATextInTheFrameOfItsChange) {
  const auto frame = Follower<UIWidgetPosAdaption>(), before = Follower<UIWidgetPosAdaption>();
  frame->mSize = {2, 6, 1, 3};
  before->type = UIWidgetPosAdaption::SetType::Position;
  before->mSize = {5, 0, 7, 0};
  const auto after = Follower<UIChangePos>();
  after->pos_x = 4;
  const auto sized = Follower<UIChangeSize>();
  sized->size_y = 10;
  // Lets everything settle on the old text, so that the single frame after the change proves there
  // is no lag.
  RunFrames(2);

  label->set_text("abcdef");
  RunFrames();
  // Six letters make the text 60 x 20, so the frame is 60 + 2 + 6 by 20 + 1 + 3. The uneven
  // margins move its centre from (130, 50) by (6 − 2) / 2 and (1 − 3) / 2.
  EXPECT_EQ(WidgetOf(frame).get_Dimensions(), Vector2(68, 24));
  EXPECT_THAT(WidgetOf(frame).get_Position(), IsNear({132, 49}));
  EXPECT_THAT(WidgetOf(before).get_Position(), IsNear({65, 57}));
  EXPECT_THAT(WidgetOf(after).get_Position(), IsNear({164, 50}));
  EXPECT_EQ(WidgetOf(sized).get_Dimensions(), Vector2(60, 30));
}

TEST_F(WidgetLayoutTest, ALocalAnchorGoesToACornerOfItsTarget) {
  label->set_Scale({2, 1, 1});
  const auto anchor = Follower<UILocalAnchor>();
  anchor->RelativeWay = UIWidget::Pivot::TopRight;
  anchor->OffsetFromTargeCenter = {1, 2};
  anchor->RatioOffset = {0.5f, 0};
  RunFrames();
  // From the label's position, x gains half of the scaled width of 80, the offset 1 and the
  // ratio's 20; y gains half of the height and 2.
  EXPECT_THAT(WidgetOf(anchor).get_Position(), IsNear({100 + 40 + 1 + 20, 50 + 10 + 2}));
}

TEST_F(WidgetLayoutTest, MatchSizeTakesTheChosenSidesOnce) {
  using enum UIMatchSize::Direction;
  // A chosen side becomes 20 plus its offset, 1 or 2, and the other stays 100. Crosswise, the
  // offset moves to the other side with its value.
  const std::tuple<UIMatchSize::Direction, bool, Vector2> kCases[] = {
      {Horizontal, false, {21, 100}},
      {Horizontal, true, {100, 21}},
      {Vertical, false, {100, 22}},
      {Both, true, {22, 21}}};
  for (const auto& [direction, crosswise, size] : kCases) {
    const auto matcher = Follower<UIMatchSize>();
    // Taken before the frame, because the matcher is gone afterwards and could no longer lead to
    // its widget.
    const UIWidget& widget = WidgetOf(matcher);
    matcher->direction = direction;
    matcher->transformDirection = crosswise;
    matcher->offset = {1, 2};
    RunFrames();
    EXPECT_EQ(widget.get_Dimensions(), size);
    EXPECT_FALSE(matcher);
  }

  const auto matcher = Follower<UIMatchSize>();
  const auto box = matcher->get_gameObject()->AddComponent<BoxCollider>();
  matcher->useForCollider = true;
  RunFrames();
  EXPECT_THAT(box->get_size(), IsNear({1, 20, 1}));
}

TEST_F(WidgetLayoutTest, ADependentSizeIsFittedAgainOnlyOnRequest) {
  const Handle<GameObject> object = Add<UITexture>()->get_gameObject();
  object->SetActive(false);
  object->transform().set_localScale({2, 1, 1});
  const auto fitter = object->AddComponent<UIWidgetScaleDependOnOther>();
  fitter->dependOnGameObject = label->get_gameObject();
  fitter->sizeOffset = {1, 1};
  object->SetActive(true);
  RunFrames();

  label->set_text("abcdefgh");
  RunFrames();
  // Still the fit for four letters: 40 / 2 + 1, divided by the object's own x scale. Passing false
  // below is what requests the new fit, 80 / 2 + 1.
  EXPECT_EQ(WidgetOf(fitter).get_Dimensions(), Vector2(21, 21));
  fitter->set_IsNeedUpdate(false);
  RunFrames();
  EXPECT_EQ(WidgetOf(fitter).get_Dimensions(), Vector2(41, 21));
}

}  // namespace
}  // namespace client
