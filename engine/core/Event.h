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

  // Returns an id that remove() takes.
  std::size_t add(Handler h) {
    handlers_.push_back({++lastId_, std::move(h)});
    return lastId_;
  }
  void remove(std::size_t id) {
    std::erase_if(handlers_, [id](const Slot& s) { return s.id == id; });
  }
  void set(Handler h) {
    handlers_.clear();
    add(std::move(h));
  }
  void clear() { handlers_.clear(); }
  bool hasHandlers() const { return !handlers_.empty(); }
  std::size_t handlerCount() const { return handlers_.size(); }

  void raise(Args... args) const {
    auto copy = handlers_;
    for (auto& s : copy)
      if (s.fn) s.fn(args...);
  }

 private:
  struct Slot {
    std::size_t id;
    Handler fn;
  };
  std::vector<Slot> handlers_;
  std::size_t lastId_ = 0;
};

}  // namespace duel
