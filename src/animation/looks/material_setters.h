#pragma once

#include <string>

#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UITexture;

/// Sets the outline width "_ScaleSize" of a player's skins, inactive ones too, on each skin's own
/// material.
class ChangePlayerShadow final : public OrvanEngine::ScriptComponent {
 public:
  float shadowValue = 0.01f;

  void ChangePlayShadow(Handle<OrvanEngine::GameObject> player);
};

/// Sets properties, queue and order of a sprite's own material, for scripts and authored data. The
/// guide overlay's shapes and places come in hundredths of the shader's units.
class ShaderChangeCtrl final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::SpriteRenderer> sprite;

  void ChangeShaderFloatValue(const std::string& name, float value);
  void ChangeShaderIntValue(const std::string& name, int value);
  /// An int, whatever the name says.
  void ChangeShaderStringValue(const std::string& name, int value);
  /// Cuts one shape out of the overlay; "_CastOtherPosX" and "_CastOtherPosY" become 0.
  void SetNewGuidShow(int shape, int posX, int posY, int rangeX, int rangeY);
  /// The same with a second place.
  void SetNewGuidShowCombine(int shape, int posX, int posY, int posXX, int posYY, int rangeX,
                             int rangeY);
  /// The material's queue, and a sorting order of 0.
  void SetRendererQueue(int rendererQueue, int addQueue);
  /// The renderer's sorting order, not the material's.
  void SetRendererSortingOrder(int sortingOrder);

 private:
  Ref<OrvanEngine::Material> Own() const;
};

/// Gives a texture widget its own copy of a material, before the first frame.
class TextureMatSetter final : public OrvanEngine::ScriptComponent {
 public:
  Handle<UITexture> tex;
  Ref<OrvanEngine::Material> mat;

 protected:
  void Start() override;
};

}  // namespace client
