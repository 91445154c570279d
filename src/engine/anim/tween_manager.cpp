/*
 * Keeps tweens and sequences in numbered slots and moves them on frame by frame. Step advances the
 * clock of each top-level state, and GoTo turns that time into a loop, a phase and an eased share,
 * which goes either to a body or, for a sequence, to its parts through GoToParts. Ending a tween
 * only marks it dead; Sweep later empties the state and offers its slot for reuse. The public
 * Tween and Sequence methods look their state up by slot and generation on each call, so an
 * outdated reference does nothing.
 */
#include "engine/anim/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace hemline::engine {
namespace {
// Sums of frame times carry rounding: sixty frames of a 60 Hz run make one whole second.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// All there is to know about one tween or sequence. The manager holds each state by pointer, so
// the raw links between a sequence and its parts stay valid when the list of slots grows.
struct TweenManager::State {
  // One entry of a sequence: a part tween or a callback, at a time in the sequence.
  struct Part {
    double at = 0;
    State* tween = nullptr;  // owned by the manager's list like every state
    std::function<void()> callback;
    double last = -1;  // the part-local time last applied (-1: before it)
  };

  std::uint32_t generation = 1;
  bool alive = false;
  std::unique_ptr<TweenBody> body;  // null for sequences
  ObjectId target_object;
  ObjectId owner;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loop_type = LoopType::kRestart;
  Ease ease = kDefaultEase;
  bool relative = false;
  bool ignore_time_scale = false;
  // Start values are read once, when this turns true; From sets it early, and Adopt refuses a
  // tween that has it set.
  bool captured = false;
  bool playing = true;
  // Used for parts only: on_complete has run and must not run again until ResetToStart clears
  // this.
  bool completed = false;
  bool in_sequence = false;
  // The slot is already in free_; without this Sweep would offer it twice and two tweens would
  // share it.
  bool freed = false;
  State* parent = nullptr;  // the sequence that plays this one
  double elapsed = 0;
  int last_loop = 0;
  std::function<void()> on_start;
  std::function<void()> on_update;
  std::function<void()> on_complete;
  // Sequences only.
  std::vector<Part> parts;
  double last_part_at = 0;
  // Starts below 0 so that a callback at time 0 counts as crossed on the first step.
  double sequence_time = -1;

  bool sequence() const { return body == nullptr; }
  bool endless() const { return loops < 0; }
  // One loop of a part inside a sequence counts once even if endless.
  double FullDuration() const { return delay + duration * (endless() ? 1 : loops); }
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

Tween TweenManager::Claim(std::unique_ptr<State> state) {
  // Shared by every launch, so a tween kept from an earlier one never names a new one.
  static std::uint32_t next_generation = 1;
  state->alive = true;
  state->generation = next_generation++;
  // Generation 0 belongs to default-made references, which Find rejects, so the counter skips it
  // when it wraps.
  if (next_generation == 0) next_generation = 1;
  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(states_.size());
    states_.push_back(nullptr);
  } else {
    index = free_.back();
    free_.pop_back();
  }
  std::uint32_t generation = state->generation;
  states_[index] = std::move(state);
  return Tween(index, generation);
}

Tween TweenManager::Add(std::unique_ptr<TweenBody> body, float duration, ObjectId target_object) {
  auto state = std::make_unique<State>();
  state->body = std::move(body);
  state->duration = std::max(0.0f, duration);
  state->target_object = target_object;
  return Claim(std::move(state));
}

Sequence TweenManager::AddSequence(ObjectId owner) {
  auto state = std::make_unique<State>();
  state->owner = owner;
  state->ease = Ease::Linear;  // a sequence keeps its parts' own timing unless told otherwise
  Tween made = Claim(std::move(state));
  return Sequence(made.index_, made.generation_);
}

TweenManager::State* TweenManager::Find(const Tween& tween) const {
  if (tween.generation_ == 0 || tween.index_ >= states_.size()) return nullptr;
  State* state = states_[tween.index_].get();
  // A reused slot carries a newer generation, so references to its earlier tween no longer match.
  return state && state->alive && state->generation == tween.generation_ ? state : nullptr;
}

// A sequence has no body, so the loss of its parts' targets does not end it; only death or a freed
// owner does.
bool TweenManager::Ended(const State& state) const {
  if (!state.alive) return true;
  if (state.owner && !Object::Find(state.owner)) return true;
  return state.body && !state.body->Alive();
}

void TweenManager::Step(double delta, double unscaled_delta) {
  // Holds Sweep back until the pass is over, so a callback that kills its own tween is not
  // destroyed while it runs.
  ++stepping_;
  // Callbacks may add tweens during the pass; those in slots appended to the list wait for the
  // next step.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    State* state = states_[i].get();
    // Parts have no clock of their own here: their sequence moves them, so their own pause and
    // time scale settings have no effect.
    if (!state || !state->alive || state->in_sequence || !state->playing) continue;
    if (Ended(*state)) {
      Kill(*state, false);
      continue;
    }
    state->elapsed += state->ignore_time_scale ? unscaled_delta : delta;
    GoTo(*state, state->elapsed);
    // The start callback or the setter may have killed the tween.
    if (!state->alive) continue;
    if (state->on_update) state->on_update();
    if (state->alive && !state->endless() && state->elapsed + kTimeSlack >= state->FullDuration()) {
      Finish(*state);
    }
  }
  --stepping_;
  Sweep();
}

