/*
 * Starts and rewinds two groups of curve animations, and recolours single objects. The groups are
 * walked through ForEach, which passes over empty handles. For the first group, ScaleDic holds the
 * factor of each first track as it was when first met, so that changes of speed start from that
 * value and can be undone.
 */
#include "animation/login/login_movie_mgr.h"

#include "animation/curves/qv_curve_animation.h"
#include "animation/curves/qv_material_utils.h"
#include "platform/engine/render/renderer.h"

using namespace OrvanEngine;

namespace client {
namespace {

/// Takes a copy of the group, since a reset can wake objects, whose scripts may change it.
template <class Visit>
void ForEach(std::vector<Handle<QVCurveAnimation>> group, Visit visit) {
  for (const Handle<QVCurveAnimation> animation : group) {
    // Tested at each step, as an earlier visit may have destroyed a later animation.
    if (animation) visit(*animation);
  }
}

void Restart(QVCurveAnimation& animation) {
  animation.Reset();
  // This makes the animation play; set_enabled, by contrast, switches the component on.
  animation.set_enable(true);
}

}  // namespace

void LoginMovieMgr::Start() {
  ForEach(QVAnimation1, [&](QVCurveAnimation& animation) {
    // Called only to record the factor before a script changes it. An animation without a first
    // track has none.
    if (animation.GetCurveInfo(0)) KeptScale(animation);
  });
}

float LoginMovieMgr::KeptScale(const QVCurveAnimation& animation) {
  // Inserts only at the first meeting. The track is read even when the entry exists, so there must
  // always be one.
  return ScaleDic.try_emplace(animation.object_id(), animation.GetCurveInfo(0)->scaleValue)
      .first->second;
}

void LoginMovieMgr::PlayMovie1() {
  ForEach(QVAnimation1, [](QVCurveAnimation& animation) {
    const Handle<Transform> transform = animation.get_transform();
    animation.set_enabled(true);
    // Read before the restart and written after it, because Reset puts back the scale that a scale
    // track's player remembers.
    const Vector3 scale = transform->get_localScale();
    Restart(animation);
    transform->set_localScale(scale);
  });
}

void LoginMovieMgr::PlayMovie2() {
  ForEach(QVAnimation2, [](QVCurveAnimation& animation) {
    animation.set_enabled(true);
    Restart(animation);
  });
}

void LoginMovieMgr::ResetMovie(int index) {
  if (index == 1) {
    ForEach(QVAnimation1, [&](QVCurveAnimation& animation) {
      // Rewinding does not stop this group: an animation that was playing goes on from the start.
      // Indexes other than 1 and 2 do nothing.
      animation.Reset();
      if (const Ref<QVCurveInfo> track = animation.GetCurveInfo(0))
        track->scaleValue = KeptScale(animation);
    });
  } else if (index == 2) {
    ForEach(QVAnimation2, [](QVCurveAnimation& animation) {
      animation.Reset();
      animation.set_enabled(false);
    });
  }
}

void LoginMovieMgr::SetCurveRotationScale(int scale) {
  ForEach(QVAnimation1, [&](QVCurveAnimation& animation) {
    const Ref<QVCurveInfo> track = animation.GetCurveInfo(0);
    // Leaves only this animation out; the loop goes on with the next.
    if (!track || track->curveType != QVCurveInfo::QVCurveType::rotation) return;
    // Multiplies the kept factor, not the current one: with 2 kept, asking for 3 twice gives 6
    // both times, not 18. A scale of 0 stops the turning, and a negative one reverses it.
    track->scaleValue = KeptScale(animation) * scale;
  });
}

void LoginMovieMgr::AddAnimationMove1(GameObject& go) {
  // An object without a curve animation adds an empty handle, which ForEach skips.
  QVAnimation1.push_back(go.GetComponent<QVCurveAnimation>());
}

void LoginMovieMgr::ChangeCurveAnimationToColor(Transform& trans, float r, float g, float b,
                                                float a) {
  // The object must have a curve animation with a first track, as neither is tested here.
  const Handle<QVCurveAnimation> animation = trans.GetComponent<QVCurveAnimation>();
  animation->Reset();
  // Follows the reset, which could otherwise put the old colour back over the new one.
  ChangeMaterialColor(trans, r, g, b, a);
  animation->GetCurveInfo(0)->toColor = Color(r, g, b, a);
  animation->set_enabled(true);
  animation->set_enable(true);
}

void LoginMovieMgr::ChangeMaterialColor(Transform& trans, float r, float g, float b, float a) {
  if (const Handle<Renderer> renderer = trans.GetComponent<Renderer>()) {
    QVMaterialUtils::SetMaterialColor(renderer->get_material(), Color(r, g, b, a));
  }
}

Color LoginMovieMgr::GetMaterialColor(Transform& trans) {
  const Handle<Renderer> renderer = trans.GetComponent<Renderer>();
  // White comes back for a renderer whose material has no known colour property, so the two
  // failures can be told apart.
  return renderer ? QVMaterialUtils::GetMaterialColor(renderer->get_material()) : Color(0, 0, 0, 0);
}

}  // namespace client
