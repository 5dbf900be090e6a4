// The tweens that an avatar puts on its model: of its size, and along paths.

#include "avatars/avatar/avatar_control.h"
#include "script-host/timers/tick_manager.h"
#include "ui/motion/path_movers.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kStraightFlight = 1;
constexpr float kBulletZ = 1;
constexpr Vector3 kOffScreen = {999, 999, 0};

}  // namespace

// The sign of size mirrors x alone, while mScale keeps the magnitude. With baseSize (2, 2, 2),
// size -1.5 tweens to (-3, 3, 3); with changeBase, baseSize becomes (1.5, 1.5, 1.5) and the target
// is (-1.5, 1.5, 1.5).
void AvatarControl::ChangeSize(float size, float time, bool changeBase) {
  mScale = std::abs(size);
  const Vector3 factors = {size, mScale, mScale};
  if (changeBase) baseSize = Vector3::get_one() * mScale;
  const Vector3 target = changeBase ? factors : Vector3::Scale(baseSize, factors);
  // Without a model, mScale and baseSize are still updated, but no tween starts.
  if (game_object) mTranScale = TweenScale::Begin(game_object, time, target, 0);
}

void AvatarControl::StopScaleTween() {
  // Disabling leaves the model at whatever scale the tween had reached; use FinishScaleTween to
  // land on the target.
  if (mTranScale) mTranScale->set_enabled(false);
  mTranScale = nullptr;
}

void AvatarControl::FinishScaleTween() {
  // Only a tween that is still running is taken to its end; one already switched off is just let
  // go.
  if (mTranScale && mTranScale->get_enabled()) mTranScale->StopToEnd();
  StopScaleTween();
}

void AvatarControl::BulletMove(float endX, float endY, float duration, int flyType) {
  // Other fly types start no movement here.
  if (flyType == kStraightFlight) {
    TweenPosition::Begin(game_object, duration, {endX, endY, kBulletZ}, 0);
  }
}

template <class Mover, class... Path>
void AvatarControl::PlayPath(float duration, float delay, Path... path) {
  // Runs before the model test, so the move-to state is cleared even when no path can be played.
  ClearMoveToState();
  if (!game_object) return;
  const float tick = TimerManager::Instance().minimumCallTime;
  // An avatar keeps one mover of each type, so a former path may still be running and is stopped
  // before its parameters are replaced.
  const Handle<Mover> mover = game_object->GetOrAddComponent<Mover>();
  mover->Stop(false);
  // Duration and delay are given in ticks: 30 with a minimumCallTime of 0.05 becomes 1.5.
  mover->SetParams(duration * tick, delay * tick, path...);
  // Must come before Play, or it would overwrite a position that Play sets at once.
  model()->set_localPosition(kOffScreen);
  mover->Play();
}

void AvatarControl::PlayPositionParabola(float duration, float delayTime, float fromX, float fromY,
                                         float toX, float toY, float parabolaHeightRatio) {
  PlayPath<TweenPositionParabola>(duration, delayTime, Vector2(fromX, fromY), Vector2(toX, toY),
                                  parabolaHeightRatio);
}

void AvatarControl::PlayPositionLine(float duration, float delayTime, float fromX, float fromY,
                                     float toX, float toY, float diff_x) {
  diff_pos_dir = {diff_x, -1};
  PlayPath<TweenPositionLine>(duration, delayTime, Vector2(fromX, fromY), Vector2(toX, toY));
}

void AvatarControl::PlayPositionBezier(float duration, float delayTime, float aX, float aY,
                                       float bX, float bY, float cX, float cY, float dX, float dY,
                                       float fromX, float fromY, float toX, float toY) {
  PlayPath<TweenPositionBezier>(duration, delayTime, Vector3(aX, aY), Vector3(bX, bY),
                                Vector3(cX, cY), Vector3(dX, dY), Vector3(fromX, fromY),
                                Vector3(toX, toY));
}

}  // namespace client
