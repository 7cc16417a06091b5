#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/SdkLog.h"

namespace sdk::web {

// The bridge's log. `message` is a format text with numbered placeholders ({0}, {1} ...) filled from `args`;
// a placeholder without an argument stays as it is, so a message taken from outside is safe to pass.
class ILogger {
 public:
  using Args = std::vector<std::string>;
  virtual ~ILogger() = default;
  virtual void LogDebug(std::string_view message, const Args& args) = 0;
  virtual void LogInformation(std::string_view message, const Args& args) = 0;
  virtual void LogWarning(std::string_view message, const Args& args) = 0;
  virtual void LogError(std::string_view message, const Args& args) = 0;
  virtual void LogCritical(std::exception_ptr error, std::string_view message, const Args& args) = 0;
};

// `message` with its placeholders filled.
std::string FormatLogMessage(std::string_view message, const ILogger::Args& args);

// Lines of the sdk log, "[sdk.<category>] " + the filled message.
class SdkLogger final : public ILogger {
 public:
  explicit SdkLogger(std::string category) : log_(std::move(category)) {}
  void LogDebug(std::string_view message, const Args& args) override;
  void LogInformation(std::string_view message, const Args& args) override;
  void LogWarning(std::string_view message, const Args& args) override;
  void LogError(std::string_view message, const Args& args) override;
  // An error line: the filled message, then the error's full text.
  void LogCritical(std::exception_ptr error, std::string_view message, const Args& args) override;

 private:
  SdkLog log_;
};

}  // namespace sdk::web
