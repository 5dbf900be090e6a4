#pragma once

#include <vector>

#include "platform/engine/render/graphics_device.h"

namespace OrvanEngine {

class Camera;
class GameObject;
class ImageEffect;
class Renderer;
class ScriptComponent;

/// One camera's drawing: cull, tell, sort, draw, apply the image effects, and tell again. Its lists
/// are kept from run to run, so that a steady frame allocates nothing.
class SK_HOST_ONLY CameraPass {
 public:
  /// The calls that it sends may change or destroy anything, the camera included.
  void Run(Handle<Camera> camera);

  bool is_running() const { return running_; }

 private:
  struct Seen {
    Handle<Renderer> renderer;
    float distance;
    Geometry geometry;
  };

  /// One sub-mesh with one material.
  struct Draw {
    bool operator<(const Draw& other) const;

    int sorting_order;
    int queue;
    float distance;  ///< Negated for the transparent queues.
    int renderer_id;
    int material_index;
    int submesh;
    const Geometry* geometry;
    const Material* material;
  };

  void Cull(const Camera& camera);
  void ListQueuedDraws(const Camera& camera);
  void Tell(const GameObject& object, void (ScriptComponent::*call)());
  void ListDraws(const Camera& camera);
  void DrawInto(const Camera& camera, const RenderTexture& target, PixelRect viewport);
  void DrawThroughEffects(Camera& camera);
  void ApplyEffects(Ref<RenderTexture>& picture);

  std::vector<Seen> seen_;
  std::vector<std::size_t> seen_queued_;  // Indexes of Graphics::queued_meshes().
  std::vector<Draw> draws_;
  std::vector<Handle<ScriptComponent>> listeners_;
  std::vector<Handle<ImageEffect>> effects_;
  bool running_ = false;
};

}  // namespace OrvanEngine
