/*
 * Answers a request for a picture from the material pool at once, or from a coroutine that
 * downloads it. Both ways end in Answer, which updates the widget before it calls the Lua method,
 * so the script finds the picture in place.
 */
#include "ui/textures/net_texture_loader.h"

#include "base/log.h"

namespace client {

using namespace OrvanEngine;

void NetTextureLoader::LoadNetTexture(const std::string& strURL, const std::string& successFuncName,
                                      const std::string& failFuncName) {
  base::LogError("strURL:{}", strURL);
  NowURL = strURL;
  URLInfo request{strURL, successFuncName, failFuncName, TexToSet, ShaderName, defaultIconPath};
  if (const Ref<Material> cached = TextureMgr::Instance().GetPoolTexture(strURL)) {
    base::LogError("strURL1:{}", strURL);
    Answer(request, cached);
  } else {
    base::LogError("strURL2:{}", strURL);
    downCoro = StartCoroutine(DownloadImage(std::move(request)));
  }
}

// Takes the request by value: PictureDownload keeps a reference to it, which must stay valid
// across the co_await.
Routine NetTextureLoader::DownloadImage(URLInfo request) {
  PictureDownload download(request, Cache(), PictureDownload::Tracing::kOn);
  co_await download.Begin();
  Answer(request, download.Finish());
}

void NetTextureLoader::Answer(const URLInfo& request, const Ref<Material>& material) {
  // A failed load leaves the widget's present picture alone.
  if (material && TexToSet && TexToSet->get_material() != material) {
    TexToSet->set_material(material);
  }
  const std::string& function = material ? request.m_successFuncName : request.m_failFuncName;
  if (function.empty() || !luaBe) return;
  luaBe->Object_ref().CallMethod(function, request.m_tex,
                                 material ? Any(material) : Any(request.m_defaultIconPath));
}

}  // namespace client
