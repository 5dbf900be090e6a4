#include "platform/engine/video/video_clip.h"

namespace OrvanEngine {

void VideoClip::Load(base::ByteView file) {
  // The first box: its size, then its type.
  if (file.size() < 8 || base::AsText(file.subspan(4, 4)) != "ftyp") base::Fail("Not an MP4 file");
  file_ = std::make_shared<base::Bytes>(base::ToBytes(file));
}

}  // namespace OrvanEngine