// Ends the parts along with their sequence, at any depth, without calling their callbacks.
void TweenManager::MarkDead(State& state) {
  state.alive = false;
  for (State::Part& part : state.parts) {
    if (part.tween) MarkDead(*part.tween);
  }
}

void TweenManager::Finish(State& state) {
  // Marked dead first, so that on_complete sees an inactive tween and killing it again does
  // nothing.
  MarkDead(state);
  if (state.on_complete && !(state.owner && !Object::Find(state.owner))) state.on_complete();
}

// Puts a state at an absolute time counted from before its delay. It keeps no running position, so
// the same call serves stepping, jumping to the end and playing backwards inside a sequence.
void TweenManager::GoTo(State& state, double time) {
  double local = time - state.delay;
  // During the delay an uncaptured tween leaves its target alone. One set up by From goes on and
  // is held at its start value.
  if (local < 0 && !state.captured) return;
  if (!state.captured) {
    state.captured = true;
    if (state.body) state.body->Capture(state.relative, false);
    if (state.on_start) state.on_start();
    if (!state.alive) return;
  }
  local = std::max(0.0, local);
  int loop = 0;
  // A tween without length has no phase to work out and goes straight to its end.
  double phase = 1;
  if (state.duration > 0) {
    // With a duration of 2, a local time of 5 gives loop 2 and phase 0.5.
    loop = static_cast<int>(std::floor(local / state.duration));
    phase = (local - loop * state.duration) / state.duration;
  }
  // Matches FullDuration, which counts an endless part as one loop.
  int loops = state.in_sequence && state.endless() ? 1 : state.loops;
  // Past the last loop the tween stays at that loop's end. Three loops of 2 seconds at time 6
  // would otherwise give loop 3 with phase 0, which shows the start again.
  if (loops >= 0 && loop >= loops) {
    loop = std::max(0, loops - 1);
    phase = 1;
  }
  bool backwards = state.loop_type == LoopType::kYoyo && loop % 2 == 1;
  float progress = static_cast<float>(backwards ? 1 - phase : phase);
  float eased = Evaluate(state.ease, progress);
  // Added to the eased share by the body: loop 2 at a share of 0.5 applies 2.5 times the change.
  int increments = state.loop_type == LoopType::kIncremental ? loop : 0;
  // A yoyo sequence turns round at the loop's edge and runs back through its parts, so they must
  // not be reset.
  bool restarted = loop != state.last_loop && state.loop_type != LoopType::kYoyo;
  state.last_loop = loop;
  if (state.body) {
    if (state.body->Alive()) state.body->Apply(eased, increments);
  } else {
    // A new loop first finishes the last one, so no part or callback is skipped.
    if (restarted) GoToParts(state, state.duration, false);
    GoToParts(state, eased * state.duration, restarted);
  }
}

