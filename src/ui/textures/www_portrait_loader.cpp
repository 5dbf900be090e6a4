/*
 * Serves portraits through a queue with one download at a time, and notice pictures through
 * separate coroutines. A portrait request that the texture pool cannot answer joins the queue, and
 * CheckDownLoad works from its front. DownloadImage fetches one picture, answers the script table
 * by method name, and calls CheckDownLoad again, which keeps the queue moving. The coroutine
 * handle is what marks the queue as busy.
 */
#include "ui/textures/www_portrait_loader.h"

#include <algorithm>

#include "base/log.h"
#include "script-host/driver/global_update.h"
#include "ui/textures/texture_mgr.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The url is taken by value, because the coroutine runs on after the caller's string may be gone.
Routine DownloadNotice(std::string url, Handle<UITexture> tex) {
  const Ref<WebRequest> request = WebRequest::Get(url);
  co_await request;

  std::optional<Image> image = TryDecodeImage(request->get_bytes());
  if (request->get_error() || !image) {
    base::LogError("LoadingNotice  error ----------------------------------{}",
                   request->get_error().value_or("The reply is no picture"));
    co_return;
  }
  const Ref<Material> material =
      TextureMgr::Instance().LoadNetImage(url, TextureMgr::kDefaultShader, std::move(*image));
  // The widget may be destroyed during the download, or be null from the start when the picture is
  // only loaded ahead.
  if (tex) tex->set_material(material);
}

}  // namespace

void WWWPortraitLoader::LoadOnLinePhoto(const std::string& strURL,
                                        const std::string& successFuncName,
                                        const std::string& failFuncName, Handle<Object> tex,
                                        const std::string& shaderName,
                                        const std::string& defaultIconPath) {
  URLInfo request{strURL, successFuncName, failFuncName, tex, shaderName, defaultIconPath};
  if (const Ref<Material> cached = TextureMgr::Instance().GetPoolTexture(strURL)) {
    if (tex) Answer(request, cached);
    return;
  }
  // The front request is spared even for the same target, since its download may be running. The
  // captured head is a copy, so it stays comparable while erase_if shifts the elements.
  std::erase_if(URLs, [&, head = URLs.empty() ? nullptr : URLs.front()](const Request& waiting) {
    return waiting != head && waiting->m_tex == tex;
  });
  URLs.push_back(std::make_shared<URLInfo>(std::move(request)));
  CheckDownLoad();
}

// A request leaves the queue before it is answered, since the answer may change the queue.
void WWWPortraitLoader::CheckDownLoad() {
  // Passes over requests whose target is gone, answers those whose picture has reached the pool
  // since, and stops at the first that needs a download.
  while (!URLs.empty() && (!downCoro || downCoro->get_isDone())) {
    const Request head = URLs.front();
    const Ref<Material> cached = TextureMgr::Instance().GetPoolTexture(head->m_strURL);
    if (head->m_tex && !cached) {
      downCoro = GlobalUpdate::get_Instance()->StartCoroutine(DownloadImage(head));
      return;
    }
    URLs.erase(URLs.begin());
    // A live target has a cached material here, as the other case returned above.
    if (head->m_tex) Answer(*head, cached);
  }
}

Routine WWWPortraitLoader::DownloadImage(Request request) {
  const Ref<WWWPortraitLoader> keep_alive = this;
  PictureDownload download(*request, ImageCache(), PictureDownload::Tracing::kOff);
  co_await download.Begin();

  // The handle is cleared and the request removed before the answer, so a handler that asks for
  // another portrait can start its download at once. CheckDownLoad below then finds the queue busy
  // and leaves it alone.
  downCoro = nullptr;
  // Removed by identity and not by position, since ClearList may have emptied the queue meanwhile
  // and new requests may have followed.
  std::erase(URLs, request);
  Answer(*request, download.Finish());
  CheckDownLoad();
}

void WWWPortraitLoader::Answer(const URLInfo& request, const Ref<Material>& material) const {
  if (material) {
    handler_.CallMethod(request.m_successFuncName, request.m_tex, material);
  } else {
    handler_.CallMethod(request.m_failFuncName, request.m_tex, request.m_defaultIconPath);
  }
}

void WWWPortraitLoader::LoadingNoticePic(const std::string& url, int /*noticeid*/,
                                         Handle<UITexture> tex) {
  if (const Ref<Material> cached = TextureMgr::Instance().GetPoolTexture(url)) {
    if (tex) tex->set_material(cached);
  } else {
    GlobalUpdate::get_Instance()->StartCoroutine(DownloadNotice(url, tex));
  }
}

void WWWPortraitLoader::AheadLoadingNoticePic(const std::string& url, int noticeid) {
  LoadingNoticePic(url, noticeid, nullptr);
}

void WWWPortraitLoader::StopDownCoro() {
  if (const Ref<Coroutine> running = std::exchange(downCoro, nullptr)) running->Stop();
}

void WWWPortraitLoader::Reset() {
  ClearList();
  StopDownCoro();
}

}  // namespace client
