/*
 * Copies a movie from the pack into a file of the cache folder and calls back with its path. The
 * asset is loaded and its bytes are fetched on the calling thread, WriteCopy hashes and writes
 * them on a worker, and the callback runs from the frame loop. A missing asset or a failed write
 * ends in a log line and no callback.
 */
#include "resources/movies/movie_cache.h"

#include <filesystem>
#include <memory>

#include "base/crypto/digest.h"
#include "base/file.h"
#include "base/log.h"
#include "base/worker.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/frame_loop.h"
#include "resources/loader/res_loader.h"
#include "script-host/vm/lua_wrapper.h"

using namespace OrvanEngine;

namespace client {
namespace {

using Done = std::function<void(const std::string&)>;

std::optional<std::string> WriteCopy(const std::string& folder, const std::filesystem::path& name,
                                     const base::Bytes& content) {
  // For "movie/intro.mp4" the file name is "intro_", the digest and ".mp4". The folder part of the
  // resource name is dropped, and the digest keeps different contents apart.
  const std::string path =
      fmt::format("{}/{}_{}{}", folder, name.stem().string(), base::Md5Hex(base::AsText(content)),
                  name.extension().string());
  try {
    if (!base::FileExists(path)) base::WriteFileAtomically(path, content);
    return path;
  } catch (const base::Error& error) {
    // The error is handled here because this runs on the worker, where no caller could catch it.
    base::LogError("{}", error.what());
    return std::nullopt;
  }
}

void SaveForScript(const std::string& resName, const LuaRef& callback) {
  SaveResToFsAsync(resName, [callback](const std::string& path) { callback.Call(path); });
}

}  // namespace

Ref<Object> LoadMovieResource(const std::string& resName, std::string_view operation) {
  Ref<Object> asset = ResLoader::Load(resName);
  if (!asset) base::LogError("QVMoviePlayer|{} invalid res: {}", operation, resName);
  return asset;
}

void SaveResToFsAsync(const std::string& resName, Done done) {
  const Ref<Object> asset = LoadMovieResource(resName, "SaveResToFsAsync");
  if (!asset) return;
  const Ref<TextAsset> raw = Cast<TextAsset>(asset);
  // Even this answer, known at once, is posted, so the callback never runs inside the call that
  // asked for it.
  if (!raw) return FrameLoop::Post([done] { done(""); });

  // The callback belongs to the main thread. The worker only carries the pointer, and hands it
  // back.
  base::StartWorker([resName, content = raw->get_bytes(),
                     folder = Application::get_temporaryCachePath(),
                     carried = std::make_shared<Done>(std::move(done))](std::stop_token) mutable {
    // The captures are initialised on the worker, so WriteCopy runs there and only the body waits
    // for the frame loop. Moving the pointer leaves the worker no share in the callback, which may
    // hold a script reference.
    FrameLoop::Post([path = WriteCopy(folder, resName, content), done = std::move(carried)] {
      if (path) (*done)(*path);
    });
  });
}

void LuaQVMoviePlayerTool::RegisterToLua(LuaState lua) {
  const BoundFunction functions[] = {{"SaveResToFsAsync", EntryFromTop<&SaveForScript>, nullptr}};
  LuaWrapper::RegisterTypeAndFunctionsToLua(lua, *base::TypeOf<LuaQVMoviePlayerTool>(), functions);
}

}  // namespace client
