#pragma once

#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {

/// Works on the finished picture of the camera on its object. The enabled ones run in their order.
class ImageEffect : public ScriptComponent {
 public:
  SK_HOST_SECTION;

  /// Must fill the destination, as a rule with Graphics::Blit.
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace OrvanEngine
