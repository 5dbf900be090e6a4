/*
 * Moves a texture offset by speed times time and writes it to the renderer's material each frame.
 * Start sets the tiling and works out where a single pass ends; Update moves the offset, and
 * without repeat lets AdvanceSinglePass decide when to stop. The public offsets keep growing, and
 * only their fractions reach the material.
 */
#include "animation/curves/qv_uv_animation.h"

#include <cmath>

#include "platform/engine/render/renderer.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Keeps the sign: -1.25 gives -0.25, where Fraction gives 0.75.
float SignedFraction(float value) { return value - std::trunc(value); }
float Fraction(float value) { return value - std::floor(value); }
bool IsOutsidePass(float progress) { return progress < 0 || progress > 1; }

}  // namespace

void QVUVAnimation::ResetAnimation() {
  // Comes first, because Start disables the component again when there is no texture.
  set_enabled(true);
  Start();
}

bool QVUVAnimation::HasTexture() const {
  const Ref<Material> material = mRenderer ? mRenderer->get_sharedMaterial() : nullptr;
  return material && material->get_mainTexture();
}

void QVUVAnimation::Start() {
  mRenderer = GetComponent<Renderer>();
  if (!HasTexture()) return set_enabled(false);

  mRenderer->get_material()->set_mainTextureScale({tilingX, tilingY});
  // With tiling 0.25 and offset 0, the end offset is 0.75 and the far edge starts at 0.25. At
  // speed 0.5 the edge passes 1 after 1.5 seconds, just as the offset gets to 0.75.
  mEndOffset = {1 - Fraction(tilingX), 1 - Fraction(tilingY)};
  mRepeatOffset = {Fraction(offsetX + tilingX), Fraction(offsetY + tilingY)};
  if (!mTimer) mTimer = MakeRef<QVTimerTool>();
  mTimer->Start();
}

void QVUVAnimation::Update() {
  if (!mTimer || !HasTexture()) return;
  if (mbFixedTileSize) FitTiling();

  const float seconds =
      mbUseSmoothDeltaTime ? mTimer->GetSmoothDeltaTime() : mTimer->GetDeltaTime();
  offsetX += seconds * scrollSpeedX;
  offsetY += seconds * scrollSpeedY;
  // The pass is measured in plain delta time even when the offset moves by the smoothed one, so
  // the two can differ slightly until the end offset is set.
  const bool has_ended = !mbRepeat && AdvanceSinglePass(mTimer->GetDeltaTime());
  mRenderer->get_material()->set_mainTextureOffset(
      {SignedFraction(offsetX), SignedFraction(offsetY)});

  // Checked after the write, so the end offset still reaches the material.
  if (!has_ended) return;
  set_enabled(false);
  if (mbAutoDestruct) Destroy(get_gameObject());
}

void QVUVAnimation::FitTiling() {
  const Vector3 scale = get_transform()->get_lossyScale();
  // Always worked out from the original values, so nothing builds up over frames: tiling 1 at
  // scale 2 becomes 3 at scale 6. An axis that does not scroll, or has no original scale to divide
  // by, keeps its tiling.
  if (scrollSpeedX != 0 && mOriginalScale.x != 0) {
    tilingX = mOriginalTiling.x * (scale.x / mOriginalScale.x);
  }
  if (scrollSpeedY != 0 && mOriginalScale.y != 0) {
    tilingY = mOriginalTiling.y * (scale.y / mOriginalScale.y);
  }
  mRenderer->get_material()->set_mainTextureScale({tilingX, tilingY});
}

// True when the pass is over, on either axis.
bool QVUVAnimation::AdvanceSinglePass(float seconds) {
  mRepeatOffset += Vector2(scrollSpeedX, scrollSpeedY) * seconds;
  // Replaces the overshoot of the last frame by the exact end. An axis still inside its pass keeps
  // its offset.
  if (IsOutsidePass(mRepeatOffset.x)) offsetX = mEndOffset.x;
  if (IsOutsidePass(mRepeatOffset.y)) offsetY = mEndOffset.y;
  return IsOutsidePass(mRepeatOffset.x) || IsOutsidePass(mRepeatOffset.y);
}

}  // namespace client
