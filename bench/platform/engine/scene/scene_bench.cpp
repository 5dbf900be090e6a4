/*
 * Measures two basic costs of the scene: calling Update on many components, and cloning trees of
 * objects. The updates are held against a plain loop of virtual calls, and the clones of a large
 * tree against those of a small one. Both benchmarks leave their objects to the shutdown of the
 * frame loop.
 */
#include <memory>

#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/specimens.h"
#include "support/bench.h"

namespace client {

// Not in the unnamed namespace, where the compiler would know every override and call none.
struct Plain {
  virtual ~Plain() = default;
  [[gnu::noipa]] virtual void Update() {}
};

namespace {

using namespace OrvanEngine;

void Frame() {
  Clock::Advance(1.0 / 60);
  FrameLoop::Step();
}

/// A tree of that many objects, in which each has up to four children.
Handle<GameObject> MakeTemplate(std::size_t objects) {
  std::vector<Transform*> nodes;
  while (nodes.size() < objects) {
    GameObject& object = GameObject::NewDormant("node", GameObject::Realm::kTemplate);
    // Node n hangs under node (n - 1) / 4: nodes 1 to 4 under the root, node 5 under node 1. The
    // count must be at least 1, because the first node is returned.
    if (!nodes.empty()) object.transform().SetParent(nodes[(nodes.size() - 1) / 4], false);
    // Points at the node made just before, inside the same tree, so that a clone has references to
    // redirect to its own objects.
    object.AddComponent<Idler>()->neighbour = nodes.empty() ? nullptr : nodes.back();
    nodes.push_back(&object.transform());
  }
  return nodes.front()->get_gameObject();
}

// Times the cloning alone. The list is sized beforehand, and the clones are destroyed afterwards,
// with a frame run to finish the removal before the next measurement.
double InstantiateCost(Handle<GameObject> original, std::size_t copies) {
  std::vector<Handle<GameObject>> clones(copies);
  const double seconds = bench::Seconds([&] {
    for (Handle<GameObject>& clone : clones) clone = Object::Instantiate(original);
  });
  for (const Handle<GameObject> clone : clones) Object::DestroyImmediate(clone);
  Frame();
  return seconds;
}

SK_BENCHMARK(EmptyUpdates) {
  std::vector<std::unique_ptr<Plain>> plain;
  for (int i = 0; i < 10'000; ++i) {
    GameObject::New()->AddComponent<Idler>();
    plain.push_back(std::make_unique<Plain>());
  }
  const auto frame = [] { Frame(); };
  bench::ReportAllocations("A frame of 10,000 empty Updates", frame);
  bench::ReportRatio("A frame of 10,000 empty Updates / a plain loop of virtual calls", 2, {frame},
                     {[&] {
                       for (const auto& object : plain) object->Update();
                     }});
  FrameLoop::Shutdown();
}

SK_BENCHMARK(Instantiation) {
  const Handle<GameObject> large = MakeTemplate(1000);
  const Handle<GameObject> small = MakeTemplate(50);
  // One copy of 1,000 objects and 20 copies of 50 both create 1,000, so the ratio of the times is
  // the ratio per object.
  bench::ReportCostRatio(
      "Instantiate, per object: at 1,000 objects / at 50", 1.3,
      [&] { return InstantiateCost(large, 1); }, [&] { return InstantiateCost(small, 20); });
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace client
