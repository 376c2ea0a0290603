/*
 * Turns faults caught in component hooks into debug log lines and keeps a process-wide count of
 * them. fault() counts first, then asks the owner whether this hook has already been reported, and
 * only a new fault goes through describe() to DebugLog.
 */
#include "engine/core/HookGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace duel::hooks {

namespace {
std::uint64_t& counter() {
  static std::uint64_t n = 0;
  return n;
}

// "duel::whackamole::Mole" -> "Mole": the class as the game names it.
std::string className(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && plain ? plain.get() : mangled;
  std::size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace

const char* name(Hook hook) {
  switch (hook) {
    case Hook::FirstFrame: return "first frame";
    case Hook::PhysicsStep: return "physics step";
    case Hook::Frame: return "frame";
    case Hook::AfterFrame: return "after frame";
    case Hook::Destroyed: return "destroy";
    case Hook::Sequence: return "timed sequence";
    case Hook::DelayedCall: return "delayed call";
    case Hook::Contact: return "contact";
    case Hook::Sensor: return "sensor";
    case Hook::Pressed: return "touch";
    case Hook::Click: return "click";
    case Hook::Tween: return "tween";
  }
  // Reached only by a value outside the enumerators.
  return "hook";
}

std::string describe(const Component* owner, Hook hook, const std::string& what) {
  std::string where = owner ? className(*owner) + " on '" + owner->entity().name + "'" : "the scene";
  return std::string("Hook fault: ") + name(hook) + " of " + where + ": " + what;
}

void fault(const Component* owner, Hook hook, const std::string& what) {
  // Counted before the early return, so repeats that are not logged still show in faultCount().
  ++counter();
  // Without an owner there is nowhere to remember earlier faults, so each one is logged.
  if (owner && !owner->noteFault(hook)) return;  // logged before
  DebugLog::write(describe(owner, hook, what));
}

std::uint64_t faultCount() { return counter(); }

}  // namespace duel::hooks
