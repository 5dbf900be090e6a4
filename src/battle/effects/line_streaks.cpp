/*
 * Animates line renderers in two ways. LineRotCtr waits, lays base points between its renderer's
 * first two positions, and redraws them with fresh offsets while the bulge swings. QVLineRandomMgr
 * gives its streaks random paths in Start and then activates them one at a time; activation runs
 * QVLineRandomCtr::OnEnable, which rewinds the streak to its stored path, and the streak
 * deactivates itself when its time is up. InitLineData therefore has to come before the activation
 * that should use its path.
 */
#include "battle/effects/line_streaks.h"

#include <cmath>

#include "platform/engine/math/random.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

// LineRotCtr.

void LineRotCtr::Update() {
  if (!lineInit) {
    deltaTime -= Time::get_deltaTime();
    if (deltaTime <= 0) SetUpLine();
    return;
  }
  if (!isChangeLine) return;
  if (deltasize <= deltasizeGo) {
    toward = -1;
  } else if (deltasizeGo <= -deltasize) {
    toward = 1;
  }
  deltasizeGo += toward * Time::get_deltaTime() * speed;
  Draw();
}

void LineRotCtr::SetUpLine() {
  lineRenderer = get_gameObject()->GetComponent<LineRenderer>();
  // Leaving here keeps lineInit false, so Update tries again every frame until the renderer has
  // two points.
  if (!lineRenderer || lineRenderer->get_positionCount() < 2) return;
  startPos = lineRenderer->GetPosition(0);
  endPos = lineRenderer->GetPosition(1);
  // The bound is rounded up to a tenth: a deltasize of 0.25 allows a start up to 0.3, and Update
  // then turns the swing back.
  deltasizeGo = Random::Range(0.0f, std::ceil(deltasize * 10)) * 0.1f;
  toward = Random::Range(0, 2) == 0 ? 1 : -1;
  const Vector3 span = endPos - startPos;
  _RandomSize = std::max({std::abs(span.x), std::abs(span.y), std::abs(span.z)});
  posList.clear();
  posList.push_back(startPos);
  for (int i = 1; i <= PosSize; ++i) {
    posList.push_back(Vector3::Lerp(startPos, endPos, static_cast<float>(i) / (PosSize + 2)));
  }
  posList.push_back(endPos);
  Draw();
  lineInit = true;
}

float LineRotCtr::GetRandomPosY(int i) const {
  const int count = PosSize + 2;
  // The ends stay fixed, and a PosSize of zero never reaches the division below.
  if (i <= 0 || i >= count - 1 || PosSize <= 0) return 0;
  const float a = _RandomSize * deltasizeGo / PosSize;
  // This makes the tent. With PosSize 12, count is 14: k climbs to 7 at point 7, then falls to 6
  // at point 8 and 2 at point 12.
  const int k = i <= count / 2 ? i : count - i;
  // `toward` scales both the bound and the result, so its sign cancels and the shiver does not
  // flip when the swing turns.
  return toward * Random::Range(0.0f, smallDelta * toward * a * 100) * 0.01f + a * k;
}

void LineRotCtr::Draw() {
  // Each draw starts from the untouched base points, or the offsets would pile up.
  drawn_.assign(posList.begin(), posList.end());
  for (int i = 0; i < static_cast<int>(drawn_.size()); ++i) drawn_[i].y += GetRandomPosY(i);
  lineRenderer->set_positionCount(static_cast<int>(drawn_.size()));
  lineRenderer->SetPositions(drawn_);
}

// QVLineRandomCtr.

void QVLineRandomCtr::InitLineData(Vector3 start, Vector3 end, float totaltime, float scaleTime,
                                   float aTime, float lastValue) {
  constexpr float kRise = 2;       // The moving end starts this far below the top.
  constexpr float kLinger = 0.3f;  // Seconds beyond the fall.
  m_startPos = start;
  startPos2 = start - Vector3(0, kRise, 0);
  deltaPos = totaltime != 0 ? (end - startPos2) / totaltime : Vector3();
  totalGoTime = totaltime + kLinger;
  m_scaleTime = scaleTime;
  m_aTime = aTime;
  m_lastValue = lastValue;
}

