/*
 * Drives smoke plumes and weapon ribbons with frames of a fixed length and checks the points they
 * keep and the meshes drawn from them; a ring buffer is tested on its own. A trail gains points as
 * time passes or its object moves, ages them out, and fills its mesh with two vertices to a point.
 * The tests therefore set a position first, run frames, and then read the result. Plume points
 * come from one shared pool.
 */
#include "animation/trails/circular_buffer.h"
#include "animation/trails/smoke_plume.h"
#include "animation/trails/smoke_point_fac.h"
#include "animation/trails/trail_reset.h"
#include "animation/trails/weapon_ribbon_trail.h"
#include "platform/engine/scene/transform.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Frame length in seconds. At this length a still plume gains about one point a frame.
constexpr double kTick = 0.1;

class TrailsTest : public test::BattleTest {
 protected:
  // The pool is shared between plumes, so points left in it by one test would upset another's
  // count of it.
  ~TrailsTest() override { SmokePointFac::ForgetInstance(); }

  Handle<SmokePlume> NewPlume(bool relative) {
    const Handle<SmokePlume> plume = NewObject("Smoke")->AddComponent<SmokePlume>();
    plume->Reset();
    plume->Relative = relative;
    plume->TrailData.TrailMaterial = Material::New(Shader::Find("Sprites/Default"));
    return plume;
  }

  static std::vector<float> Us(const Mesh& mesh) {
    std::vector<float> us;
    for (const Vector2 uv : mesh.get_uv()) us.push_back(uv.x);
    return us;
  }
};

TEST_F(TrailsTest, AStillPlumeDropsAPointEachTenthAndAgesThemOut) {
  const Handle<SmokePlume> plume = NewPlume(true);
  // Seventy frames of 0.1 make 7 seconds. Points live for 6, so about 60 are left.
  RunFrames(70, kTick);
  EXPECT_NEAR(static_cast<int>(plume->points().size()), 60, 1);
  for (const auto& point : plume->points()) EXPECT_LE(point->TimeActive(), 6);
  const Ref<Mesh> mesh = plume->drawn_mesh();
  ASSERT_TRUE(mesh);
  EXPECT_GE(mesh->get_vertexCount(), 2 * static_cast<int>(plume->points().size()));

  // A relative plume's points start at the object's origin and rise with InitDir.
  EXPECT_THAT(plume->points().back()->Position, IsNear({0, 0, 0}, 0.06f));
  // The oldest point has risen at 0.5 a second for nearly 6 seconds, which puts it near 3.
  EXPECT_NEAR(plume->points().front()->Position.y, 0.5f * 6, 0.1f);

  const std::size_t live = plume->points().size();
  plume->set_enabled(false);
  EXPECT_THAT(plume->points(), IsEmpty());
  // About seventy points were dropped, yet the pool ends up just one larger than the live trail:
  // aged points were used again instead of new ones being made.
  EXPECT_EQ(SmokePointFac::Instance().pool.size(), live + 1) << "every point went back";
}

TEST_F(TrailsTest, AFastPlumeSpacesItsPointsAlongTheJump) {
  const Handle<SmokePlume> plume = NewPlume(false);
  // Frames of 0.01 are far shorter than the tenth of a second between a still plume's points, so
  // those that appear after the jump come from distance, not time.
  RunFrames(1, 0.01);  // The first point, at the start.
  plume->get_transform()->set_position({2.2f, 0, 0});
  const std::size_t before = plume->points().size();
  RunFrames(1, 0.01);
  // A jump of 2.2 holds four whole steps of 0.5, so points land at 0.5, 1, 1.5 and 2, and the
  // remaining 0.2 makes none.
  ASSERT_EQ(plume->points().size(), before + 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(plume->points()[before + i]->Position.x, 0.5f * (i + 1), 0.01f);
  }
  RunFrames(1, 0.01);
  EXPECT_EQ(plume->points().size(), before + 4) << "the interval starts again where it is";
}

