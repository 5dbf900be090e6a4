#pragma once

// Line effects that effect templates carry: a jittering bulge, and a shower of falling streaks.

#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class LineRenderer;
}

namespace client {

/// A line between its renderer's two points that bulges sideways in a tent, with a shiver. After
/// `deltaTime` it takes the points and draws once; with `isChangeLine` the bulge then swings
/// between -`deltasize` and +`deltasize` at `speed` a second.
class LineRotCtr final : public OrvanEngine::ScriptComponent {
 public:
  int PosSize = 12;  ///< Points between the ends.
  bool isChangeLine = false;
  float deltaTime = 0.1f;
  Handle<OrvanEngine::LineRenderer> lineRenderer;
  std::vector<OrvanEngine::Vector3> posList;  ///< The base points.
  OrvanEngine::Vector3 startPos;
  OrvanEngine::Vector3 endPos;
  bool lineInit = false;
  float _RandomSize = 0;
  float toward = 1;
  float deltasize = 1;
  float deltasizeGo = 1;
  float speed = 0.5f;
  float smallDelta = 1;

  /// The sideways offset of base point i.
  float GetRandomPosY(int i) const;

 private:
  void Update() override;
  void SetUpLine();
  void Draw();

  std::vector<OrvanEngine::Vector3> drawn_;  // Reused by each Draw.
};

/// One streak: its lines run from a fixed top to an end that falls from rest, evenly faster,
/// narrowing and fading in its last moments, and then it goes.
class QVLineRandomCtr final : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<OrvanEngine::LineRenderer>> lines;
  Handle<OrvanEngine::Transform> top;
  Handle<OrvanEngine::Transform> bottom;
  OrvanEngine::Vector3 startPos2;
  OrvanEngine::Vector3 deltaPos;
  OrvanEngine::Vector3 curDeltaPos;
  OrvanEngine::Vector3 curPos;
  float totalGoTime = 0;
  float gotime = 0;
  float m_scaleTime = 0;
  float m_aTime = 0;
  bool m_startScale = false;
  bool m_startA = false;
  float m_lastValue = 0.1f;
  OrvanEngine::Vector3 m_startPos;

  void InitLineData(OrvanEngine::Vector3 start, OrvanEngine::Vector3 end, float totaltime,
                    float scaleTime, float aTime, float lastValue);

 protected:
  void OnEnable() override;

 private:
  void Update() override;
};

/// Shows its streaks one after another, `deltaTime` apart, each time it is enabled; it lays them
/// out at random about its place once, when it starts.
class QVLineRandomMgr final : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<QVLineRandomCtr>> lineList;
  float Z = 0;
  float up = 3;
  float right = 9;
  float left = -9;
  float initDeltaTime = 0.1f;
  float deltaTime = 0.1f;
  float oneTotalTime = 1;
  float oneScaleTime = 0.8f;
  float oneATime = 0.9f;
  float onelastValue = 0.1f;
  int showIndex = 0;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void LateUpdate() override;
};

}  // namespace client
