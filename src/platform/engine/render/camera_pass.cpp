/*
 * Draws what one camera sees. Run culls the enabled renderers and the queued meshes into lists,
 * lets scripts know, then turns the lists into sorted draws for the device, either straight into
 * the camera's target or into a temporary picture that the image effects hand along. Script calls
 * come between these steps, so the lists hold handles, and a step asks again whether an object
 * still runs before using it. The draws point into `seen_` and the mesh queue, so neither may
 * change between ListDraws and the last draw.
 */
#include "platform/engine/render/camera_pass.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "base/guarded.h"
#include "base/scope_exit.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/frustum.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/render_state.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

constexpr int kDepthBits = 24;

bool IsTransparent(int queue) { return queue > RenderQueue::kLastOpaque; }

// Copies handles out before anything is called, so a call that adds or removes components cannot
// disturb the walk over them.
template <class T>
void ListRunning(const GameObject& object, std::vector<Handle<T>>& list) {
  list.clear();
  object.ForEachComponent<T>(SearchScope::kSelf, [&](T& component) {
    if (component.get_isActiveAndEnabled()) list.emplace_back(&component);
  });
}

template <class T>
bool IsRunning(Handle<T> behaviour) {
  return behaviour && behaviour->get_isActiveAndEnabled();
}

}  // namespace

// False sorts before true, so opaque draws come first. Opaque ones then go from near to far.
// Transparent distances are negated to go from far to near: 10 and 4 become -10 and -4, and -10 is
// the lesser. The id and the material index settle ties, as std::sort does not keep the order of
// equals.
bool CameraPass::Draw::operator<(const Draw& other) const {
  const auto key = [](const Draw& draw) {
    return std::tuple(IsTransparent(draw.queue), draw.sorting_order, draw.queue, draw.distance,
                      draw.renderer_id, draw.material_index);
  };
  return key(*this) < key(other);
}

void CameraPass::Run(Handle<Camera> camera) {
  running_ = true;
  const base::ScopeExit finish([&] { running_ = false; });

  // The camera must be alive here. Culling comes before the first calls because they go to the
  // objects of the renderers it found.
  Cull(*camera);
  for (const Seen& seen : seen_) {
    if (IsRunning(seen.renderer)) {
      Tell(*seen.renderer->get_gameObject(), &ScriptComponent::OnWillRenderObject);
    }
  }
  // A listener may have destroyed the camera. An empty viewport also ends the run, without
  // OnPostRender.
  if (!camera || camera->viewport().empty()) return;

  ListRunning(*camera->get_gameObject(), effects_);
  // DrawThroughEffects relies on there being a device. Without one, DrawInto returns at once and
  // OnPostRender is still sent.
  if (effects_.empty() || !GraphicsDevice::current()) {
    DrawInto(*camera, camera->target(), camera->viewport());
  } else {
    DrawThroughEffects(*camera);
  }
  // Image effects are script code too, and may have destroyed the camera.
  if (!camera) return;

  // While the camera's object is told, reading and drawing reach what was just drawn.
  const Ref<RenderTexture> active = RenderTexture::get_active();
  RenderTexture::set_active(camera->get_targetTexture());
  Tell(*camera->get_gameObject(), &ScriptComponent::OnPostRender);
  RenderTexture::set_active(active);
}

void CameraPass::Cull(const Camera& camera) {
  const Matrix4x4 world_to_camera = camera.get_worldToCameraMatrix();
  const Frustum frustum(camera.get_projectionMatrix() * world_to_camera);
  const auto layers = static_cast<std::uint32_t>(camera.get_cullingMask());

  seen_.clear();
  for (Renderer* const renderer : Renderer::enabled()) {
    // Bit n of the mask stands for layer n: a mask of 5, binary 101, keeps layers 0 and 2. The
    // layer must be from 0 to 31 for the shift to be defined.
    if (!(layers >> renderer->get_gameObject()->get_layer() & 1)) continue;
    const Bounds bounds = renderer->get_bounds();
    if (!frustum.MaySee(bounds)) continue;
    // The camera looks along its negative z axis, so a centre at z = -5 is at distance 5.
    const float distance = -world_to_camera.MultiplyPoint3x4(bounds.center).z;
    renderer->MarkSeen();
    seen_.push_back({renderer, std::isnan(distance) ? 0 : distance});  // Sorting needs numbers.
  }

  seen_queued_.clear();
  const std::span<const Graphics::QueuedMesh> queued = Graphics::queued_meshes();
  for (std::size_t i = 0; i < queued.size(); ++i) {
    const Graphics::QueuedMesh& entry = queued[i];
    if (!(layers >> entry.layer & 1)) continue;
    if (!frustum.MaySee(entry.mesh->get_bounds().Transformed(entry.geometry.object_to_world))) {
      continue;
    }
    // An index stays good if the queue's storage moves before the draws are listed, where a
    // pointer would not.
    seen_queued_.push_back(i);
  }
}

/// Queued meshes sort as renderers would, after them where all else is equal.
void CameraPass::ListQueuedDraws(const Camera& camera) {
  const Matrix4x4 world_to_camera = camera.get_worldToCameraMatrix();
  const std::span<const Graphics::QueuedMesh> queued = Graphics::queued_meshes();
  for (const std::size_t i : seen_queued_) {
    if (i >= queued.size()) continue;  // A listener may not add, but be safe against a new frame.
    const Graphics::QueuedMesh& entry = queued[i];
    if (entry.mesh->get_subMeshCount() == 0) continue;
    const Vector3 center =
        entry.mesh->get_bounds().Transformed(entry.geometry.object_to_world).center;
    const float distance = -world_to_camera.MultiplyPoint3x4(center).z;
    const int queue = entry.material->get_renderQueue();
    // The index in the queue stands in as material index, so equal entries are drawn in the order
    // they were queued.
    draws_.push_back({.sorting_order = 0,
                      .queue = queue,
                      .distance = std::isnan(distance)   ? 0
                                  : IsTransparent(queue) ? -distance
                                                         : distance,
                      .renderer_id = std::numeric_limits<int>::max(),
                      .material_index = static_cast<int>(i),
                      .submesh = 0,
                      .geometry = &entry.geometry,
                      .material = entry.material.get()});
  }
}

