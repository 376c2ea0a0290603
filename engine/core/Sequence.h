#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace duel {

// A timed sequence: a coroutine that reads top to bottom like the numbered
// steps it plays, with waits between them:
//
//   Sequence CountDown() {
//     panel->setActive(true);
//     co_await wait(0.2f);
//     ...
//   }
//
// A component starts one with runSequence(); its first step runs at once, up
// to its first wait. Waits are in scaled game time and always last at least
// until the next frame. A sequence may co_await another Sequence, which then
// runs to its end before the caller goes on.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Seconds, Frame, Until, Child };

  struct promise_type {
    WaitKind kind = WaitKind::None;
    double resumeAt = 0.0;
    std::uint64_t waitFrame = 0;  // the frame in which the wait began
    std::function<bool()> until;
    Handle child;   // the sequence this one is awaiting
    Handle parent;  // the sequence awaiting this one
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        if (h.promise().parent) return h.promise().parent;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() { destroy(); }

  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // co_await of a sequence inside another: the inner one starts at once.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    parent.promise().kind = WaitKind::Child;
    parent.promise().child = h_;
    h_.promise().parent = parent;
    return h_;
  }
  void await_resume() {
    if (!h_) return;
    if (Handle parent = h_.promise().parent) {
      parent.promise().kind = WaitKind::None;
      parent.promise().child = {};
    }
    h_.promise().parent = {};
    if (h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
double sequenceNow();
std::uint64_t sequenceFrame();
}  // namespace detail

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = Sequence::WaitKind::Seconds;
    p.resumeAt = detail::sequenceNow() + seconds;
    p.waitFrame = detail::sequenceFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().kind = Sequence::WaitKind::Frame;
    h.promise().waitFrame = detail::sequenceFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle h) {
    h.promise().kind = Sequence::WaitKind::Until;
    h.promise().until = std::move(pred);
    h.promise().waitFrame = detail::sequenceFrame();
  }
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitFrame nextFrame() { return {}; }
inline WaitUntil until(std::function<bool()> pred) { return {std::move(pred)}; }

}  // namespace duel
