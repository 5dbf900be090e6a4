#pragma once

#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class MeshFilter;
class MeshRenderer;
}  // namespace OrvanEngine

namespace client {

class UIPanel;

/// A chart of five values: a pentagon mesh whose corners lie at the values times
/// `PloygonLength` from its centre, the first at the lower left and the fourth straight up, with a
/// copy of `SprObj` on each corner under `cellPanel`'s object.
class UICreatePolygon : public OrvanEngine::ScriptComponent {
 public:
  float PloygonLength = 1;  ///< The distance of a full value.
  Ref<OrvanEngine::Material> material;
  Handle<OrvanEngine::GameObject> SprObj;  ///< The marker, copied five times when it wakes.
  Handle<UIPanel> cellPanel;               ///< Whose object holds the markers.

  /// Makes a new mesh, and moves the markers, if there are any, to its corners.
  void SetPloygonShape(float a, float b, float c, float d, float e);

  SK_HOST_SECTION;

  Handle<OrvanEngine::GameObject> marker(int index) const { return Obj[index]; }

 protected:
  void Awake() override;

 private:
  Handle<OrvanEngine::MeshRenderer> render;
  Handle<OrvanEngine::MeshFilter> meshfilter;
  std::vector<Handle<OrvanEngine::GameObject>> Obj =
      std::vector<Handle<OrvanEngine::GameObject>>(6);
};

}  // namespace client
