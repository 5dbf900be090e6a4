#pragma once

#include <string>

#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Lets scripts swap the whole material of its object's renderer, or the main texture of a mesh
/// renderer that they name.
class MaterialChange final : public OrvanEngine::ScriptComponent {
 public:
  /// Set by templates or scripts; one added at run time has none until then.
  Handle<OrvanEngine::MeshRenderer> meshRender;

  /// The object's own, added when it has none.
  static Handle<MaterialChange> Add(Handle<OrvanEngine::GameObject> obj);

  /// The renderer's shared material becomes the asset at the path, or none when that is no
  /// material.
  void ChangeMat(const std::string& mat);
  /// "_MainTex" of meshRender's own material becomes the texture at the path, or none.
  void ChangeTex(const std::string& texpath);

 protected:
  void Awake() override;

 private:
  Handle<OrvanEngine::Renderer> render;
};

}  // namespace client
