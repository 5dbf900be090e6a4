#pragma once

#include <string>
#include <vector>

#include "animation/avatar-animation/animated_avatar.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Flowers on the ground: camera-facing sprites at authored points, which fade and grow in.
///
/// Its tweens run on the scaled clock and, unlike the window tweens of timed looks, write their
/// value from the start instant up to and including the end.
class FlowerControl final : public OrvanEngine::ScriptComponent {
 public:
  static constexpr const char* kMaterialPath = "Scene/Flower/FlowerMat";

  std::vector<OrvanEngine::Vector3> mFlowerPos;  ///< In the object's space.
  float sizeScale = 1;                           ///< The shader's "_SizeScale".
  float alpha = 0.6f;                            ///< The shader's "_Alpha".
  Ref<OrvanEngine::Mesh> mParticleMesh;
  Handle<OrvanEngine::MeshFilter> mParticleMeshFilter;
  Handle<OrvanEngine::MeshRenderer> mMeshRender;
  float sizeFrom = 0;
  float sizeTo = 1;
  float sizeDuration = 0;
  float startSizeTime = -10;
  float alphaFrom = 0;
  float alphaTo = 1;
  float alphaDuration = 0;
  float startAlphaTime = -10;

  /// A pooled object for the path, placed there; none when the pool gives none or it has no
  /// FlowerControl.
  static Handle<FlowerControl> Create(const std::string& path, OrvanEngine::Vector3 pos);

  /// Start a tween, and write its first value at once. A duration of 0 or less writes the end.
  void AlphaTween(float from, float to, float duration);
  void SizeTween(float from, float to, float duration);

  /// Sets "_MainTex" of the flower material; none when nothing loads.
  void SetTexture(const std::string& path);

  /// Sends a homing effect from every point, in order, to the avatar, which launches them only
  /// while it is in view. Nothing without an avatar.
  void SetupFlollow(Ref<AnimatedAvatar> avatar, const std::string& effectPath, float speed);

  /// Nothing without points.
  void ReBuildVertices();
  void CheckRender();

 protected:
  void Awake() override;

 private:
  void Update() override;
  void SetUpMaterial();
  void StepTweens();
  void SetOnMaterial(const char* name, float value);

  /// The tween's value now, or none once it is over.
  static bool TweenValue(float from, float to, float duration, float start, float& value);
};

}  // namespace client
