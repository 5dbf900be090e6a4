/*
 * Two players that put pictures on a widget over time. One turns the pages of a texture list at a
 * frame rate, the other works through a list of paths sorted by start time.
 */
#include "ui/textures/ui_texture_players.h"

#include <algorithm>

#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void UITextureAnimation::Update() {
  if (m_Textures.size() < 2 || !m_UITexture) return;
  mDelta += Time::get_deltaTime();
  // At 10 FPS the period is 0.1. A frame of 0.25 turns one page and carries 0.15 over, so the next
  // frame turns another.
  const float period = mFPS >= 1 ? 1.0f / mFPS : 0;
  if (mDelta <= period) return;

  mDelta = period > 0 ? mDelta - period : 0;
  if (++mIndex >= m_Textures.size()) mIndex = 0;
  m_UITexture->set_MainTexture(m_Textures[mIndex]);
  if (mIndex == 0 && !mLoop) get_gameObject()->SetActive(false);
}

void UITexturePlayer::Start() {
  Rewind();
  // A null entry would be dereferenced below, and a NaN time has no place in the sort's order.
  std::erase_if(mTextureInfos,
                [](const auto& info) { return !info || std::isnan(info->beginTime); });
  // Stable, so of entries with equal times the one listed last stays on screen.
  std::ranges::stable_sort(mTextureInfos, {}, [](const auto& info) { return info->beginTime; });
}

void UITexturePlayer::Rewind() {
  beginTime = 0;
  index = 0;
}

void UITexturePlayer::Update() {
  if (index >= mTextureInfos.size() || !mTexture) return;
  beginTime += Time::get_deltaTime();
  while (index < mTextureInfos.size() && mTextureInfos[index]->beginTime < beginTime) {
    mTexture->SetMainTextureByPath(mTextureInfos[index++]->texPath, false);
  }
  if (Loop && index >= mTextureInfos.size()) Rewind();
}

}  // namespace client
