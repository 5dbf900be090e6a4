#pragma once

#include "base/ref.h"

namespace client {

class UISprite;

/// A marker of the battle's damage chart. It has nothing to do with curve animations.
class CurveInfo final : public HostObject {
 public:
  CurveInfo(Handle<UISprite> sprite, int curveType) : sprite(sprite), curveType(curveType) {}

  Handle<UISprite> sprite;
  int curveType;
};

}  // namespace client
