#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/render/device_slot.h"

namespace OrvanEngine {

/// Trilinear differs from Bilinear only for a texture with mipmaps.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// Something that a shader can sample. Each side has from 1 to kMaxImageSide pixels.
class Texture : public Asset {
 public:
  int get_width() const { return width_; }
  int get_height() const { return height_; }
  FilterMode get_filterMode() const { return filterMode_; }
  void set_filterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode get_wrapMode() const { return wrapMode_; }
  void set_wrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

  SK_HOST_SECTION;

  DeviceSlot& device_slot() const { return slot_; }

 protected:
  Texture() = default;

  void Unload() override { slot_.Release(); }

  /// Throws Error for a size out of range.
  void SetSize(int width, int height);

 private:
  int width_ = 1;
  int height_ = 1;
  SK_AUTHORED FilterMode filterMode_ = FilterMode::Bilinear;
  SK_AUTHORED TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  mutable DeviceSlot slot_;
};

}  // namespace OrvanEngine
