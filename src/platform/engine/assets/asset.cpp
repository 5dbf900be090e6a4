/*
 * Ends an asset by burying it in the world, then unloading it, then marking it destroyed.
 */
#include "platform/engine/assets/asset.h"

#include "base/text.h"
#include "platform/engine/scene/world.h"

namespace OrvanEngine {

void Asset::DestroyNow() {
  World::Get().Bury(this);
  Unload();
  MarkDestroyed();
}

std::string TextAsset::get_text() const {
  return std::string(base::SkipByteOrderMark(base::AsText(bytes_)));
}

}  // namespace OrvanEngine
