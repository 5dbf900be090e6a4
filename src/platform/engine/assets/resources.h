#pragma once

#include "platform/engine/scene/object.h"

namespace OrvanEngine {

/// Keeps what has been loaded from bundles, until a sweep finds it unused.
class SK_STATIC Resources {
 public:
  /// Destroys the loaded assets and templates that nothing uses. A use is a Ref, a script's value
  /// or an authored field. So code that keeps a template, or a component of one, keeps it in a Ref.
  static void UnloadUnusedAssets();

  SK_HOST_SECTION;

  static void Keep(Ref<Object> loaded);
};

}  // namespace OrvanEngine
