/*
 * Records non-fatal exceptions and log texts in one of two ways: as JSON lines appended to a file,
 * or as entries in a list held in memory. Public calls that touch an object's state take its mutex
 * first, and the file writer's append step relies on that lock already being held.
 */
#include "sdk/cloud/CrashReporter.h"

#include <fstream>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/json/JsonLibrary.h"

namespace sdk::cloud {

std::string LocalCrashReporter::ReportsPath() {
  return engine::Application::PersistentDataPath() + "/crash_reports.jsonl";
}

void LocalCrashReporter::Append(const std::string& line) {
  // Under the caller's lock: lines from several threads never interleave.
  std::ofstream out(ReportsPath(), std::ios::app | std::ios::binary);
  // The stream lives for one call, so the line leaves the buffer before the lock is released.
  // Binary mode keeps the line end one byte on every platform.
  out << line << '\n';
}

void LocalCrashReporter::RecordException(const std::string& typeName, const std::string& message,
                                         const std::optional<std::string>& inner) {
  std::lock_guard lock(mutex_);
  nlohmann::json j = {{"t", engine::Clock::UnixMilliseconds()},
                      {"op", "exception"},
                      {"type", typeName},
                      {"message", message},
                      {"userId", userId_},
                      {"fatal", false}};
  if (inner) j["inner"] = *inner;
  // An indent of -1 keeps the report on one line. The replace handler substitutes invalid UTF-8,
  // where the default handler would throw out of the error report itself.
  Append(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  log_.Error("non-fatal " + typeName + ": " + message);
}

void LocalCrashReporter::Log(const std::string& text) {
  std::lock_guard lock(mutex_);
  Append(nlohmann::json{{"t", engine::Clock::UnixMilliseconds()}, {"op", "log"}, {"text", text}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalCrashReporter::SetUserId(const std::string& id) {
  std::lock_guard lock(mutex_);
  // Only later exception reports carry the new id; lines already written keep the old one.
  userId_ = id;
}

void LocalCrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal) {
  std::lock_guard lock(mutex_);
  uncaughtAsFatal_ = fatal;
}

void FakeCrashReporter::RecordException(const std::string& typeName, const std::string& message,
                                        const std::optional<std::string>& inner) {
  std::lock_guard lock(mutex_);
  reports_.push_back({"exception", typeName, message, inner});
}

void FakeCrashReporter::Log(const std::string& text) {
  std::lock_guard lock(mutex_);
  reports_.push_back({"log", "", text, std::nullopt});
}

void FakeCrashReporter::SetUserId(const std::string& id) {
  std::lock_guard lock(mutex_);
  userId_ = id;
}

void FakeCrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal) {
  std::lock_guard lock(mutex_);
  uncaughtAsFatal_ = fatal;
}

std::vector<CrashReport> FakeCrashReporter::Reports() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so a test can walk it while other threads still add reports.
  return reports_;
}

std::string FakeCrashReporter::UserId() const {
  std::lock_guard lock(mutex_);
  return userId_;
}

bool FakeCrashReporter::UncaughtAsFatal() const {
  std::lock_guard lock(mutex_);
  return uncaughtAsFatal_;
}

}  // namespace sdk::cloud
