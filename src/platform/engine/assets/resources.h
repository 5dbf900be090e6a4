#pragma once

#include <string>

#include "platform/engine/scene/object.h"

namespace OrvanEngine {

/// Keeps what has been loaded from bundles, until a sweep finds it unused; and holds the assets
/// built into the application, which live as long as it does.
class SK_STATIC Resources {
 public:
  /// The built-in asset of that path, or none.
  static Ref<Object> Load(const std::string& path);

  /// Destroys the loaded assets and templates that nothing uses. A use is a Ref, a script's value
  /// or an authored field. So code that keeps a template, or a component of one, keeps it in a Ref.
  static void UnloadUnusedAssets();

  SK_HOST_SECTION;

  static void Keep(Ref<Object> loaded);

  /// Builds an asset into the application under a path; a later one takes the path over.
  static void AddBuiltIn(const std::string& path, Ref<Object> asset);
};

}  // namespace OrvanEngine