TEST_F(TrailsTest, TheRibbonStretchesItsTextureAndKeepsItsArrays) {
  const Handle<SmokePlume> plume = NewPlume(false);
  plume->DistanceBetweenPoints = 0;
  RunFrames(1, kTick);
  EXPECT_FALSE(plume->drawn_mesh()) << "one point is no ribbon";
  RunFrames(3, kTick);
  ASSERT_EQ(plume->points().size(), 4);
  const Ref<Mesh> mesh = plume->drawn_mesh();
  ASSERT_TRUE(mesh);
  // Four points give eight vertices, and u is the vertex's index divided by eight, so it ends at
  // 0.875 and not at 1.
  EXPECT_THAT(Us(*mesh), ElementsAre(0, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f));

  RunFrames(6, kTick);
  ASSERT_EQ(plume->points().size(), 10);
  plume->TrailData.Lifetime = 0.45f;
  RunFrames(1, kTick);
  ASSERT_EQ(plume->points().size(), 4);
  EXPECT_EQ(mesh->get_vertexCount(), 20) << "the arrays keep the longest trail's length";
  // Unlike the vertices, the indices follow the current trail, six to a point: 4 * 6 = 24. The
  // three joins between four points need 18; the last six are zeros, triangles without area that
  // draw nothing.
  EXPECT_EQ(mesh->get_triangles().size(), 24);
  EXPECT_THAT(std::vector(mesh->get_triangles().end() - 6, mesh->get_triangles().end()),
              ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(TrailsTest, StretchedToFitTheWidthFollowsThePlaceInTheTrail) {
  const Handle<SmokePlume> plume = NewPlume(false);
  plume->DistanceBetweenPoints = 0;
  plume->TrailData.StretchToFit = true;
  // Without a rise the points stay at y = 0 while the path runs along x, so a vertex's distance
  // from y = 0 is half the width there.
  plume->InitDir = {};
  // This curve returns its input, so the half width shows where it was read: 4/4 for the oldest of
  // four points, 1/4 for the newest.
  plume->TrailData.SizeOverLife = AnimationCurve::Linear(0, 0, 1, 1);
  for (int i = 0; i < 4; ++i) {
    plume->get_transform()->set_position({static_cast<float>(i), 0, 0});
    RunFrames(1, kTick);
  }
  const std::vector<Vector3>& vertices = plume->drawn_mesh()->get_vertices();
  const auto half_width = [&](int point) { return std::abs(vertices[2 * point].y); };
  EXPECT_NEAR(half_width(0), 1, 1e-4f) << "the oldest";
  EXPECT_NEAR(half_width(3), 0.25f, 1e-4f) << "the newest: 1 / n";
}

TEST_F(TrailsTest, AResetClearsOnEnableAndOnceMore) {
  const Handle<SmokePlume> plume = NewPlume(false);
  const Handle<TrailReset> reset = plume->get_gameObject()->AddComponent<TrailReset>();
  reset->newTrails = {plume, nullptr};
  RunFrames(5, kTick);
  ASSERT_FALSE(plume->points().empty());
  // The reset is switched off and on, not the plume, so the points vanish through the reset's
  // doing. Its flag then stays up for one more frame.
  reset->set_enabled(false);
  reset->set_enabled(true);
  EXPECT_THAT(plume->points(), IsEmpty());
  EXPECT_TRUE(reset->needReset);
  RunFrames(1, kTick);
  EXPECT_FALSE(reset->needReset);
}

TEST(CircularBuffer, BehavesAsAListOfTheNewest) {
  EXPECT_THROW(CircularBuffer<char>(0), base::Error);
  CircularBuffer<char> ring(3);
  for (const char c : std::string("abcd")) ring.Add(c);
  const auto contents = [&] {
    std::string text;
    ring.ForEach([&](char c) { text += c; });
    return text;
  };
  EXPECT_EQ(contents(), "bcd");
  EXPECT_EQ(ring[0], 'b');
  // Inserting shifts the later items along: b, x, c, d is one too many for three slots, so d goes.
  ring.Insert(1, 'x');
  EXPECT_EQ(contents(), "bxc") << "full: the newest falls off";
  ring.set_Item(3, 'y');  // At the count the indexer adds, and the oldest goes.
  EXPECT_EQ(contents(), "xcy");
  ring.RemoveAt(0);
  EXPECT_EQ(contents(), "cy");
  // One slot is free after the removal, so this insert drops nothing.
  ring.Insert(0, 'z');
  EXPECT_EQ(contents(), "zcy");
  EXPECT_TRUE(ring.Remove('c'));
  EXPECT_FALSE(ring.Remove('q'));
  EXPECT_EQ(ring.IndexOf('y'), 1);
  // The limit is the count, now 2, not the capacity of 3.
  EXPECT_THROW(ring[2], base::Error);
  ring.Add('w');
  EXPECT_EQ(contents(), "zyw") << "the slots wrap round from the start";
  // Adding during a walk is noticed and throws.
  EXPECT_THROW(ring.ForEach([&](char) { ring.Add('w'); }), base::Error);
  ring.Clear();
  EXPECT_EQ(ring.get_Count(), 0);
}

/// A blade one unit long, from its base at the object to its tip straight up.
class WeaponTrailTest : public test::BattleTest {
 protected:
  WeaponTrailTest() {
    AddCamera();
    const Handle<GameObject> weapon = NewObject("Sword");
    const Handle<Transform> tip = NewObject("Tip", weapon)->get_transform();
    tip->set_localPosition({0, 1, 0});
    trail = weapon->AddComponent<WeaponRibbonTrail>();
    trail->_base = weapon->get_transform();
    trail->_tip = tip;
    trail->set_enabled(false);  // Enabling makes the trail object, once the markers are set.
    trail->set_enabled(true);
  }

  // One call is one frame, so the trail sees one position per call. The tip is a child of the
  // weapon and moves along, which keeps the blade upright.
  void MoveTo(Vector3 position) {
    trail->get_transform()->set_position(position);
    RunFrames(1, 0.02);
  }

  Handle<WeaponRibbonTrail> trail;
};

TEST_F(WeaponTrailTest, ThreeMovesMakeSamplesThenOnlyABendDoes) {
  for (int i = 1; i <= 3; ++i) MoveTo({0.2f * i, 0, 0});
  EXPECT_EQ(trail->points().size(), 3);
  MoveTo({0.8f, 0, 0});
  MoveTo({1.0f, 0, 0});
  EXPECT_EQ(trail->points().size(), 3) << "a straight swing stretches the newest";
  EXPECT_THAT(trail->points().back().basePosition, IsNear({1, 0, 0}));

  MoveTo({1.2f, 0.3f, 0});  // The newest sample follows the bend,
  EXPECT_EQ(trail->points().size(), 3);
  MoveTo({1.4f, 0.6f, 0});  // which the next move finds.
  ASSERT_EQ(trail->points().size(), 4);
  // Smoothing gives four points per sample, 4 * 4 = 16, and each has a base and a tip vertex, 32
  // in all.
  EXPECT_EQ(trail->smoothed_points().size(), 16);
  EXPECT_TRUE(trail->trail_object());
  EXPECT_EQ(trail->trail_mesh()->get_vertexCount(), 32);
  EXPECT_EQ(trail->trail_mesh()->get_name(), "SwordTrailMesh");
  // Without sizes the edges are the paths of the markers themselves.
  const std::vector<Vector3>& vertices = trail->trail_mesh()->get_vertices();
  // Vertices run from oldest to newest with the base before the tip, so the last is the newest tip
  // and the first is the oldest base.
  EXPECT_THAT(vertices.back(), IsNear(trail->smoothed_points().back().tipPosition));
  EXPECT_THAT(vertices.front(), IsNear(trail->points().front().basePosition));
  for (std::size_t n = 1; n < trail->smoothed_points().size(); ++n) {
    EXPECT_LE(trail->smoothed_points()[n - 1].timeCreated, trail->smoothed_points()[n].timeCreated);
  }
}

TEST_F(WeaponTrailTest, EmissionRunsOutAndTheSamplesAgeAway) {
  // Thirty moves of 0.02 last 0.6 seconds, enough to use this up. Their height grows with the
  // square of i, so the path keeps bending and yields samples.
  trail->_emitTime = 0.5f;
  for (int i = 1; i <= 30; ++i) MoveTo({0.2f * i, 0.01f * i * i, 0});
  EXPECT_FALSE(trail->_emit);
  EXPECT_LT(trail->_emitTime, 0);
  const std::size_t made = trail->points().size();
  // A jump this far would bend the path sharply, so an unchanged count shows that emission has
  // stopped.
  MoveTo({9, 9, 0});
  EXPECT_EQ(trail->points().size(), made);
  RunFrames(60, 0.02);
  EXPECT_THAT(trail->points(), IsEmpty());
  EXPECT_EQ(trail->trail_mesh()->get_vertexCount(), 0);

  trail->set_enabled(false);
  EXPECT_FALSE(trail->trail_object());
}

}  // namespace
}  // namespace client
