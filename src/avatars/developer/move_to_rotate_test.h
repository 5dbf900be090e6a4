#pragma once

#include <vector>

#include "platform/engine/gui/gui_behaviour.h"
#include "platform/engine/scene/game_object.h"

namespace client {

/// A test scene of a spiral in: three spheres move to a target over `duration` seconds, turning
/// about it `rotateRound` times around -z and shrinking to nothing.
class MoveToRotateTest : public OrvanEngine::GUIBehaviour {
 public:
  float duration = 5;
  float rotateRound = 3;

  void Play();
  void Stop() { playing_ = false; }

  /// Where a point from `start` stands at the share `t` of the way to `target`.
  static OrvanEngine::Vector3 SpiralPoint(OrvanEngine::Vector3 start, OrvanEngine::Vector3 target,
                                          float rounds, float t);

  const std::vector<Handle<OrvanEngine::GameObject>>& spheres() const { return spheres_; }

 protected:
  void Start() override;
  void OnGUI() override;

 private:
  void Update() override;

  std::vector<Handle<OrvanEngine::GameObject>> spheres_;
  std::vector<OrvanEngine::Vector3> starts_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace client