// Moves the parts to a time in the sequence, forwards or backwards from the time last applied.
// With restarted, the parts are first put back to their start.
void TweenManager::GoToParts(State& sequence, double time, bool restarted) {
  if (restarted) {
    // Goes backwards so that the earliest part has the last word on a shared value. If A moves 0
    // to 5 and B then 5 to 10, resetting B gives 5 and then A gives 0.
    for (auto part = sequence.parts.rbegin(); part != sequence.parts.rend(); ++part) {
      if (part->tween) ResetToStart(*part->tween);
      part->last = -1;
    }
    sequence.sequence_time = -1;
  }
  double before = sequence.sequence_time;
  sequence.sequence_time = time;
  for (State::Part& part : sequence.parts) {
    if (!sequence.alive) return;
    if (!part.tween) {
      // The half-open range fires a callback once per pass: moving from 0.9 to 1 crosses one at 1,
      // and moving on from 1 to 1.1 does not.
      bool crossed = (before < part.at && part.at <= time) || (time < part.at && part.at <= before);
      if (crossed && part.callback) part.callback();
      continue;
    }
    State& tween = *part.tween;
    double local = time - part.at;
    double full = tween.FullDuration();
    double clamped = local < 0 ? -1 : std::min(local, full);
    // A part that is over, or not yet reached, is not written again, so it cannot overwrite
    // another part that moves the same value.
    if (clamped == part.last) continue;
    part.last = clamped;
    // Playing backwards has passed the part's start, so its start value is put back.
    if (clamped < 0) {
      ResetToStart(tween);
      continue;
    }
    GoTo(tween, clamped);
    if (clamped >= full && !tween.completed) {
      tween.completed = true;
      if (tween.on_complete) tween.on_complete();
    }
  }
}

void TweenManager::ResetToStart(State& state) {
  state.completed = false;
  state.last_loop = 0;
  // An uncaptured part has read no start value and changed nothing, so there is nothing to undo. A
  // captured one keeps its start values for the next loop.
  if (!state.captured) return;
  if (state.body) {
    if (state.body->Alive()) state.body->Apply(Evaluate(state.ease, 0), 0);
  } else {
    GoToParts(state, 0, true);
  }
}

void TweenManager::Kill(State& state, bool complete) {
  if (!state.alive) return;
  // With the target or owner gone there is nothing to complete, so the state is only marked dead.
  if (complete && !Ended(state)) {
    double end = state.FullDuration();
    if (state.endless()) {
      // The lower bound keeps a loop without length from dividing by zero.
      double loop_length = std::max(state.duration, 1e-9);
      double loops_done = std::floor(std::max(0.0, state.elapsed - state.delay) / loop_length);
      end = state.delay + (loops_done + 1) * state.duration;
    }
    state.elapsed = end;
    GoTo(state, end);
    // A callback run by GoTo may already have ended this state, and on_complete must not be called
    // twice.
    if (state.alive) Finish(state);
    return;
  }
  MarkDead(state);
}

void TweenManager::KillTarget(ObjectId target_object, bool complete) {
  // Indexes are used because a completion callback may add tweens and so move the list's storage.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    State* state = states_[i].get();
    // Parts are passed over, so a sequence goes on even if one of its parts changes this target.
    if (state && state->alive && !state->in_sequence && state->target_object == target_object) {
      Kill(*state, complete);
    }
  }
  Sweep();
}

void TweenManager::KillOwner(ObjectId owner, bool complete) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    State* state = states_[i].get();
    if (state && state->alive && !state->in_sequence && state->owner == owner) {
      Kill(*state, complete);
    }
  }
  Sweep();
}

void TweenManager::KillAll(bool complete) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    State* state = states_[i].get();
    if (state && state->alive && !state->in_sequence) Kill(*state, complete);
  }
  Sweep();
}

// A sequence counts as one, however many parts it has.
std::size_t TweenManager::count() const {
  return static_cast<std::size_t>(std::count_if(states_.begin(), states_.end(), [](const auto& s) {
    return s && s->alive && !s->in_sequence;
  }));
}

void TweenManager::Adopt(State& sequence, const Tween& part, double at) {
  State* tween = Find(part);
  // A part must read its start value when its turn comes, so one that has captured already,
  // including through From, is refused and stays on its own.
  if (!tween || tween->in_sequence || tween->captured || tween == &sequence) {
    log::Error("a sequence can only take a fresh tween");
    return;
  }
  tween->in_sequence = true;
  tween->parent = &sequence;
  sequence.parts.push_back(State::Part{at, tween, {}, -1});
  sequence.last_part_at = at;
  // The part's length is taken now, so a delay or loop count set on it later does not lengthen the
  // sequence. Adding 2 seconds at 0.5 to a sequence of 1 second makes 2.5.
  sequence.duration = std::max(sequence.duration, at + tween->FullDuration());
}

