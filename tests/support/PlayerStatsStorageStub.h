/*
 * Supplies the event and session half of the statistics storage to derived fakes. Sessions sit in
 * a vector with the newest first, an order the update of the current session depends on. None of
 * the methods raises an event.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/IPlayerStatsStorage.h"

namespace testing_support {

// The events and the in-memory session list of the statistics storage, for test fakes that only keep
// their own statistics.
class PlayerStatsStorageStub : public IPlayerStatsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return modelUpdated; }
  engine::Event<EPlayerStatInt, std::int32_t, std::int32_t>& OnIntStatChanged() override {
    return intChanged;
  }
  engine::Event<EPlayerStatDateTime, engine::DateTime, engine::DateTime>& OnDateTimeStatChanged() override {
    return dateChanged;
  }
  // A new session goes to the front with its end equal to its start, so it has zero length until
  // updated.
  void StartNewSession(engine::DateTime startUtc) override {
    sessions.insert(sessions.begin(), SessionInterval{startUtc, startUtc});
  }
  void UpdateCurrentSessionEnd(engine::DateTime endUtc) override {
    // The front is the latest session started; with none started the call does nothing.
    if (!sessions.empty()) sessions.front().End = endUtc;
  }
  const std::vector<SessionInterval>& GetSessions() const override { return sessions; }
  void RemoveOldSessions(engine::DateTime cutoff) override {
    // Strictly earlier: with a cutoff of 10:00, a session ending 9:59 goes and one ending at 10:00
    // stays.
    std::erase_if(sessions, [cutoff](const SessionInterval& s) { return s.End < cutoff; });
  }

  engine::Event<> modelUpdated;
  engine::Event<EPlayerStatInt, std::int32_t, std::int32_t> intChanged;
  engine::Event<EPlayerStatDateTime, engine::DateTime, engine::DateTime> dateChanged;
  std::vector<SessionInterval> sessions;
};

}  // namespace testing_support
