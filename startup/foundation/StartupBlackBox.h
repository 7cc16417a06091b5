#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Record.h"

class IAnalyticsEventDispatcher;

// The boot's flight recorder: one breadcrumb per start-up step. Until analytics is known to work the
// crumbs stay in memory and in "startup_blackbox.json" in the data folder, one session per launch, so a
// launch that dies early leaves its trail on disk; once the valve opens, the stored trail is replayed to
// analytics and every later crumb goes straight there. Static, main thread only; never throws.
//
// The stored file is rewritten off the main thread, so a crash may cut its last crumbs: each crumb is also
// appended to "startup_blackbox.journal" with one write call before Record returns (in the kernel's hands,
// not flushed to the device), and the next launch's start folds the journal's crumbs into its session of
// the file, writes the file at once and starts the journal afresh.
class StartupBlackBox {
 public:
  struct Breadcrumb {
    std::string stage;
    std::int64_t unixMs = 0;
    std::int64_t sinceStartMs = 0;
    std::string detail;

    DROMAK_RECORD(Breadcrumb, stage, unixMs, sinceStartMs, detail)
  };
  struct Session {
    std::int32_t attempt = 0;
    std::vector<Breadcrumb> crumbs;

    DROMAK_RECORD(Session, attempt, crumbs)
  };
  struct Store {
    std::int32_t deadStreak = 0;
    std::vector<Session> sessions;

    DROMAK_RECORD(Store, deadStreak, sessions)
  };

  static constexpr const char* LiveEventName = "startup_stage_enter";
  static constexpr const char* RipEventName = "startup_stage_enter_rip";
  static constexpr const char* LogTag = "[BlackBox]";
  static constexpr const char* StageKey = "stage";
  static constexpr const char* UnixMsKey = "t_unix_ms";
  static constexpr const char* SinceStartMsKey = "t_ms";
  static constexpr const char* AttemptKey = "attempt";
  static constexpr const char* DetailKey = "detail";
  static constexpr const char* FileName = "startup_blackbox.json";
  static constexpr const char* JournalFileName = "startup_blackbox.journal";
  static constexpr int MaxStoredSessions = 10;
  static constexpr int MaxCrumbsPerSession = 500;
  static constexpr int MaxDetailLength = 180;

  static void Record(std::string_view stage, std::string_view detail = {});
  // Opens the valve and replays the stored trail; does nothing unless `sendToAnalytics` is true. A null
  // dispatcher keeps the valve shut.
  static void Flush(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, bool sendToAnalytics);
  static bool ValveOpen();
  // Waits until the file holds every crumb recorded so far (the trail is written off the main thread) and
  // logs a failed write. The end of the process waits for it too.
  static void WaitUntilStored();

  // The first 180 characters (code points, so a cut never splits one) of `value`.
  static std::string Truncate(std::string_view value);
  static std::string FilePath();
  static std::string JournalPath();

  struct Testing {
    // Forgets everything held in memory, as a new launch of the process would.
    static void Reset();
  };

 private:
  static void SendLive(std::string_view stage, std::int64_t unixMs, std::int64_t sinceStartMs,
                       const std::string& detail);
  static void EnsureStarted();
  static Store Load();
  static void Persist();
  // Writes the file now, then begins this launch's journal; for the start of a launch.
  static void StoreNowAndBeginJournal();
  // Appends the crumb to the current session, in memory and in the journal.
  static void AddCrumb(Breadcrumb crumb);
  static void DeleteFile();
  static void BufferInternalError(const std::string& detail);
};
