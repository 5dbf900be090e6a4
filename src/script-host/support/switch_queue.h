#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

#include "base/error.h"

namespace client {

/// Hands items from one thread to another, which takes the lock once for a whole batch:
///
///   queue.Switch();
///   while (!queue.Empty()) Use(queue.Pop());
///
/// Push is the producer's; all else is the consumer's.
template <class T>
class SwitchQueue {
 public:
  explicit SwitchQueue(std::size_t capacity = 0) {
    mConsumeQueue.reserve(capacity);
    mProduceQueue.reserve(capacity);
  }

  void Push(T item) {
    const std::lock_guard lock(mutex_);
    mProduceQueue.push_back(std::move(item));
  }

  /// Exchanges the two queues. What has not been popped comes back with the next switch.
  void Switch() {
    mConsumeQueue.erase(mConsumeQueue.begin(), mConsumeQueue.begin() + std::exchange(popped_, 0));
    const std::lock_guard lock(mutex_);
    mConsumeQueue.swap(mProduceQueue);
  }

  bool Empty() const { return popped_ == mConsumeQueue.size(); }

  /// Throws Error when empty.
  T Pop() {
    if (Empty()) base::Fail("Queue empty.");
    return std::move(mConsumeQueue[popped_++]);
  }

  void Clear() {
    const std::lock_guard lock(mutex_);
    mConsumeQueue.clear();
    mProduceQueue.clear();
    popped_ = 0;
  }

 private:
  std::vector<T> mConsumeQueue;
  std::size_t popped_ = 0;

  std::mutex mutex_;
  std::vector<T> mProduceQueue;
};

}  // namespace client
