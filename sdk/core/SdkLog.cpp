#include "sdk/core/SdkLog.h"

#include "engine/Log.h"

namespace sdk {

SdkLog::SdkLog(std::string service) : service_(std::move(service)), prefix_("[sdk." + service_ + "] ") {}

namespace {

// Logs "<prefix><text>" built in a buffer of the calling thread kept from line to line, so that a line
// takes no allocation once the buffer has room. A line logged while the buffer is in use (from inside the
// log's own delivery) is built on its own.
void WritePrefixed(void (*write)(std::string_view), const std::string& prefix, std::string_view text) {
  thread_local std::string kept;
  thread_local bool lent = false;
  if (lent) {
    std::string line = prefix;
    line += text;
    write(line);
    return;
  }
  struct Lend {
    Lend() { lent = true; }
    ~Lend() { lent = false; }
  } lend;
  kept.assign(prefix);
  kept += text;
  write(kept);
}

}  // namespace

void SdkLog::Debug(std::string_view text) const {
  WritePrefixed(&engine::Log::Debug, prefix_, text);
}
void SdkLog::Info(std::string_view text) const {
  WritePrefixed(&engine::Log::Info, prefix_, text);
}
void SdkLog::Warning(std::string_view text) const {
  WritePrefixed(&engine::Log::Warning, prefix_, text);
}
void SdkLog::Error(std::string_view text) const {
  WritePrefixed(&engine::Log::Error, prefix_, text);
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
