/*
 * Checks that a frame in which nothing changes costs no allocations and no uploads to the graphics
 * device. The scene holds 50 each of mesh, skinned, line, sprite and particle renderers, seen by a
 * camera with an image effect, in a headless window. One frame runs before anything is counted, so
 * that first-time work stays out of the figures.
 */
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/window/window.h"
#include "support/bench.h"

namespace OrvanEngine {
namespace {

constexpr int kOfEachKind = 50;
constexpr int kKinds = 5;

// Copies the picture unchanged, which brings the image effect's path into the frame without any
// shading of its own.
struct CopyEffect : ImageEffect {
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    Graphics::Blit(source, &destination);
  }
};

Ref<Mesh> SkinnedQuad() {
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_vertices({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetQuads();
  // Gives each of the four vertices its full weight on one bone. The mesh has one bind pose, to
  // match the single bone that AddOneOfEachKind sets.
  mesh->set_boneWeights(std::vector(4, BoneWeight{.weight0 = 1}));
  mesh->set_bindposes({Matrix4x4()});
  return mesh;
}

void AddOneOfEachKind() {
  const Ref<Texture2D> texture = Texture2D::New(8, 8);
  const Ref<Material> material = Material::New(Shader::Find("Unlit/Texture"));
  material->set_mainTexture(texture);

  const Handle<GameObject> prop = GameObject::New();
  prop->AddComponent<MeshFilter>()->set_sharedMesh(SkinnedQuad());
  prop->AddComponent<MeshRenderer>()->set_sharedMaterial(material);

  const Handle<SkinnedMeshRenderer> skin = GameObject::New()->AddComponent<SkinnedMeshRenderer>();
  skin->set_sharedMesh(SkinnedQuad());
  // The prop's transform serves as the bone, so moving the prop would deform the skin as well.
  skin->set_bones({prop->get_transform()});
  skin->set_sharedMaterial(material);

  GameObject::New()->AddComponent<LineRenderer>()->SetPositions({{0, 0}, {1, 1}, {2, 0}});
  GameObject::New()->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(texture, {}, {}, 8);
  // Simulated for a second up front, so that there are particles to draw in the first frame.
  GameObject::New()->AddComponent<ParticleSystem>()->Simulate(1);
}

SK_BENCHMARK(StillFrame) {
  Window window({.width = 64, .height = 64, .headless = true});
  const Handle<GameObject> eye = GameObject::New();
  eye->transform().set_position({0, 0, -10});
  eye->AddComponent<Camera>();
  eye->AddComponent<CopyEffect>();
  for (int i = 0; i < kOfEachKind; ++i) AddOneOfEachKind();
  const auto frame = [&] {
    Clock::Advance(1.0 / 60);
    window.RunFrame();
  };

  // New meshes and textures reach the device in this frame. Without it their uploads would be
  // counted against the still frames.
  frame();
  const GraphicsDevice::Counters& counters = GraphicsDevice::current()->counters();
  // Five kinds of 50 need at least 250 draws. Fewer would mean that some renderers were skipped
  // and the figures below flattered.
  if (counters.draws < kKinds * kOfEachKind) base::Fail("The scene is not all in view");
  // A copy, because counters is a reference whose values go on rising. The difference taken below
  // is the uploads since this point.
  const std::uint64_t uploads = counters.uploads;
  bench::ReportAllocations("a still frame of 250 renderers of all kinds", frame);
  bench::Report("uploads in still frames", static_cast<double>(counters.uploads - uploads), 0);
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace OrvanEngine
