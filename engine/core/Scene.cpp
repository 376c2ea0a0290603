/*
 * Owns the entities of a scene and drives their components, sequences and delayed calls through
 * each frame. runFrame() fixes the order: input, first frames, physics steps, frame hooks,
 * sequences, calls, system advance, after-frame hooks, then destruction. Requests to destroy are
 * only queued during the frame; flushDestroys() carries them out once the component loops are
 * over. Until then destroyed things keep their memory, and lists walked by index are nulled or
 * marked rather than shortened, so hooks may add, stop or destroy things while a loop is running.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace duel {

namespace detail {
// The same clock and frame count that runSequences() tests waits against.
double sequenceNow() { return gameClock().sceneTime; }
std::uint64_t sequenceFrame() { return gameClock().frameCount; }
}  // namespace detail

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() { clear(); }

// The entity is held by unique_ptr, so the returned pointer survives growth of entities_ and stays
// valid until flushDestroys() or clear() frees it.
Entity* Scene::create(const std::string& name, Entity* parent) {
  entities_.push_back(std::make_unique<Entity>(*this, name));
  Entity* e = entities_.back().get();
  if (parent) e->transform().setParent(&parent->transform(), false);
  return e;
}

Entity* Scene::spawn(const Recipe& recipe, Vec3 position, Entity* parent, const std::string& name) {
  Entity* e = create(name.empty() ? "Spawned" : name, parent);
  e->transform().setPosition(position);
  // Runs last, so the recipe already sees the parent and position.
  if (recipe) recipe(*e);
  return e;
}

Entity* Scene::find(const std::string& name) const {
  // Entities awaiting destruction are still stored but must not be found.
  for (auto& e : entities_)
    if (!e->isDestroying() && e->name == name) return e.get();
  return nullptr;
}

std::vector<Entity*> Scene::findAll(const std::string& name) const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (!e->isDestroying() && e->name == name) out.push_back(e.get());
  return out;
}

void Scene::registerComponent(Component& c) {
  c.registered_ = true;
  components_.push_back(&c);
}

// ---- the frame ---------------------------------------------------------

void Scene::runFrame(float dt) {
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->onInput();  // a handler may add a system

  runStarts();
  fixedAccumulator_ += dt;
  int steps = 0;
  // The small tolerance keeps float rounding in the summed dt from putting a due step off to the
  // next frame.
  while (fixedAccumulator_ >= Clock::kFixedStep - 1e-6f && steps < Clock::kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= Clock::kFixedStep;
    ++steps;
    // The count is taken before the loop, so components registered by a hook wait for the next
    // pass.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->live_ && c->started_) hooks::guarded(c, Hook::PhysicsStep, [c] { c->onPhysicsStep(); });
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->onFixedStep(Clock::kFixedStep);
  }
  if (steps == Clock::kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.f;  // give up catching up

  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->onAfterFixedSteps();

  // Components queued during the physics steps get their first frame here, before the frame hooks
  // below.
  runStarts();
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) hooks::guarded(c, Hook::Frame, [c] { c->onFrame(); });
  }

  runSequences();
  runCalls();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->onAdvance(dt);

  // Components added since the last runStarts() are within this count but not started, so they are
  // skipped.
  n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) hooks::guarded(c, Hook::AfterFrame, [c] { c->onAfterFrame(); });
  }

  flushDestroys();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->onEndOfFrame();
}

void Scene::runStarts() {
  while (!pendingStart_.empty()) {
    // Taken out of the member because onFirstFrame() may queue more components; the outer loop
    // then starts those too.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) {
      if (!c || !c->live_ || c->started_ || c->destroying_) continue;
      // Set before the call, so a first frame that throws is not tried again.
      c->started_ = true;
      hooks::guarded(c, Hook::FirstFrame, [c] { c->onFirstFrame(); });
    }
  }
}

// ---- sequences -----------------------------------------------------------

SequenceId Scene::startSequence(Component& owner, Sequence s) {
  // The id 0 tells the caller that nothing was started.
  if (!s.valid() || owner.isDestroying() || !owner.entity().activeInHierarchy()) return 0;
  auto entry = std::make_unique<SeqEntry>();
  entry->id = nextSequenceId_++;
  entry->owner = &owner;
  entry->handle = s.release();
  SeqEntry* raw = entry.get();
  // Stored before the first step, so the sequence can already be stopped by id or owner while that
  // step runs. raw stays valid if the step starts further sequences, since the entry itself is on
  // the heap.
  sequences_.push_back(std::move(entry));
  SequenceId id = raw->id;
  resumeSequence(*raw);  // the first step runs at once
  return id;
}

// Resumes the innermost child, which is the coroutine actually waiting. Returns false once the
// sequence has ended or been stopped and its handle is gone.
bool Scene::resumeSequence(SeqEntry& s) {
  Sequence::Handle leaf = s.handle;
  while (leaf.promise().kind == Sequence::WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
  // The old wait is cleared before resuming, because the coroutine sets its next one during
  // resume().
  leaf.promise().kind = Sequence::WaitKind::None;
  leaf.promise().until = nullptr;
  s.running = true;
  leaf.resume();
  s.running = false;
  if (s.handle.done()) {
    // Copied out first: the promise that holds it dies with the handle.
    std::exception_ptr err = s.handle.promise().error;
    s.handle.destroy();
    s.handle = {};
    s.stopped = true;
    // A sequence that threw is over; its owner's game goes on.
    if (err) hooks::guarded(s.owner, Hook::Sequence, [err] { std::rethrow_exception(err); });
    return false;
  }
  // Stopped from within its own step: stopSequence() left the destruction to this point.
  if (s.stopped) {
    s.handle.destroy();
    s.handle = {};
    return false;
  }
  return true;
}

void Scene::runSequences() {
  double now = gameClock().sceneTime;
  std::uint64_t frame = gameClock().frameCount;
  // Sequences started during this loop have already run their first step and wait for the next
  // frame.
  std::size_t n = sequences_.size();
  for (std::size_t i = 0; i < n; ++i) {
    SeqEntry& s = *sequences_[i];
    if (s.stopped || !s.handle) continue;
    Sequence::Handle leaf = s.handle;
    while (leaf.promise().kind == Sequence::WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    bool ready = false;
    switch (p.kind) {
      case Sequence::WaitKind::None: ready = true; break;
      // The frame test makes even a wait of zero seconds last until a later frame.
      case Sequence::WaitKind::Seconds: ready = frame > p.waitFrame && now >= p.resumeAt - Clock::kTimeEpsilon; break;
      case Sequence::WaitKind::Frame: ready = frame > p.waitFrame; break;
      case Sequence::WaitKind::Until: ready = frame > p.waitFrame && (!p.until || p.until()); break;
      case Sequence::WaitKind::Child: ready = true; break;  // a child that has not started (cannot happen)
    }
    if (ready) resumeSequence(s);
  }
  // Stopped and finished entries keep their slots until here, so the indices above stay valid.
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](const std::unique_ptr<SeqEntry>& s) { return !s->handle; }),
                   sequences_.end());
}

void Scene::stopSequence(SequenceId id) {
  for (auto& s : sequences_) {
    if (s->id != id || !s->handle) continue;
    s->stopped = true;
    // Destroying a coroutine while it executes is undefined behaviour, so a running one is only
    // marked.
    if (!s->running) {
      s->handle.destroy();
      s->handle = {};
    }
  }
}

void Scene::stopSequencesOf(const Component& owner) {
  for (auto& s : sequences_)
    if (s->owner == &owner && s->handle) stopSequence(s->id);
}

bool Scene::isSequenceRunning(SequenceId id) const {
  for (auto& s : sequences_)
    if (s->id == id) return s->handle && !s->stopped;
  return false;
}

std::size_t Scene::sequenceCount() const {
  std::size_t n = 0;
  for (auto& s : sequences_)
    if (s->handle && !s->stopped) ++n;
  return n;
}

// ---- delayed calls -------------------------------------------------------

void Scene::addCall(Component& owner, const std::string& name, float delay, float interval, std::function<void()> fn) {
  if (owner.isDestroying()) return;
  // A negative interval means one call, zero a call every frame, and a positive one a repeat. The
  // stored frame keeps even a call without delay from running in the frame that adds it.
  calls_.push_back({&owner, name, gameClock().sceneTime + std::max(delay, 0.f), interval, gameClock().frameCount,
                    std::move(fn)});
}

void Scene::destroyLater(Entity& e, float delay) {
  Ref<Entity> ref(&e);
  // With a null owner no cancelCallsOf() can match this entry; the Ref makes it do nothing if the
  // entity has gone earlier.
  calls_.push_back({nullptr, "Destroy", gameClock().sceneTime + delay, -1.f, gameClock().frameCount, [ref] {
                      if (Entity* t = ref.get()) t->destroy();
                    }});
}

void Scene::cancelCall(const Component& owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void Scene::cancelCallsOf(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
}

bool Scene::isCallPending(const Component& owner, const std::string& name) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == &owner && c.name == name) return true;
  return false;
}

bool Scene::hasCallsOf(const Component& owner) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == &owner) return true;
  return false;
}

void Scene::runCalls() {
  double now = gameClock().sceneTime;
  std::uint64_t frame = gameClock().frameCount;
  std::size_t n = calls_.size();
  for (std::size_t i = 0; i < n; ++i) {
    CallEntry& c = calls_[i];
    if (c.cancelled || frame <= c.frame || now < c.at - Clock::kTimeEpsilon) continue;
    std::function<void()> fn = c.fn;  // calls_ may grow while it runs
    // The entry is updated before fn runs, because c may dangle once fn adds a call. It also lets
    // a repeating call cancel itself.
    if (c.interval < 0.f) {
      c.cancelled = true;
    } else {
      // Counting from the due time avoids drift: due at 10.0 with interval 0.5 and run at 10.02,
      // it is next due at 10.5.
      c.at = c.interval > 0.f ? c.at + c.interval : now;
      if (c.at < now - Clock::kTimeEpsilon) c.at = now;  // after a hitch, no burst of catch-up calls
      c.frame = frame;
    }
    if (fn) hooks::guarded(c.owner, Hook::DelayedCall, fn);
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const CallEntry& c) { return c.cancelled; }),
               calls_.end());
}

// ---- destroying ----------------------------------------------------------

void Scene::requestDestroy(Entity& e) {
  // The flag lets each entity into the queue once.
  if (e.destroying_) return;
  e.destroying_ = true;
  destroyEntities_.push_back(&e);
}

void Scene::requestDestroy(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  destroyComponents_.push_back(&c);
}

void Scene::destroyComponentNow(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.onDisabled();
  }
  // Stopped before onDestroyed(), so no sequence or call outlives its owner.
  stopSequencesOf(c);
  cancelCallsOf(c);
  hooks::guarded(&c, Hook::Destroyed, [&c] { c.onDestroyed(); });
  std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  // Comes last, so a Ref to the component still resolves inside onDestroyed().
  c.markDead();
}

void Scene::destroyEntityNow(Entity& e) {
  e.destroying_ = true;
  // Children go before the parent's own components. The list is copied because hooks run on the
  // way may change it.
  for (Transform* ch : std::vector<Transform*>(e.transform().children())) destroyEntityNow(ch->entity());
  for (auto& c : e.components_) {
    c->destroying_ = true;
    destroyComponentNow(*c);
  }
  e.markDead();
}

void Scene::flushDestroys() {
  bool any = false;
  // Repeats because onDestroyed() may request further destruction.
  while (!destroyEntities_.empty() || !destroyComponents_.empty()) {
    any = true;
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (Component* c : comps) {
      if (!c->isAlive()) continue;
      destroyComponentNow(*c);
      auto& list = c->entity_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; }), list.end());
    }
    auto ents = std::move(destroyEntities_);
    destroyEntities_.clear();
    for (Entity* e : ents) {
      // Already destroyed along with its parent earlier in this flush.
      if (!e->isAlive()) continue;
      destroyEntityNow(*e);
      e->transform().setParent(nullptr, false);  // leave the parent's child list
    }
  }
  if (!any) return;
  // Entities are freed only after both queues are empty, since queued pointers to them and their
  // components are read until then.
  entities_.erase(std::remove_if(entities_.begin(), entities_.end(), [](auto& e) { return !e->isAlive(); }),
                  entities_.end());
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

void Scene::clear() {
  // Keeps a hook that runs during the teardown from starting it again.
  if (clearing_) return;
  clearing_ = true;
  for (auto& e : entities_)
    if (e->isAlive() && !e->parent()) destroyEntityNow(*e);
  // Catches entities that the walk down from the roots did not reach.
  for (auto& e : entities_)
    if (e->isAlive()) destroyEntityNow(*e);
  for (auto& s : sequences_)
    if (s->handle) s->handle.destroy();
  sequences_.clear();
  calls_.clear();
  // Children point at parents: drop the links before freeing in any order.
  for (auto& e : entities_) {
    Transform& t = e->transform();
    t.parent_ = nullptr;
    t.children_.clear();
  }
  entities_.clear();
  components_.clear();
  pendingStart_.clear();
  destroyEntities_.clear();
  destroyComponents_.clear();
  // Systems go after the entities, so they still exist while entities and components are being
  // freed.
  systems_.clear();
  systemIndex_.clear();
  clearing_ = false;
}

}  // namespace duel
