#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/Enum.h"

DROMAK_ENUM(StartupReportType, std::int32_t, Timeout = 0, Retry = 1, GiveUp = 2)

// What went wrong with one start-up stage, as the stage guard reports it. Immutable.
class StartupStageReport {
 public:
  StartupStageReport(StartupReportType type, std::string stageName, std::int64_t elapsedMs,
                     std::int64_t sessionElapsedMs, std::int32_t attempt = 0,
                     std::optional<std::string> reason = std::nullopt, std::exception_ptr exception = nullptr,
                     std::optional<std::string> source = std::nullopt)
      : _type(type),
        _stageName(std::move(stageName)),
        _attempt(attempt),
        _elapsedMs(elapsedMs),
        _sessionElapsedMs(sessionElapsedMs),
        _reason(std::move(reason)),
        _exception(std::move(exception)),
        _source(std::move(source)) {}

  StartupReportType Type() const { return _type; }
  const std::string& StageName() const { return _stageName; }
  // Retry: the failed attempt, from 1; give-up: the attempts made; timeout: 0.
  std::int32_t Attempt() const { return _attempt; }
  std::int64_t ElapsedMs() const { return _elapsedMs; }
  // -1 when no session clock runs.
  std::int64_t SessionElapsedMs() const { return _sessionElapsedMs; }
  // Retry only: "timeout", "exception" or "rejected_result".
  const std::optional<std::string>& Reason() const { return _reason; }
  const std::exception_ptr& Exception() const { return _exception; }
  const std::optional<std::string>& Source() const { return _source; }

 private:
  StartupReportType _type;
  std::string _stageName;
  std::int32_t _attempt;
  std::int64_t _elapsedMs;
  std::int64_t _sessionElapsedMs;
  std::optional<std::string> _reason;
  std::exception_ptr _exception;
  std::optional<std::string> _source;
};
