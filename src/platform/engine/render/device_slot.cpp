/*
 * Links the slots that hold a copy into one list through their own pointers, so that ReleaseAll
 * can free every copy before the device goes.
 */
#include "platform/engine/render/device_slot.h"

#include <utility>

namespace OrvanEngine {

void DeviceSlot::Hold(std::unique_ptr<DeviceCopy> copy) {
  copy_ = std::move(copy);
  previous_ = nullptr;
  next_ = std::exchange(first_, this);
  if (next_) next_->previous_ = this;
}

void DeviceSlot::Release() {
  if (!copy_) return;
  (previous_ ? previous_->next_ : first_) = next_;
  if (next_) next_->previous_ = previous_;
  copy_.reset();
}

void DeviceSlot::ReleaseAll() {
  while (first_) first_->Release();
}

}  // namespace OrvanEngine
