#pragma once
#include <functional>
#include <vector>

namespace duel {

// An event with any number of handlers, raised in the order they were added.
// Handlers added or removed while it is raised take effect from the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void add(Handler h) { handlers_.push_back(std::move(h)); }
  void set(Handler h) {
    handlers_.clear();
    add(std::move(h));
  }
  void clear() { handlers_.clear(); }
  bool hasHandlers() const { return !handlers_.empty(); }
  std::size_t handlerCount() const { return handlers_.size(); }

  void raise(Args... args) const {
    auto copy = handlers_;
    for (auto& h : copy)
      if (h) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace duel
