#pragma once

#include "platform/engine/assets/asset.h"

namespace client {

/// An asset that makes its bundle depend on another.
class LinkedAsset : public OrvanEngine::Asset {
 public:
  Ref<OrvanEngine::TextAsset> text;
};

}  // namespace client
