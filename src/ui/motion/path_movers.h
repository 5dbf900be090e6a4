#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// What the three movers share: each takes its object's local position along a path, once, and then
/// disables itself.
class PathMover : public OrvanEngine::ScriptComponent {
 public:
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;

  bool isPlay = false;
  float playTime = 0;  ///< Seconds since Play, the delay included.
  float duration = 0;
  float delayTime = 0;

  /// Goes to the start with the object switched off, so that trails do not show the jump, and
  /// leaves it active. Without a duration it goes to the end instead.
  void Play();
  void Stop(bool isToEnd);

 protected:
  /// Works the path out from the fields.
  virtual void Prepare() {}
  virtual void GoToStart() { onUpdate(0); }
  /// The factor is within 0..1.
  virtual void onUpdate(float factor) = 0;
  /// Game time, by default.
  virtual float FrameTime() const;

 private:
  void Update() override;
};

/// Along a straight line, on unscaled time.
class TweenPositionLine : public PathMover {
 public:
  Vector2 from;
  Vector2 to;

  void SetParams(float duration, float delayTime, Vector2 from, Vector2 to);

 protected:
  void onUpdate(float factor) override;
  float FrameTime() const override;
};

/// Along a throw.
class TweenPositionParabola : public PathMover {
 public:
  Vector2 from;
  Vector2 to;
  /// How far the peak lies above the higher end, as a part of the distance.
  float parabolaHeightRatio = 0;

  void SetParams(float duration, float delayTime, Vector2 from, Vector2 to,
                 float parabolaHeightRatio);

 protected:
  void Prepare() override;
  void onUpdate(float factor) override;

 private:
  Vector3 velocityStart;
  float parabolaTime = 0;
};

/// Along the curve a-b-c-d, fitted between the two ends, with its x axis pointing ahead.
class TweenPositionBezier : public PathMover {
 public:
  Vector3 a;
  Vector3 b;
  Vector3 c;
  Vector3 d;
  Vector3 from;
  Vector3 to;

  void SetParams(float duration, float delayTime, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                 Vector3 from, Vector3 to);

 protected:
  void Prepare() override;
  void GoToStart() override;
  void onUpdate(float factor) override;

 private:
  Vector3 b2;
  Vector3 c2;
  float lastFactor = 0;
  Vector3 lastPoint;
};

}  // namespace client