void TweenManager::Sweep() {
  if (stepping_ > 0) return;
  for (std::uint32_t i = 0; i < states_.size(); ++i) {
    State* state = states_[i].get();
    if (!state || state->alive || state->freed) continue;
    // A part killed on its own stays until the sequence that plays it ends.
    if (state->parent && state->parent->alive) continue;
    state->freed = true;
    // The emptied state stays in its slot until Claim replaces it, so what its callbacks and body
    // hold must be released here.
    state->parts.clear();
    state->body.reset();
    state->on_start = state->on_update = state->on_complete = nullptr;
    free_.push_back(i);
  }
}

// ---- Tween and Sequence, through the running engine's manager ----

namespace {
TweenManager& Manager() { return Engine::Current().tweens(); }
}  // namespace

// Gives null when no engine exists, so references that outlive it can still be called.
TweenManager::State* TweenManager::StateOf(const Tween& tween) {
  return Engine::Exists() ? Manager().Find(tween) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* state = TweenManager::StateOf(*this)) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* state = TweenManager::StateOf(*this)) state->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* state = TweenManager::StateOf(*this)) {
    // Zero loops count as one, and any negative number as endless.
    state->loops = loops < 0 ? -1 : std::max(1, loops);
    state->loop_type = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* state = TweenManager::StateOf(*this)) state->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  auto* state = TweenManager::StateOf(*this);
  // Sequences have no value to start from, and a start value already read is not replaced.
  if (!state || state->captured || !state->body) return *this;
  state->relative = relative;
  // Keeps GoTo from capturing again, which would take the value just jumped to as the current one.
  state->captured = true;
  if (state->body->Alive()) state->body->Capture(relative, true);
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (auto* state = TweenManager::StateOf(*this)) state->ignore_time_scale = ignore;
  return *this;
}

Tween& Tween::SetOwner(ObjectId owner) {
  if (auto* state = TweenManager::StateOf(*this)) state->owner = owner;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
  if (auto* state = TweenManager::StateOf(*this)) state->on_start = std::move(action);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
  if (auto* state = TweenManager::StateOf(*this)) state->on_update = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  if (auto* state = TweenManager::StateOf(*this)) state->on_complete = std::move(action);
  return *this;
}

Tween& Tween::Pause() {
  if (auto* state = TweenManager::StateOf(*this)) state->playing = false;
  return *this;
}

Tween& Tween::Play() {
  if (auto* state = TweenManager::StateOf(*this)) state->playing = true;
  return *this;
}

void Tween::Kill(bool complete) {
  auto* state = TweenManager::StateOf(*this);
  if (!state) return;
  if (state->in_sequence) {
    log::Error("a tween inside a sequence ends with its sequence");
    return;
  }
  // Kill only marks the state; Sweep frees the slot now, or after the pass if this runs inside
  // Step.
  Manager().Kill(*state, complete);
  Manager().Sweep();
}

// Paused tweens and parts of a living sequence count as active too.
bool Tween::IsActive() const { return TweenManager::StateOf(*this) != nullptr; }

bool Tween::IsPlaying() const {
  auto* state = TweenManager::StateOf(*this);
  return state && state->playing;
}

float Tween::Duration(bool include_loops) const {
  auto* state = TweenManager::StateOf(*this);
  if (!state) return 0;
  if (!include_loops) return static_cast<float>(state->duration);
  return state->endless() ? -1.0f : static_cast<float>(state->FullDuration());
}

Sequence& Sequence::Append(Tween tween) {
  if (auto* state = TweenManager::StateOf(*this)) Manager().Adopt(*state, tween, state->duration);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (auto* state = TweenManager::StateOf(*this)) {
    // After appending A (1 second) and B (2 seconds), joining C starts it at 1 along with B.
    Manager().Adopt(*state, tween, state->last_part_at);
  }
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  if (auto* state = TweenManager::StateOf(*this)) Manager().Adopt(*state, tween, at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* state = TweenManager::StateOf(*this)) {
    // The gap counts as the last thing added, so a following Join starts where the gap starts,
    // while Append starts after it.
    state->last_part_at = state->duration;
    state->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
  if (auto* state = TweenManager::StateOf(*this)) {
    return InsertCallback(static_cast<float>(state->duration), std::move(action));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> action) {
  if (auto* state = TweenManager::StateOf(*this)) {
    state->parts.push_back(TweenManager::State::Part{at, nullptr, std::move(action), -1});
    state->last_part_at = at;
    // Sequence time stops at the duration, so a callback placed later has to extend it to be
    // reached.
    state->duration = std::max(state->duration, static_cast<double>(at));
  }
  return *this;
}

}  // namespace hemline::engine
