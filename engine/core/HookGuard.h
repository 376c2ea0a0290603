#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace duel {

class Component;

// The hooks the platform calls on a component (one bit each, so that a
// component's fault is logged once per hook however often it repeats).
enum class Hook : std::uint8_t {
  FirstFrame, PhysicsStep, Frame, AfterFrame, Destroyed, Sequence, DelayedCall, Contact, Sensor, Pressed, Click,
  Tween,
};

// One component's fault must not take the game down: an exception thrown
// inside a hook stops that call only. The first fault of each hook of a
// component is written to the debug log with the entity and the component
// ("Hook fault: Frame of Mole on 'Mole 3': ..."); every fault is counted,
// so the test harness can fail a test on any of them.
namespace hooks {
// Logs (once per component and hook) and counts a fault; `owner` may be null
// for the scene's own calls.
void fault(const Component* owner, Hook hook, const std::string& what);
std::uint64_t faultCount();
const char* name(Hook hook);
// The log line's text for a fault.
std::string describe(const Component* owner, Hook hook, const std::string& what);

// Runs f; an exception thrown from it is turned into a fault. True when f returned normally.
template <class F>
bool guarded(const Component* owner, Hook hook, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    fault(owner, hook, e.what());
  } catch (...) {
    fault(owner, hook, "an exception of unknown type");
  }
  return false;
}
}  // namespace hooks

}  // namespace duel
