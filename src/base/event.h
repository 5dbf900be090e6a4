#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "base/delegate.h"

/// An ordered list of handlers. A handler may be in it more than once.
///
/// Raising calls the handlers that were there when it began, so they may add, remove and even
/// destroy the event. It allocates nothing, and skips handlers whose object is gone.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  /// An empty handler changes nothing.
  void Add(Handler handler) {
    if (!handler) return;
    List& list = Edit();
    std::erase_if(list, [](const Handler& old) { return !old; });
    list.push_back(std::move(handler));
  }

  /// Takes out the last handler that equals this one, if any.
  void Remove(const Handler& handler) {
    List& list = Edit();
    const auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last != list.rend()) list.erase(std::prev(last.base()));
  }

  void Clear() { handlers_.reset(); }

  /// Whether it has handlers.
  explicit operator bool() const { return handlers_ && !handlers_->empty(); }

  void operator()(Args... args) const {
    const std::shared_ptr<const List> snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (handler) handler(args...);
    }
  }

  /// In an Any, an event is one handler that calls all of its handlers.
  Ref<HostObject> ToObject() const { return *this ? Handler(*this).ToObject() : nullptr; }
  static Event FromObject(HostObject* object) {
    Event event;
    event.Add(Handler::FromObject(object));
    return event;
  }

 private:
  using List = std::vector<Handler>;

  /// The list to change: a copy, while a raise or another event shares it.
  List& Edit() {
    if (handlers_.use_count() != 1)
      handlers_ = std::make_shared<List>(handlers_ ? *handlers_ : List());
    return *handlers_;
  }

  std::shared_ptr<List> handlers_;
};
