#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/video/movie_source.h"

namespace OrvanEngine {

/// An MP4 file in a bundle. Nothing of it is decoded until it plays.
class VideoClip final : public Asset {
 public:
  SK_HOST_SECTION;

  /// Takes the file. Throws Error for one that does not start as an MP4 file does.
  void Load(base::ByteView file) override;

  MovieSource source() const { return {get_name(), file_}; }

 protected:
  void Unload() override { file_.reset(); }

 private:
  std::shared_ptr<const base::Bytes> file_ = std::make_shared<base::Bytes>();
};

}  // namespace OrvanEngine
