#pragma once

#include <string>
#include <vector>

#include "animation/looks/window_tween.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Moves "_DissolveThreshold" of its mesh renderer's own materials from one value to another over
/// some seconds of game time (see WindowTween), so a model burns away or in.
class DissolveTween final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::MeshRenderer> meshRender;
  SK_TRANSIENT std::vector<Ref<OrvanEngine::Material>> mats;  ///< Taken when it wakes.
  float startDissolve = 0;
  float endDissolve = 0;
  float duration = WindowTween::kIdleDuration;  ///< As given, without a minimum.
  float beginTime = WindowTween::kIdleBegin;
  bool dissolving = false;  ///< Nothing reads it.

  /// Writes `start` at once, and starts the tween from now.
  void StartDissolve(float start, float end, float time);
  /// "_MainTex" and "_ChangeTex" of every material: the 2D textures at the paths, or none.
  void SetTexture(const std::string& startTexPath, const std::string& endTexPath);

  static Handle<DissolveTween> Get(Handle<OrvanEngine::GameObject> obj);
  /// A pooled instance of the template at the path, at that world position; none when the pool
  /// gives no object.
  static Handle<DissolveTween> Create(const std::string& path, OrvanEngine::Vector3 pos);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Write(float threshold);
};

/// Moves "_TimeSinceApply" of its renderers' own materials from one value to another, so that a
/// cartoon look's timing can be scrubbed.
class CartoonChangeTween final : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<OrvanEngine::Renderer>> meshRender;
  SK_TRANSIENT std::vector<Ref<OrvanEngine::Material>> mats;  ///< Gathered on the first frame.
  float startChange = 0;
  float endChange = 0;
  float duration = WindowTween::kIdleDuration;  ///< At least 0.1.
  float beginTime = WindowTween::kIdleBegin;

  void Change(float start, float end, float time);

  static Handle<CartoonChangeTween> Get(Handle<OrvanEngine::GameObject> obj);

 protected:
  void LateUpdate() override;

 private:
  bool gathered_ = false;
};

}  // namespace client
