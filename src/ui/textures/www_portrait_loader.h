#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/routine.h"
#include "script-host/support/singleton.h"
#include "script-host/vm/lua_ref.h"
#include "ui/textures/picture_download.h"
#include "ui/textures/ui_texture.h"

namespace client {

/// Fetches player portraits, one at a time and through the disk cache, and notice pictures. Its
/// routines run on the application driver.
class WWWPortraitLoader : public Singleton<WWWPortraitLoader> {
 public:
  /// The place in the registry of the table that gets the answers, or -1.
  int get_luaHeadPortraitHandlerRef() const { return handler_.index(); }
  void set_luaHeadPortraitHandlerRef(int reference) { handler_.SetIndex(reference); }

  /// Makes the global `HeadPortraitHandler` that table.
  void Init() { handler_ = LuaRef::Global("HeadPortraitHandler"); }

  /// Answers with the table's method `successFuncName(tex, material)`, at once when the material is
  /// cached, or with `failFuncName(tex, defaultIconPath)`. A request that is still waiting gets no
  /// answer when a later one names the same `tex`, or when `tex` is destroyed.
  void LoadOnLinePhoto(const std::string& strURL, const std::string& successFuncName,
                       const std::string& failFuncName, Handle<OrvanEngine::Object> tex,
                       const std::string& shaderName, const std::string& defaultIconPath);

  /// Shows a notice's picture in the widget, or only has it ready. These go past the queue and the
  /// disk cache, and log a failure.
  void LoadingNoticePic(const std::string& url, int noticeid, Handle<UITexture> tex);
  void AheadLoadingNoticePic(const std::string& url, int noticeid);

  /// The disk cache.
  bool SaveImageToLocal(const std::string& url, const base::Bytes& pngbytes) const {
    return ImageCache().Save(url, pngbytes);
  }
  void DeleteImageFromLocal(const std::string& wwwUrl) const { ImageCache().Delete(wwwUrl); }
  std::string generateLocalPath(const std::string& wwwUrl) const {
    return ImageCache().PathOf(wwwUrl);
  }

  /// A download that is running still gives its answer.
  void ClearList() { URLs.clear(); }

  /// The queue rests until the next request, and then begins with the download that was stopped.
  void StopDownCoro();

  /// A GIF is decoded as its download ends, so there is never a decoding to stop.
  void StopGifCoro() {}

  void Reset();

 private:
  using Request = std::shared_ptr<const URLInfo>;

  void CheckDownLoad();
  OrvanEngine::Routine DownloadImage(Request request);
  void Answer(const URLInfo& request, const Ref<OrvanEngine::Material>& material) const;

  LuaRef handler_;
  std::vector<Request> URLs;  // The first may be in work.
  Ref<OrvanEngine::Coroutine> downCoro;
};

}  // namespace client
