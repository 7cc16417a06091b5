#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/collections/OrderedDictionary.h"
#include "engine/numeric/Value.h"

namespace sdk::analytics {
struct Parameter;
}

// The development send log: one information line per call a provider hands its SDK (or holds back). Writes
// nothing unless `IsEnabled`, which the analytics installer sets to whether the build is a development build.
// A null collection is written "params=null".
class AnalyticsSendLogger {
 public:
  using StringParams = std::vector<std::pair<std::string, std::string>>;
  using ObjectParams = engine::OrderedDictionary<std::string, engine::Value>;
  using CloudParams = std::vector<sdk::analytics::Parameter>;

  static inline bool IsEnabled = false;
  static constexpr const char* NotSentSandboxStr = " [NOT SENT - SANDBOX] ";
  // At most this many entries of a nested dictionary, and elements of a nested list, are written.
  static constexpr std::size_t MaxDictionaryEntries = 25;
  static constexpr std::size_t MaxListElements = 10;

  static void LogSend(std::string_view provider, std::string_view eventName, const StringParams* parameters);
  static void LogSend(std::string_view provider, std::string_view eventName, const ObjectParams* parameters);
  static void LogSend(std::string_view provider, std::string_view eventName, const CloudParams* parameters);
  static void LogNotSentSandbox(std::string_view provider, std::string_view eventName, const StringParams* parameters);
  static void LogNotSentSandbox(std::string_view provider, std::string_view eventName, const ObjectParams* parameters);
  static void LogNotSentSandbox(std::string_view provider, std::string_view eventName, const CloudParams* parameters);
  static void LogSendWithPrefix(const char* prefix, std::string_view provider, std::string_view eventName,
                                const StringParams* parameters);
  static void LogSendWithPrefix(const char* prefix, std::string_view provider, std::string_view eventName,
                                const ObjectParams* parameters);
  static void LogSendWithPrefix(const char* prefix, std::string_view provider, std::string_view eventName,
                                const CloudParams* parameters);

  // The line itself, also when the log is off.
  static std::string Line(const char* prefix, std::string_view provider, std::string_view eventName,
                          const StringParams* parameters);
  static std::string Line(const char* prefix, std::string_view provider, std::string_view eventName,
                          const ObjectParams* parameters);
  static std::string Line(const char* prefix, std::string_view provider, std::string_view eventName,
                          const CloudParams* parameters);
  // One value as the line shows it: nested dictionaries and lists cut to their caps with "…", and anything
  // two levels down written as its default text.
  static std::string FormatValue(const engine::Value& value, int depth);
};
