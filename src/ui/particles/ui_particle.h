#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/particles/particle_settings.h"
#include "platform/engine/particles/particle_system.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

/// Draws the live particles of the particle system on its object as quads of its panel, so that
/// they sort, clip and batch with the other widgets.
///
/// Each particle shows a frame of `Animations` chosen by its age (or the sprite's own image with
/// fewer than two names), sized by `mSizeCurve` from `mStartSize` to `mEndSize` in multiples of
/// the widget's dimensions, and coloured by `mColorGradient` over its life. At most
/// `MaxParticleSize` particles are drawn, in the system's order. A sprite without an atlas record
/// of its own draws nothing while it has fewer than two frame names.
///
/// Widget bounds leave particle widgets out. For one of these, `pivotOffset` is in local units.
class UIParticle : public UISprite {
 public:
  static constexpr int MaxParticleSize = 64;

  std::vector<std::string> Animations;  ///< Frame names in the atlas.
  int Loop = 1;                         ///< Passes through the frames over one life.
  bool mUseParticleSize = false;        ///< Multiplies the size by the frame's pixel size.
  bool mUseFixedSeed = false;
  int mFixedSeed = 0;
  bool mFollowDirection = false;  ///< Turns each quad along its velocity, not its rotation.
  OrvanEngine::Vector2 mStartSize = {1, 1};
  OrvanEngine::Vector2 mEndSize = {1, 1};
  OrvanEngine::AnimationCurve mSizeCurve = {{{0, 0, 0, 0}, {1, 1, 0, 0}}};
  OrvanEngine::Gradient mColorGradient;

  UIParticle();

  /// Whether the frame tables are up to date; clearing it has them made again.
  bool get_mHasInitUVs() const { return _HasInitUVs; }
  void set_mHasInitUVs(bool init) { _HasInitUVs = init; }

  /// The system plays, without the systems below it.
  void Play();
  /// The system stops and loses its particles.
  void Stop();

  /// The sprite's own check, and then always true: the particles move in every frame.
  bool OnUpdate() override;
  void MarkAsChanged() override;
  OrvanEngine::Vector2 get_pivotOffset() const override;
  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;

  /// Unchanged when the system simulates in local space, else taken into the object's space.
  OrvanEngine::Vector3 GetLocalPosition(OrvanEngine::Vector3 position) const;

  SK_HOST_SECTION;

  Handle<OrvanEngine::ParticleSystem> system() const { return mParticleSystem; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The corners and sizes of the frames; false when there is nothing to draw with.
  bool InitUVs();
  void InitFrame(int index, const UIAtlas::Sprite* record, OrvanEngine::Vector2 texture_size);
  int FrameAt(float age) const;
  void FillParticle(const OrvanEngine::ParticleSystem::Particle& particle, float sizeFactor,
                    OrvanEngine::Vector2 pivot, VertexList& verts, UvList& uvs, ColorList& cols);

  Handle<OrvanEngine::ParticleSystem> mParticleSystem;
  std::vector<OrvanEngine::ParticleSystem::Particle> particleList;
  bool mIsLocalTransform = true;
  Handle<OrvanEngine::Transform> mSelfTransform;
  std::vector<OrvanEngine::Vector2> uv0, uv1, uv2, uv3;
  std::vector<OrvanEngine::Vector2> size;
  bool _HasInitUVs = false;
  bool _ShouldPlay = true;
  int lastAnimLen = -1;
};

}  // namespace client
