#pragma once

#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class MeshRenderer;
class ParticleSystemRenderer;
}  // namespace OrvanEngine

namespace client {

class UIWidget;

/// Puts its widget's material just above or below a mesh or particle renderer in the draw order,
/// once `deltaTime` seconds after it starts. The material is shared, so every widget drawn with it
/// moves too. With both renderers set, the particle renderer decides.
class UIChangeRenderer : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::MeshRenderer> mat;
  Handle<OrvanEngine::ParticleSystemRenderer> ps;
  int AddNum = 1;    ///< In render-queue units.
  bool isUp = true;  ///< Above the renderer; else below it.
  float deltaTime = 0;
  SK_TRANSIENT Handle<UIWidget> m_widget;
  SK_TRANSIENT int rendererQueue = 3000;  ///< What the last change set.
  SK_TRANSIENT bool isChange = true;
  SK_TRANSIENT bool isStaticChange = false;  ///< Sets `rendererQueue` again in the next frame.

 private:
  void Start() override;
  void Update() override;
  void StaticChange();
  void FollowQueue(int queue);
};

}  // namespace client
