/*
 * Answers every time query from one shared state, an installed clock plus a debug offset. The two
 * parts change separately and announce themselves through separate events, so a listener can tell
 * a corrected clock from a developer's jump.
 */
#include "core/TimeManager.h"

#include <utility>

#include "engine/Time.h"

engine::Event<engine::TimeSpan, bool> TimeManager::OnServerTimeCorrected;
engine::Event<> TimeManager::OnDateTimeOffsetChanged;

namespace {

struct ClockState {
  std::shared_ptr<IGameClock> clock = std::make_shared<SystemGameClock>();
  engine::TimeSpan debugOffset;
};

// Built on first use, so a call made while other static objects are still being constructed finds
// a ready clock.
ClockState& State() {
  static ClockState state;
  return state;
}

bool IsSystemClock(const IGameClock& clock) {
  return dynamic_cast<const SystemGameClock*>(&clock) != nullptr;
}

}  // namespace

engine::DateTime TimeManager::UtcNow() {
  return ClockUtcNow() + State().debugOffset;
}

engine::DateTime TimeManager::Now() {
  return engine::Clock::ToLocal(UtcNow());
}

engine::DateTime TimeManager::ClockUtcNow() {
  return State().clock->UtcNow();
}

engine::TimeSpan TimeManager::DebugOffset() {
  return State().debugOffset;
}

void TimeManager::SetDebugOffset(engine::TimeSpan offset) {
  auto& state = State();
  if (state.debugOffset == offset) return;
  state.debugOffset = offset;
  OnDateTimeOffsetChanged.Raise();
}

void TimeManager::SetClock(std::shared_ptr<IGameClock> clock, bool wasVerified) {
  auto& state = State();
  if (!clock) clock = std::make_shared<SystemGameClock>();
  // Two system clocks count as the same one; comparing readings taken moments apart could
  // otherwise announce a tiny correction.
  if (clock == state.clock || (IsSystemClock(*clock) && IsSystemClock(*state.clock))) return;

  const engine::DateTime newNow = clock->UtcNow();
  const engine::DateTime oldNow = state.clock->UtcNow();
  const engine::TimeSpan delta = newNow - oldNow;
  // Installed before the event is raised, so handlers that read the time get the new one. Going
  // from 10:00:00 to 10:00:05 hands them a delta of +5 seconds.
  state.clock = std::move(clock);
  if (delta != engine::TimeSpan::Zero()) OnServerTimeCorrected.RaiseAll(delta, wasVerified);
}

void TimeManager::ResetClock() {
  State().clock = std::make_shared<SystemGameClock>();
}

void TimeManager::ResetForTests() {
  ResetClock();
  State().debugOffset = engine::TimeSpan::Zero();
  OnServerTimeCorrected.Clear();
  OnDateTimeOffsetChanged.Clear();
}
