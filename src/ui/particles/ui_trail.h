#pragma once

#include <deque>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class MeshRenderer;
}

namespace client {

/// A ribbon behind a moving interface object, drawn by a mesh renderer on that object.
///
/// A section is added for every `minDistance` of movement and lives `trailLifetime` seconds of game
/// time. The ribbon runs from the newest section to the oldest, `trailLength` wide across the
/// motion, from `startColor` to `endColor` by age. With fewer than two sections nothing is drawn,
/// and `trailLifetime` stays where it is; otherwise it moves towards `desiredTrailLifetime`.
class UITrail : public OrvanEngine::ScriptComponent {
 public:
  struct SK_VALUE TrailSection {
    OrvanEngine::Vector3 startPoint;   ///< World space.
    OrvanEngine::Vector3 upDirection;  ///< Across the motion, of length 1.
    float spawnTime = 0;
    float lifeTime = 0;

    bool IsAlive(float currentTime) const { return currentTime - spawnTime <= lifeTime; }
  };

  float trailLength = 1;
  float trailLifetime = 1;  ///< Seconds, for new sections.
  float minDistance = 0.1f;
  float timeTransitionSpeed = 1;
  float desiredTrailLifetime = 1;
  OrvanEngine::Color startColor = OrvanEngine::Color::get_white();
  OrvanEngine::Color endColor = OrvanEngine::Color::get_white();
  Ref<OrvanEngine::Material> trailMaterial;

  /// Empties the ribbon, and makes both lives 0.
  void ClearTrail();

  SK_HOST_SECTION;

  const std::deque<TrailSection>& sections() const { return mTrailSectionList; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Iterate(float now);
  /// False when there was too little to draw.
  bool UpdateTrail(float now);
  void MoveLifeTowardsTarget();

  Ref<OrvanEngine::Mesh> mMesh;
  Handle<OrvanEngine::MeshRenderer> mMeshRenderer;
  std::deque<TrailSection> mTrailSectionList;  // Newest first.
  std::vector<OrvanEngine::Vector3> mVertexBuffer;
  std::vector<OrvanEngine::Color> mColorBuffer;
  std::vector<OrvanEngine::Vector2> mUVColor;
  std::vector<int> mTriangles;
  OrvanEngine::Matrix4x4 mWorldToLocalMatrix = {};
  OrvanEngine::Vector3 mLastPosition;
  float mDeltaTime = 0.003f;  // The step of the lives' transition in a frame.
};

}  // namespace client
