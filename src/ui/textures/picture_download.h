#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/render/image.h"
#include "platform/engine/render/material.h"
#include "platform/engine/web/web_request.h"
#include "ui/textures/image_cache.h"

namespace client {

/// One request for a picture.
struct URLInfo {
  std::string m_strURL;
  std::string m_successFuncName;
  std::string m_failFuncName;
  Handle<OrvanEngine::Object> m_tex;  ///< The widget that it is for.
  std::string m_shaderName;
  std::string m_defaultIconPath;  ///< Handed back to the scripts on failure.
};

/// Nothing for bytes that are no picture.
std::optional<OrvanEngine::Image> TryDecodeImage(base::ByteView file);

/// Gets one picture, from the disk cache or else from the web, and makes its material:
///
///   co_await download.Begin();
///   const Ref<Material> material = download.Finish();
class PictureDownload {
 public:
  /// Whether every step writes a line to the error log.
  enum class SK_HOST_ONLY Tracing { kOff, kOn };

  /// The request must outlive the download.
  PictureDownload(const URLInfo& info, ImageCache cache, Tracing tracing)
      : info_(info), cache_(std::move(cache)), tracing_(tracing) {}

  Ref<OrvanEngine::AsyncOperation> Begin();

  /// Puts the picture into both caches; a GIF goes to the disk as a PNG of its first frame. Empty
  /// when the request failed or brought no picture.
  Ref<OrvanEngine::Material> Finish();

 private:
  Ref<OrvanEngine::Material> FinishLocal();
  Ref<OrvanEngine::Material> FinishGif();
  Ref<OrvanEngine::Material> FinishOther();
  Ref<OrvanEngine::Material> MakeMaterial(std::optional<OrvanEngine::Image> image) const;
  void Trace(std::string_view step, std::string_view detail = {}) const;

  const URLInfo& info_;
  ImageCache cache_;
  Tracing tracing_;
  std::string m_localStrURL;  // Empty unless the picture is on the disk.
  Ref<OrvanEngine::WebRequest> request_;
};

}  // namespace client
