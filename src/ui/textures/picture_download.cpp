/*
 * Fetches a picture in two halves, around the wait for one web request. Begin looks for a file on
 * the disk and points the request at that or at the web. Finish tells the two apart by
 * m_localStrURL, decodes the reply and hands the image to TextureMgr, and it needs the request
 * that Begin stored. A picture from the web is also written to the disk, but only once it has
 * decoded.
 */
#include "ui/textures/picture_download.h"

#include <chrono>

#include "base/file.h"
#include "base/log.h"
#include "ui/textures/texture_mgr.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr std::chrono::seconds kTimeout{5};

// "image/GIF" counts as a GIF; a missing header, or one without a slash, does not.
bool IsGif(const WebRequest& reply) {
  const std::string type = reply.GetResponseHeader("CONTENT-TYPE").value_or("");
  const std::size_t slash = type.find('/');
  return slash != type.npos && base::ToLower(type.substr(slash + 1)) == "gif";
}

}  // namespace

std::optional<Image> TryDecodeImage(base::ByteView file) {
  try {
    return Image::Decode(file);
  } catch (const base::Error&) {
    return std::nullopt;
  }
}

Ref<AsyncOperation> PictureDownload::Begin() {
  const std::string path = cache_.PathOf(info_.m_strURL);
  Trace("CheckDownLoad");
  Trace("CheckDownLoad1:", info_.m_strURL);
  Trace("imagePath:", path);
  // As a file URL, a saved picture goes through the same request and wait as one from the web.
  if (base::FileExists(path)) m_localStrURL = "file://" + path;
  Trace(m_localStrURL.empty() ? "CheckDownLoad2" : "CheckDownLoad3:", m_localStrURL);

  const std::string& url = m_localStrURL.empty() ? info_.m_strURL : m_localStrURL;
  Trace("DownloadImage");
  Trace("DownloadImage1:", url);
  return request_ = WebRequest::Get(url, kTimeout);
}

Ref<Material> PictureDownload::Finish() {
  if (const std::optional<std::string> error = request_->get_error()) {
    Trace("wr.error = ", *error);
    Trace("DownloadImage10");
    if (!info_.m_failFuncName.empty()) Trace("DownloadImage11");
    return nullptr;
  }
  if (!m_localStrURL.empty()) return FinishLocal();
  Trace("DownloadImage3");
  return IsGif(*request_) ? FinishGif() : FinishOther();
}

Ref<Material> PictureDownload::FinishLocal() {
  Trace("DownloadImage2:", info_.m_strURL);
  Trace("DownloadImage2:", info_.m_shaderName);
  std::optional<Image> image = TryDecodeImage(request_->get_bytes());
  // The present request still fails.
  if (!image) cache_.Delete(info_.m_strURL);  // So that the next request asks the web again.
  return MakeMaterial(std::move(image));
}

Ref<Material> PictureDownload::FinishGif() {
  Trace("DownloadImage4");
  std::optional<Image> first_frame = TryDecodeImage(request_->get_bytes());
  Trace("DownloadImage5");
  Trace(first_frame ? "DownloadImage6" : "DownloadImage7");
  if (!first_frame) return nullptr;

  // The PNG must be made before the image is moved away below.
  cache_.Save(info_.m_strURL, first_frame->EncodePng());
  const Ref<Material> material = MakeMaterial(std::move(first_frame));
  Trace("DownloadImage8");
  return material;
}

Ref<Material> PictureDownload::FinishOther() {
  Trace("DownloadImage9");
  std::optional<Image> image = TryDecodeImage(request_->get_bytes());
  // Undecodable replies are kept off the disk, where they would be read in place of the web.
  if (image) cache_.Save(info_.m_strURL, request_->get_bytes());
  return MakeMaterial(std::move(image));
}

// Uses the web URL even for a picture from the disk, so that a later pool lookup by that URL finds
// it.
Ref<Material> PictureDownload::MakeMaterial(std::optional<Image> image) const {
  if (!image) return nullptr;
  return TextureMgr::Instance().LoadNetImage(info_.m_strURL, info_.m_shaderName, std::move(*image));
}

void PictureDownload::Trace(std::string_view step, std::string_view detail) const {
  if (tracing_ == Tracing::kOn) base::LogError("{}{}", step, detail);
}

}  // namespace client
