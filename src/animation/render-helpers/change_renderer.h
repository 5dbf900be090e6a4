#pragma once

#include <optional>

#include "platform/engine/particles/particle_system_renderer.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UIPanel;
class UIWidget;

/// Keeps the render queue of a mesh's and a particle system's own materials `AddNum` steps above
/// (`isUp`) or below an interface widget, so that effects placed among widgets draw in order. It
/// works once per pending change: on enable, on SetDependSprite, on its panel's queue event (with
/// `isNewChange`), and on a material swap (with `NeedUpdateCheck`).
///
/// The base is the queue of the widget's material; with `isNewChange`, that of its panel's draw
/// call plus the widget's depth.
class ChangeRenderer : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::ParticleSystemRenderer> m_particle;  ///< Else the object's own.
  Handle<OrvanEngine::MeshRenderer> m_mesh;                ///< Else the object's own.
  Handle<UIWidget> m_Sprite;
  int AddNum = 1;
  bool isUp = true;
  float deltaTime = 0;                    ///< Seconds before the pending change is made.
  SK_TRANSIENT int rendererQueue = 3000;  ///< The queue last written.
  bool isChange = true;                   ///< A change is pending.
  bool isNewChange = false;
  SK_TRANSIENT bool isDestory = false;
  SK_TRANSIENT Ref<OrvanEngine::Material> mMaterial;  ///< The renderer's when it started.
  bool NeedUpdateCheck = false;

  /// Orders against the widget of that object, at the next frame.
  void SetDependSprite(Handle<OrvanEngine::GameObject> gameObject);
  void handleOnUpdateRenderQueue();
  void ChangeMesh();
  void ChangePs();
  /// Writes `rendererQueue` again on both renderers.
  void StaticChange();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  /// The last word on the base that was found; none when there is none.
  virtual std::optional<int> FinalBase(std::optional<int> base) const { return base; }

 private:
  /// False when the pass ends for want of a panel.
  bool ChangeMeshPass();
  std::optional<int> WidgetQueue() const;
  int Ordered(int base) const { return isUp ? base + AddNum : base - AddNum; }
  void MakePending();
};

/// The same, but where the widget draws through a copy of its material (its panel clips), the
/// copy's queue is the base, whatever the draw call says.
class ChangeRendererReal final : public ChangeRenderer {
 protected:
  std::optional<int> FinalBase(std::optional<int> base) const override;
};

/// Keeps a 2D sprite's own material `AddNum` steps above or below the draw call of the panel
/// that holds it, with a sorting order of 0. While the panel has no draw call yet, it tries again
/// every frame.
class ChangeSpriteRenderer final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::SpriteRenderer> m_spriteRenderer;
  Handle<UIPanel> m_Panel;  ///< Else the nearest above, found once.
  int AddNum = 1;
  bool isUp = true;
  float deltaTime = 0;
  bool isChange = true;
  SK_TRANSIENT int rendererQueue = 3000;

  void ChangeRendererOnce() { isChange = true; }
  /// Always true.
  bool ChangePs();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace client
