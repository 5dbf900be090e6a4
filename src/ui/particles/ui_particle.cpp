/*
 * Rebuilds the widget's geometry from the particle system's current state at each fill. Enabling
 * finds the system, seeds it and starts it; OnFill then makes the frame tables if they are out of
 * date, copies the particles into a fixed buffer and writes one quad for each. The tables for
 * corners and sizes share one index, the frame that FrameAt picks from a particle's age. Disabling
 * drops the system, and without it Play, Stop and OnFill do nothing.
 */
#include "ui/particles/ui_particle.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/texture.h"
#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_math.h"
#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kTinyLengths = 1e-15f;

/// Degrees from straight up to the direction, 0 for a direction too short to tell.
float AngleFromUp(Vector2 direction) {
  const float lengths = direction.get_magnitude();  // Up is of length 1.
  if (lengths < kTinyLengths) return 0;
  // The clamp keeps a rounding error from taking acos out of its domain, which would give NaN. The
  // result lies between 0 and 180 and does not tell left from right; FillParticle settles that
  // from the sign of x.
  return std::acos(std::clamp(direction.y / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

// The buffer gets its full length here because GetParticles fills the entries that exist; its
// length is the limit on what is drawn.
UIParticle::UIParticle() : particleList(MaxParticleSize) {}

void UIParticle::OnEnable() {
  UISprite::OnEnable();
  if (!mParticleSystem) mParticleSystem = get_gameObject()->GetComponent<ParticleSystem>();
  if (mParticleSystem) {
    // The seed must be in place before Play below. A negative fixed seed wraps round: -1 becomes
    // 4294967295.
    const auto seed = static_cast<std::uint32_t>(mUseFixedSeed ? mFixedSeed : 0);
    if (mParticleSystem->get_randomSeed() != seed) mParticleSystem->set_randomSeed(seed);
    // Read only here, so a change of the simulation space takes effect when the widget is next
    // enabled.
    mIsLocalTransform = mParticleSystem->simulationSpace == ParticleSystemSimulationSpace::Local;
  }
  mSelfTransform = get_transform();
  Play();
  _ShouldPlay = true;
}

void UIParticle::OnDisable() {
  UISprite::OnDisable();
  if (!mParticleSystem) return;
  mParticleSystem->Clear(true);
  // Emptied so that the next OnEnable looks the system up again.
  mParticleSystem = nullptr;
}

void UIParticle::Play() {
  if (mParticleSystem) mParticleSystem->Play(false);
}

void UIParticle::Stop() {
  if (!mParticleSystem) return;
  mParticleSystem->Stop(true);
  mParticleSystem->Clear(true);
}

bool UIParticle::OnUpdate() {
  UISprite::OnUpdate();
  return true;
}

void UIParticle::MarkAsChanged() {
  UISprite::MarkAsChanged();
  // Only marks the tables; InitUVs runs at the next fill that has a system.
  _HasInitUVs = false;
}

Vector2 UIParticle::get_pivotOffset() const {
  // Moves the emitter's origin from the pivot to the middle of the rectangle.
  static constexpr float kTowardsMiddle[] = {0.5f, 0, -0.5f};
  // For a width of 100, column 0 gives +50 and column 2 gives -50. Rows have the opposite sign:
  // row 0 of a height of 40 gives -20.
  return {kTowardsMiddle[ColumnOf(mPivot)] * static_cast<float>(mWidth),
          -kTowardsMiddle[RowOf(mPivot)] * static_cast<float>(mHeight)};
}

Vector3 UIParticle::GetLocalPosition(Vector3 position) const {
  if (mIsLocalTransform || !mSelfTransform) return position;
  return mSelfTransform->InverseTransformPoint(position);
}

bool UIParticle::InitUVs() {
  if (static_cast<int>(Animations.size()) < 2) {
    UpdateUVs();
    // Returning before _HasInitUVs is set makes the next fill try again.
    if (!mSprite) return false;  // Nothing to take the size of.
    uv0.assign(1, {mOuterUV.get_xMin(), mOuterUV.get_yMin()});
    uv1.assign(1, {mOuterUV.get_xMax(), mOuterUV.get_yMax()});
    uv2.assign(1, {mOuterUV.get_xMax(), mOuterUV.get_yMin()});
    uv3.assign(1, {mOuterUV.get_xMin(), mOuterUV.get_yMax()});
    size.assign(1, mSprite->outer.get_size());
  } else if (static_cast<int>(Animations.size()) != lastAnimLen) {
    const std::size_t count = Animations.size();
    // Every name gets an entry, even one without a record, so the indices stay in step with
    // Animations. Such a frame keeps zero corners and a zero size.
    for (auto* table : {&uv0, &uv1, &uv2, &uv3, &size}) table->assign(count, {});
    const Ref<Texture> texture = mAtlas ? mAtlas->get_texture() : nullptr;
    const Vector2 texture_size =
        texture ? Vector2(texture->get_width(), texture->get_height()) : Vector2();
    for (std::size_t i = 0; i < count; ++i) {
      const Ref<UIAtlas::Sprite> record = mAtlas ? mAtlas->GetSprite(Animations[i]) : nullptr;
      InitFrame(static_cast<int>(i), record.get(), texture_size);
    }
  }
  lastAnimLen = static_cast<int>(Animations.size());
  _HasInitUVs = true;
  return true;
}

void UIParticle::InitFrame(int index, const UIAtlas::Sprite* record, Vector2 texture_size) {
  if (!record || texture_size.x <= 0 || texture_size.y <= 0) return;  // Zero corners.
  size[index] = record->outer.get_size();
  const Rect uv = VEXAMath::ConvertToTexCoords(record->outer, static_cast<int>(texture_size.x),
                                               static_cast<int>(texture_size.y));
  uv0[index] = {uv.get_xMin(), uv.get_yMin()};
  uv1[index] = {uv.get_xMax(), uv.get_yMax()};
  uv2[index] = {uv.get_xMax(), uv.get_yMin()};
  uv3[index] = {uv.get_xMin(), uv.get_yMax()};
}

int UIParticle::FrameAt(float age) const {
  const int names = static_cast<int>(Animations.size());
  if (names < 2) return 0;
  // With 4 names and a Loop of 2, an age of 0.3 gives 2.4 and so frame 2, and 0.6 gives 4.8, pass
  // 4, and so frame 0 again. An age of 1 also wraps to frame 0.
  const int pass = static_cast<int>(age * static_cast<float>(names) * static_cast<float>(Loop));
  // The second remainder keeps the index in range for a negative Loop: with 4 names, a pass of -1
  // gives frame 3.
  return ((pass % names) + names) % names;
}

void UIParticle::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  if (!_ShouldPlay || !mParticleSystem) return;
  if (!_HasInitUVs && !InitUVs()) return;
  if (mParticleSystem->get_particleCount() == 0) return;

  // Entries from count onwards are left from earlier fills and must not be read.
  const int count = mParticleSystem->GetParticles(particleList);
  const float size_factor = mParticleSystem->startSizeMultiplier;
  const Vector2 pivot = get_pivotOffset();
  for (int i = 0; i < count; ++i)
    FillParticle(particleList[i], size_factor, pivot, verts, uvs, cols);
}

void UIParticle::FillParticle(const ParticleSystem::Particle& particle, float sizeFactor,
                              Vector2 pivot, VertexList& verts, UvList& uvs, ColorList& cols) {
  const float remaining = particle.lifetime - particle.age;
  // From here on age is a share of the life, not seconds: 1 second into a life of 4 gives 1 - 3 /
  // 4 = 0.25. A life of 0 counts as ended, which avoids the division.
  const float age = particle.lifetime > 0 ? 1 - remaining / particle.lifetime : 1;
  // Names may have been added since the tables were made, so the index is held to the tables'
  // length.
  const int frame = std::min(FrameAt(age), static_cast<int>(size.size()) - 1);

  Vector2 extent = (mStartSize + (mEndSize - mStartSize) * mSizeCurve.Evaluate(age)) * sizeFactor;
  if (mUseParticleSize) extent = Vector2::Scale(extent, size[frame]);
  const float hx = extent.x * 0.5f, hy = extent.y * 0.5f;

  const Vector3 local = GetLocalPosition(particle.position);
  const float x = local.x + pivot.x, y = local.y + pivot.y;

  float theta = particle.rotation * kDegToRad;
  if (mFollowDirection) {
    const Vector3 way = particle.velocity.get_normalized();
    const float from_up = AngleFromUp({way.x, way.y});
    // Angles run counterclockwise from up: a velocity to the left gives 90, and one to the right
    // 360 - 90 = 270.
    theta = (way.x > 0 ? 360 - from_up : from_up) * kDegToRad;
  }
  const float c = hx * std::cos(theta), s = hx * std::sin(theta);
  // (c, s) is half the quad's width along its turned x axis, and across is half its height at a
  // right angle to that. With a zero width there is no direction to take, and the quad shrinks to
  // a point.
  const Vector2 across = hx == 0 ? Vector2() : Vector2(s, -c).get_normalized() * hy;

  const float w = static_cast<float>(mWidth), h = static_cast<float>(mHeight);
  const QuadWriter writer{verts, uvs, cols, mColorGradient.Evaluate(age), vertex_z()};
  // The corners run bottom left, top left, top right, bottom right for an unturned quad, and the
  // texture corners must keep that order. Width and height are applied after the turn: an extent
  // of (1, 1) on a 100 by 50 widget reaches 50 and 25 from the middle.
  writer.Add(Corners{{{x + (across.x - c) * w, y + (across.y - s) * h},
                      {x - (c + across.x) * w, y - (s + across.y) * h},
                      {x - (across.x - c) * w, y - (across.y - s) * h},
                      {x + (c + across.x) * w, y + (s + across.y) * h}}},
             Corners{{uv0[frame], uv3[frame], uv1[frame], uv2[frame]}});
}

}  // namespace client
