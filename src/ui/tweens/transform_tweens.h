#pragma once

#include "ui/tweens/ui_tweener.h"

// The tweens of an object's placement. Each Begin starts from where the object is now.

namespace client {

class UITable;

/// Moves the local position.
class TweenPosition : public UITweener {
 public:
  OrvanEngine::Vector3 from;
  OrvanEngine::Vector3 to;
  bool tweenZ = false;  ///< Leaves x and y alone.

  /// None for a missing object.
  static Handle<TweenPosition> Begin(Handle<GameObject> go, float duration,
                                     OrvanEngine::Vector3 position, float delayTime);
  static Handle<TweenPosition> BeginZ(GameObject& go, float duration, float deltaZ);

 protected:
  void OnUpdate(float factor) override;
};

/// Moves the world position in x and y.
class TweenWorldPosition : public UITweener {
 public:
  OrvanEngine::Vector3 from;
  OrvanEngine::Vector3 to;

  static Handle<TweenWorldPosition> Begin(GameObject& go, float duration,
                                          OrvanEngine::Vector3 position, bool destroyAfterTween);

 protected:
  void OnUpdate(float factor) override;
};

/// Turns the local rotation, the short way round.
class TweenRotation : public UITweener {
 public:
  OrvanEngine::Vector3 from;  ///< Euler angles.
  OrvanEngine::Vector3 to;

  static Handle<TweenRotation> Begin(GameObject& go, float duration,
                                     OrvanEngine::Quaternion rotation);

 protected:
  void OnUpdate(float factor) override;
};

/// Changes the local scale.
class TweenScale : public UITweener {
 public:
  OrvanEngine::Vector3 from;
  OrvanEngine::Vector3 to;
  /// Has the nearest table above the object lay out again at every step.
  bool updateTable = false;

  /// None for a missing object.
  static Handle<TweenScale> Begin(Handle<GameObject> go, float duration, OrvanEngine::Vector3 scale,
                                  float delayTime);

 protected:
  void OnUpdate(float factor) override;

 private:
  Handle<UITable> mTable;  // Looked up at the first step that needs it.
  bool mTableSought = false;
};

/// Goes from the placement of one transform to that of another, while both exist.
class TweenTransform : public UITweener {
 public:
  Handle<OrvanEngine::Transform> from;
  Handle<OrvanEngine::Transform> to;

  static Handle<TweenTransform> Begin(GameObject& go, float duration,
                                      Handle<OrvanEngine::Transform> from,
                                      Handle<OrvanEngine::Transform> to);

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace client
