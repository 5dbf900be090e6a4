#pragma once

#include <cstdint>
#include <memory>

namespace OrvanEngine {

/// What the graphics device made of an asset: its buffers, texture or programs.
class DeviceCopy {
 public:
  virtual ~DeviceCopy() = default;

  std::uint64_t revision = 0;  ///< That of the asset when it was last uploaded.
};

/// Where an asset keeps its DeviceCopy. The copy goes with the asset, or with the device.
class DeviceSlot {
 public:
  DeviceSlot() = default;
  ~DeviceSlot() { Release(); }
  DeviceSlot(const DeviceSlot&) = delete;
  DeviceSlot& operator=(const DeviceSlot&) = delete;

  /// Counts the changes of the asset, from 1.
  std::uint64_t revision() const { return revision_; }
  void MarkChanged() { ++revision_; }

  bool has_copy() const { return copy_ != nullptr; }

  /// The copy, made on first use. A slot is always asked for the same `Copy`.
  template <class Copy>
  Copy& Get() {
    if (!copy_) Hold(std::make_unique<Copy>());
    return static_cast<Copy&>(*copy_);
  }

  void Release();

  /// For a device that is about to go.
  static void ReleaseAll();

 private:
  void Hold(std::unique_ptr<DeviceCopy> copy);

  std::unique_ptr<DeviceCopy> copy_;
  std::uint64_t revision_ = 1;

  // The slots that hold a copy form a list.
  static inline DeviceSlot* first_ = nullptr;
  DeviceSlot* previous_ = nullptr;
  DeviceSlot* next_ = nullptr;
};

}  // namespace OrvanEngine
