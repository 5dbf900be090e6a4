#pragma once

#include <string>

#include "script-host/behaviours/lua_behaviour.h"
#include "ui/textures/picture_download.h"
#include "ui/textures/texture_mgr.h"

namespace client {

/// Loads a picture from the web, through the disk cache, into one texture widget. Every step writes
/// a line to the error log.
class NetTextureLoader : public OrvanEngine::ScriptComponent {
 public:
  std::string LocalRelativeSavePath = ImageCache::kDefaultFolder;
  Handle<LuaBehaviour> luaBe;  ///< Its table gets the answers.
  Handle<UITexture> TexToSet;
  std::string ShaderName = TextureMgr::kDefaultShader;
  std::string defaultIconPath;
  SK_TRANSIENT std::string NowURL;  ///< The one last asked for.

  /// Answers with the method `successFuncName(widget, material)`, at once when the material is
  /// cached, or with `failFuncName(widget, defaultIconPath)`. Either name may be empty.
  void LoadNetTexture(const std::string& strURL, const std::string& successFuncName,
                      const std::string& failFuncName);

  /// The disk cache.
  bool SaveImageToLocal(const std::string& url, const base::Bytes& pngbytes) const {
    return Cache().Save(url, pngbytes);
  }
  void DeleteImageFromLocal(const std::string& wwwUrl) const { Cache().Delete(wwwUrl); }
  std::string generateLocalPath(const std::string& wwwUrl) const { return Cache().PathOf(wwwUrl); }

  /// Stops the download that was begun last.
  void StopDownCoro() { StopCoroutine(downCoro); }

  /// A GIF is decoded as its download ends, so there is never a decoding to stop.
  void StopGifCoro() {}

  void Reset() { StopDownCoro(); }

 private:
  ImageCache Cache() const { return ImageCache(LocalRelativeSavePath); }
  OrvanEngine::Routine DownloadImage(URLInfo request);
  void Answer(const URLInfo& request, const Ref<OrvanEngine::Material>& material);

  Ref<OrvanEngine::Coroutine> downCoro;
};

}  // namespace client