void CameraPass::Tell(const GameObject& object, void (ScriptComponent::*call)()) {
  ListRunning(object, listeners_);
  // An earlier listener can disable or destroy a later one, so each is checked just before its
  // call.
  for (const Handle<ScriptComponent> listener : listeners_) {
    if (IsRunning(listener)) base::Guarded(listener.get(), [&] { (*listener.*call)(); });
  }
}

void CameraPass::ListDraws(const Camera& camera) {
  draws_.clear();
  // Bound by reference, because the geometry is stored in the entry and the draws keep its
  // address.
  for (auto& [renderer, distance, geometry] : seen_) {
    if (!IsRunning(renderer)) continue;
    geometry = renderer->GetGeometry(camera);
    if (!geometry.mesh || geometry.mesh->get_subMeshCount() == 0) continue;

    const std::vector<Ref<Material>>& materials = renderer->get_sharedMaterials();
    for (int i = 0; i < std::ssize(materials); ++i) {
      if (!materials[i]) continue;
      const int queue = materials[i]->get_renderQueue();
      // Materials beyond the last sub-mesh draw that sub-mesh again: three materials on two
      // sub-meshes draw 0, 1 and 1. An empty material slot is skipped, but still uses up its
      // index.
      draws_.push_back({.sorting_order = renderer->get_sortingOrder(),
                        .queue = queue,
                        .distance = IsTransparent(queue) ? -distance : distance,
                        .renderer_id = renderer->GetInstanceID(),
                        .material_index = i,
                        .submesh = std::min(i, geometry.mesh->get_subMeshCount() - 1),
                        .geometry = &geometry,
                        .material = materials[i].get()});
    }
  }
  ListQueuedDraws(camera);
  std::sort(draws_.begin(), draws_.end());
}

void CameraPass::DrawInto(const Camera& camera, const RenderTexture& target, PixelRect viewport) {
  GraphicsDevice* const device = GraphicsDevice::current();
  if (!device) return;
  ListDraws(camera);
  const View view{&target, viewport, camera.get_worldToCameraMatrix(),
                  camera.get_projectionMatrix(), camera.get_transform()->get_position()};
  device->SetView(view);
  if (camera.get_clearFlags() == CameraClearFlags::Depth) {
    device->Clear(std::nullopt);
  } else if (camera.get_clearFlags() != CameraClearFlags::Nothing) {
    device->Clear(camera.get_backgroundColor());
  }
  if (camera.backdrop) {
    Graphics::Fill(*camera.backdrop, target, viewport);
    // Fill has set a view of its own, so the camera's must be set again before its draws.
    device->SetView(view);
  }
  for (const Draw& draw : draws_) {
    device->Draw(*draw.geometry, draw.submesh, *draw.material, GraphicsDevice::kAllPasses);
  }
  if (camera.curtain) Graphics::Fill(*camera.curtain, target, viewport);
}

void CameraPass::DrawThroughEffects(Camera& camera) {
  GraphicsDevice& device = *GraphicsDevice::current();
  // Held here because the effects may destroy the camera, which is not touched after they have
  // run.
  const Ref<RenderTexture> target = &camera.target();
  const PixelRect viewport = camera.viewport();

  Ref<RenderTexture> picture =
      RenderTexture::GetTemporary(viewport.width, viewport.height, kDepthBits);
  // Unless the camera clears to a colour, what the target already shows must remain behind its
  // drawing, so it is copied in first. For a solid colour, DrawInto clears both colour and depth.
  if (camera.get_clearFlags() != CameraClearFlags::SolidColor) {
    device.Copy(*target, viewport, *picture, picture->whole());
    device.SetView({.target = picture.get(), .viewport = picture->whole()});
    device.Clear(std::nullopt);  // The depths are those of its last borrower.
  }
  DrawInto(camera, *picture, picture->whole());
  ApplyEffects(picture);
  // An effect may have destroyed or resized the target, and Copy needs a block that lies within
  // it.
  if (target && viewport.FitsIn(target->get_width(), target->get_height())) {
    device.Copy(*picture, picture->whole(), *target, viewport);
  }
  RenderTexture::ReleaseTemporary(picture);
}

/// An effect that fails is left out.
void CameraPass::ApplyEffects(Ref<RenderTexture>& picture) {
  for (const Handle<ImageEffect> effect : effects_) {
    if (!IsRunning(effect)) continue;
    // Of the same size as the picture, so that the final Copy has blocks of one size. Effects get
    // no depth buffer to draw with.
    Ref<RenderTexture> other =
        RenderTexture::GetTemporary(picture->get_width(), picture->get_height(), 0);
    // The swap comes after the effect has succeeded. If it fails, `picture` still holds the last
    // good result and `other` the unfinished one. Either way `other` is the texture to give back.
    base::Guarded(effect.get(), [&] {
      effect->OnRenderImage(*picture, *other);
      std::swap(picture, other);
    });
    RenderTexture::ReleaseTemporary(other);
  }
}

}  // namespace OrvanEngine
