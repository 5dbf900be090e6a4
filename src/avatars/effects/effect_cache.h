#pragma once

#include <list>
#include <string_view>

#include "base/handle.h"

namespace client {

class EffectController;

/// Stopped effects, waiting to be handed out again for their resource path.
///
/// The most recently returned effect is at the front, and is handed out first. An effect is at
/// most once in the list, and one handed out is no longer in it. The cache refers to effects; their
/// scene objects belong to the scene, inactive, and only `Clear(true)` destroys them.
class EffectCache {
 public:
  static constexpr int CACHE_SIZE = 5000;

  /// The most recently returned effect of that exact path whose object still exists, taken out
  /// of the list; none when there is no such effect. Destroyed entries are passed over.
  Handle<EffectController> GetEffect(std::string_view effectPathFilename);

  /// Puts a stopped effect at the front; an effect is in one cache at most. At capacity the oldest
  /// entry is dropped first; its object stays in the scene, unreachable. An empty, destroyed or
  /// already cached effect changes nothing.
  void RecycleEffect(Handle<EffectController> effectController);

  /// Empties the list; with `destory`, destroys the object of every cached effect first.
  void Clear(bool destory);

  std::size_t size() const { return mCacheElementList.size(); }

 private:
  using List = std::list<Handle<EffectController>>;

  List mCacheElementList;
  // Nodes that left the list, kept for the next returns so that a warm cache allocates nothing.
  List mSpareNodes;
};

}  // namespace client
