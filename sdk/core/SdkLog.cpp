#include "sdk/core/SdkLog.h"

#include "engine/Log.h"

namespace sdk {

SdkLog::SdkLog(std::string service) : service_(std::move(service)), prefix_("[sdk." + service_ + "] ") {}

std::string SdkLog::Prefixed(std::string_view text) const {
  std::string line = prefix_;
  line += text;
  return line;
}

void SdkLog::Debug(std::string_view text) const {
  engine::Log::Debug(Prefixed(text));
}
void SdkLog::Info(std::string_view text) const {
  engine::Log::Info(Prefixed(text));
}
void SdkLog::Warning(std::string_view text) const {
  engine::Log::Warning(Prefixed(text));
}
void SdkLog::Error(std::string_view text) const {
  engine::Log::Error(Prefixed(text));
}

bool SdkLog::WarningOnce(std::string_view key, std::string_view text) const {
  {
    std::lock_guard lock(mutex_);
    if (!warned_.emplace(key).second) return false;
  }
  Warning(text);
  return true;
}

}  // namespace sdk
