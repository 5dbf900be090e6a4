/*
 * Measures the frame cost of spring chains that are dragged in circles, per chain among 10 and
 * among 200, and the allocations of those frames. The objects are built in code, so no resource
 * pack is needed. The owners are moved before the clock advances and the loop steps, which gives
 * the springs a new displacement in every frame.
 */
#include <cmath>

#include "avatars/springs/flexane.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "support/bench.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kBones = 10;
constexpr int kFramesPerRound = 60;

/// Chains of ten bones with two colliders each, on objects that run in circles.
class Chains {
 public:
  explicit Chains(int count) {
    for (int i = 0; i < count; ++i) owners_.push_back(NewChain(i));
    PlayRound();
  }
  ~Chains() { FrameLoop::Shutdown(); }

  void PlayRound() {
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      // Radians, 0.2 a frame, so a round of 60 frames covers 12, nearly two turns. frame_ runs on
      // between rounds, so the motion has no jump where a round begins.
      const float angle = static_cast<float>(frame_++) * 0.2f;
      for (std::size_t i = 0; i < owners_.size(); ++i) {
        // The circles have radius 1 and centres 3 apart, and all chains share the angle, so
        // neighbours keep their distance.
        owners_[i]->transform().set_position(
            {static_cast<float>(i) * 3 + std::cos(angle), std::sin(angle), 0});
      }
      Clock::Advance(1.0 / 60);
      FrameLoop::Step();
    }
  }

 private:
  static Handle<GameObject> NewChain(int index) {
    const Handle<GameObject> owner = GameObject::New("Chain" + std::to_string(index));
    Handle<Transform> bone = owner->get_transform();
    Handle<Transform> root;
    for (int i = 0; i < kBones; ++i) {
      const Handle<GameObject> next = GameObject::New("Bone");
      next->transform().SetParent(bone, false);
      // The first bone sits at the owner's origin, and each later one hangs 0.3 below its parent,
      // which puts the tenth 2.7 below the root.
      next->transform().set_localPosition({0, i == 0 ? 0.f : -0.3f, 0});
      bone = next->get_transform();
      if (i == 0) root = bone;
    }
    const Handle<Flexane> chain = owner->AddComponent<Flexane>();
    chain->m_Root = root;
    chain->m_Radius = 0.1f;
    chain->m_Gravity = {0, -0.01f, 0};
    for (const float x : {-0.4f, 0.4f}) {
      const Handle<GameObject> body = GameObject::New("Body");
      // The colliders are children of the owner and travel with it, so the chain swings against
      // them and does not leave them behind.
      body->transform().SetParent(owner->get_transform(), false);
      // At rest the chain hangs about 0.45 from each collider's axis, and the radii set here add
      // up to 0.4, so a small swing is enough to close the gap.
      body->transform().set_localPosition({x, -1.5f, 0.2f});
      const Handle<FlexaneCollider> collider = body->AddComponent<FlexaneCollider>();
      collider->m_Height = 2;
      collider->m_Radius = 0.3f;
      collider->m_Direction = FlexaneCollider::Direction::Y;
      chain->m_Colliders.push_back(collider);
    }
    return owner;
  }

  std::vector<Handle<GameObject>> owners_;
  int frame_ = 0;
};

double SecondsPerChain(int count) {
  Chains chains(count);
  return bench::Seconds([&] { chains.PlayRound(); }) / count;
}

SK_BENCHMARK(SpringChains) {
  bench::ReportCostRatio(
      "a spring chain's frame among 200, against one among 10", 1.3,
      [] { return SecondsPerChain(200); }, [] { return SecondsPerChain(10); });

  Chains chains(10);
  bench::ReportAllocations("frames of swinging spring chains", [&] { chains.PlayRound(); });
}

}  // namespace
}  // namespace client
