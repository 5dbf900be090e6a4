#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene/object.h"
#include "script-host/vm/lua_state.h"

namespace client {

/// The asset of that name. When there is none, it logs which operation of the movie player asked.
Ref<OrvanEngine::Object> LoadMovieResource(const std::string& resName, std::string_view operation);

/// Makes a file of a movie that the pack holds as raw bytes, in the temporary cache folder. The
/// file is named after its content, so it is written once, and it is whole or absent.
///
/// In a later frame `done` gets its path, or the empty text for an asset of another kind. A failure
/// is logged instead.
void SaveResToFsAsync(const std::string& resName, std::function<void(const std::string&)> done);

/// Gives scripts SaveResToFsAsync(resName, callback).
class SK_STATIC LuaQVMoviePlayerTool {
 public:
  SK_HOST_SECTION;

  static void RegisterToLua(LuaState lua);
};

}  // namespace client
