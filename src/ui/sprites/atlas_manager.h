#pragma once

#include <vector>

#include "base/text.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"
#include "ui/sprites/ui_atlas.h"

namespace client {

/// Keeps one private atlas for each atlas name, with a material of its own, so that the sprites
/// which use it can change their look without touching the shared atlas.
class SK_STATIC AtlasManager {
 public:
  /// The copy is an object of the scene. It starts with the original's shader and nothing else.
  static Handle<UIAtlas> GetAtlas(UIAtlas& oldAtlas);

  /// Destroys the copies' materials, and forgets the copies.
  static void ReleaseAll();

 private:
  static inline base::TextMap<Handle<UIAtlas>> atlasDir;
  static inline std::vector<Ref<OrvanEngine::Material>> mats;
};

/// Switches its object's sprite to the private copy of its atlas.
class AtlasSetter : public OrvanEngine::ScriptComponent {
 private:
  void Awake() override;
};

}  // namespace client