void QVLineRandomCtr::OnEnable() {
  curPos = startPos2;
  curDeltaPos = {};
  gotime = totalGoTime;
  m_startScale = m_startA = false;
  for (const Handle<LineRenderer>& line : lines) {
    if (!line) continue;
    line->startWidth = 1;
    line->set_positionCount(2);
    line->SetPosition(0, m_startPos);
    line->SetPosition(1, curPos);
    line->startColor.a = line->endColor.a = 1;
  }
  if (top) top->set_position(m_startPos);
  if (bottom) bottom->set_position(curPos);
}

void QVLineRandomCtr::Update() {
  // With totalGoTime still 0 a streak stays as OnEnable left it: it neither falls nor deactivates
  // itself.
  if (gotime <= 0) return;
  const float seconds = Time::get_deltaTime();
  gotime -= seconds;
  if (gotime <= m_scaleTime) m_startScale = true;
  if (gotime <= m_aTime) m_startA = true;
  // Growing the speed evenly moves the end by about deltaPos * t * t. With a total time of 1 it
  // has gone the whole way after one second, and the extra 0.3 seconds carry it further.
  curDeltaPos += 2 * deltaPos * seconds;
  curPos += curDeltaPos * seconds;
  if (bottom) bottom->set_position(curPos);
  // With m_scaleTime 0.8 and 0.4 seconds left, the width is 0.5; it never drops below m_lastValue.
  // The same number serves as the alpha.
  const float w = m_scaleTime != 0 ? std::max(m_lastValue, gotime / m_scaleTime) : m_lastValue;
  for (const Handle<LineRenderer>& line : lines) {
    if (!line) continue;
    line->SetPosition(1, curPos);
    if (m_startScale) line->startWidth = w;
    if (m_startScale && m_startA) line->startColor.a = line->endColor.a = w;
  }
  if (gotime <= 0) get_gameObject()->SetActive(false);
}

// QVLineRandomMgr.

void QVLineRandomMgr::Start() {
  up = get_transform()->get_localPosition().y;
  showIndex = 0;
  // LateUpdate counts deltaTime down, so the authored gap is kept for refilling it.
  initDeltaTime = deltaTime;
  const auto fraction = [](int from, int to) { return Random::Range(from, to) * 0.01f; };
  const auto tenths = [](int from, int to) { return Random::Range(from, to) * 0.1f; };
  for (int i = 0; i < static_cast<int>(lineList.size()); ++i) {
    if (!lineList[i]) continue;
    Vector3 from, to;
    switch (i % 3) {
      case 0:  // From the top.
        from = {Random::Range(1.0f, right) - right / 2, up + fraction(1, 100), Z};
        to = {Random::Range(1.0f, right) - right / 2, up - tenths(80, 100), Z};
        break;
      case 1:  // From the right.
        from = {right + fraction(1, 100), up - tenths(20, 130), Z};
        // With `right` 9 the reach is 8 to 16 units, so the streak ends between x = 1 and x = -7.
        to = {right - Random::Range(80.0f, right * 20 - 20) * 0.1f, up - tenths(20, 130), Z};
        break;
      default:  // From the left.
        from = {left - fraction(1, 100), up - tenths(20, 130), Z};
        // The reach is computed from `right` here too; changing `left` alone shifts both ends
        // together.
        to = {left + Random::Range(80.0f, right * 20 - 20) * 0.1f, up - tenths(20, 130), Z};
        break;
    }
    lineList[i]->InitLineData(from, to, oneTotalTime, oneScaleTime, oneATime, onelastValue);
  }
}

void QVLineRandomMgr::OnEnable() { showIndex = 0; }

void QVLineRandomMgr::LateUpdate() {
  // Scripts can set the index: one outside the list shows nothing more.
  if (showIndex < 0 || showIndex >= static_cast<int>(lineList.size())) return;
  deltaTime -= Time::get_deltaTime();
  if (deltaTime >= 0) return;
  deltaTime = initDeltaTime;
  // An empty slot still uses up its turn, so the streaks after it keep their timing.
  if (lineList[showIndex]) lineList[showIndex]->get_gameObject()->SetActive(true);
  ++showIndex;
}

}  // namespace client
