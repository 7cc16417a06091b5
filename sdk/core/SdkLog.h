#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace sdk {

// Log lines of one service, each starting with "[sdk.<Service>] ". Never pass a key or token here
// unredacted (see Redact.h). Thread-safe.
class SdkLog {
 public:
  explicit SdkLog(std::string service);

  const std::string& Service() const { return service_; }

  void Debug(std::string_view text) const;
  void Info(std::string_view text) const;
  void Warning(std::string_view text) const;
  void Error(std::string_view text) const;
  // Logs the warning the first time `key` is seen by this logger; answers whether it logged.
  bool WarningOnce(std::string_view key, std::string_view text) const;

 private:
  std::string service_;
  std::string prefix_;
  mutable std::mutex mutex_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace sdk
