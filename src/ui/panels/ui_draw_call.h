#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UIPanel;
class UIWidget;

/// A widget in a panel's mesh, and the sub-mesh that it is in.
struct DrawnWidget {
  Handle<UIWidget> widget;
  int submesh = 0;
};

/// Draws one panel, from an object of its own that the panel makes, places and destroys.
///
/// It draws with copies of the widgets' materials, so that each sub-mesh can have its own render
/// queue. While clipping, the copies have the clipping variants of their shaders.
class UIDrawCall : public OrvanEngine::ScriptComponent {
 public:
  enum class Clipping {
    None,
    HardClip,   ///< Discards what is outside.
    AlphaClip,  ///< Makes it transparent.
    SoftClip,   ///< Fades towards the edge.
  };

  SK_TRANSIENT Handle<UIPanel> mPanel;

  /// That of the first sub-mesh; each further one takes the next.
  int get_renderQueue() const { return mRenderQueue; }
  void set_renderQueue(int queue);

  /// These four count from the next draw.
  Clipping get_clipping() const { return mClipping; }
  void set_clipping(Clipping clipping);
  /// The centre and half the size, in the panel's units.
  OrvanEngine::Vector4 get_clipRange() const { return mClipRange; }
  void set_clipRange(OrvanEngine::Vector4 range) { mClipRange = range; }
  OrvanEngine::Vector2 get_clipSoftness() const { return mClipSoft; }
  void set_clipSoftness(OrvanEngine::Vector2 softness) { mClipSoft = softness; }
  bool get_depthPass() const { return mDepthPass; }
  void set_depthPass(bool depthPass);

  /// Kept for callers; nothing is drawn with it.
  Ref<OrvanEngine::Material> get_material() const { return mSharedMat; }
  void set_material(Ref<OrvanEngine::Material> material) { mSharedMat = std::move(material); }

  int get_DrawCallCount() const { return static_cast<int>(mDynamicMats.size()); }
  int get_triangles() const { return mMesh ? mMesh->get_vertexCount() / 2 : 0; }

  SK_HOST_SECTION;

  /// Takes a material for each sub-mesh, and returns the empty mesh to fill: never the one that
  /// was filled last. The copies are made again when the materials differ, or with `ChangeMtl`.
  Ref<OrvanEngine::Mesh> FillMesh(std::span<const Ref<OrvanEngine::Material>> mtls, bool ChangeMtl,
                                  int rq, std::span<const DrawnWidget> widgets);

  /// The resource path of a shader's clipping variant.
  static std::string ClipShaderPath(const std::string& shader_name, Clipping clipping);

 protected:
  void OnDestroy() override;

 private:
  using Materials = std::vector<Ref<OrvanEngine::Material>>;

  void OnWillRenderObject() override;

  Ref<OrvanEngine::Mesh> NextMesh();
  void RebuildMaterials();
  Ref<OrvanEngine::Material> MaterialToDraw(const Ref<OrvanEngine::Material>& shared);
  void TellWidgets() const;
  void UpdateRenderQueue();

  Ref<OrvanEngine::Material> mSharedMat;
  Materials mSharedMats;       // The panel's, one for each sub-mesh.
  Materials mDynamicMats;      // What draws each of them.
  Materials mNewMats;          // Those of the latter that are our own copies.
  Materials mNeedClippedMats;  // The copies whose clipping shader was found.
  std::vector<DrawnWidget> widgets_;

  std::array<Ref<OrvanEngine::Mesh>, 2> fill_meshes_;
  Ref<OrvanEngine::Mesh> mMesh;
  bool mMeshSwitch = false;

  Clipping mClipping = Clipping::None;
  OrvanEngine::Vector4 mClipRange;
  OrvanEngine::Vector2 mClipSoft;
  int mRenderQueue = 3000;
  bool mDepthPass = false;
  bool mReset = true;
};

}  // namespace client
