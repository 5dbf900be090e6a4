#pragma once

#include <map>

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class CustomUIPanel;

/// Draws the renderer of its object as a part of the nearest CustomUIPanel. For that it gives the
/// renderer copies of its materials, which it owns.
class CustomUIWidget : public OrvanEngine::ScriptComponent {
 public:
  int depth = 0;  ///< Within the panel, a higher one draws on top. It is read on joining.

  /// None before the first frame.
  Handle<OrvanEngine::Renderer> get_Render() const { return mRender; }

  /// Joins a panel unless it has one, as it does in every frame. Under one that clips softly, the
  /// copies take the soft-clip variants of their shaders.
  void CheckParent();

  /// Destroys the copies.
  void ReleaseMats();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { ReleaseMats(); }

 private:
  void Update() override { CheckParent(); }
  Ref<OrvanEngine::Material> CopyOf(const Ref<OrvanEngine::Material>& source);

  Handle<CustomUIPanel> mPanel;
  Handle<OrvanEngine::Renderer> mRender;
  std::map<int, Ref<OrvanEngine::Material>> mNewMatDir;  // The copies, by their source's id.
};

}  // namespace client
