#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/SdkLog.h"

namespace sdk::cloud {

// Non-fatal reports and breadcrumbs. Safe from any thread: the game forwards engine exceptions from
// wherever they are logged.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void RecordException(const std::string& typeName, const std::string& message,
                               const std::optional<std::string>& inner = std::nullopt) = 0;
  virtual void Log(const std::string& text) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

// Appends JSON lines to "<data>/crash_reports.jsonl"; a report also logs one error line "[sdk.Crash] …".
// It never logs an exception into the engine log, so forwarding engine exceptions here cannot loop.
class LocalCrashReporter final : public ICrashReporter {
 public:
  void RecordException(const std::string& typeName, const std::string& message,
                       const std::optional<std::string>& inner = std::nullopt) override;
  void Log(const std::string& text) override;
  void SetUserId(const std::string& id) override;
  void SetReportUncaughtExceptionsAsFatal(bool fatal) override;

  static std::string ReportsPath();

 private:
  void Append(const std::string& line);

  std::mutex mutex_;
  std::string userId_;
  bool uncaughtAsFatal_ = false;
  SdkLog log_{"Crash"};
};

struct CrashReport {
  std::string kind;  // "exception" or "log"
  std::string typeName;
  std::string message;
  std::optional<std::string> inner;
};

class FakeCrashReporter final : public ICrashReporter {
 public:
  void RecordException(const std::string& typeName, const std::string& message,
                       const std::optional<std::string>& inner = std::nullopt) override;
  void Log(const std::string& text) override;
  void SetUserId(const std::string& id) override;
  void SetReportUncaughtExceptionsAsFatal(bool fatal) override;

  std::vector<CrashReport> Reports() const;
  std::string UserId() const;
  bool UncaughtAsFatal() const;

 private:
  mutable std::mutex mutex_;
  std::vector<CrashReport> reports_;
  std::string userId_;
  bool uncaughtAsFatal_ = false;
};

}  // namespace sdk::cloud
