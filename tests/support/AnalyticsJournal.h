#pragma once

// Reading the analytics journal ("analytics.jsonl") the SDKs write to a data folder: one JSON object a line,
// {"sdk": ..., "op": ..., "name": ..., "params": [[key, value], ...]}. Header-only, so the executable's
// end-to-end tests, which link no game library, read it the same way as the booted-game tests.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Every line of the journal in `folder`, parsed; a line that is not JSON is skipped.
inline std::vector<nlohmann::json> AnalyticsJournalLines(const std::string& folder) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(folder + "/analytics.jsonl");
  for (std::string text; std::getline(in, text);) {
    auto line = nlohmann::json::parse(text, nullptr, false);
    if (!line.is_discarded()) lines.push_back(std::move(line));
  }
  return lines;
}

// "sdk.op" of a journal line.
inline std::string JournalOp(const nlohmann::json& line) { return line.value("sdk", "") + "." + line.value("op", ""); }

// The events the cloud analytics got, whole, in order.
inline std::vector<nlohmann::json> CloudAnalyticsEvents(const std::string& folder) {
  std::vector<nlohmann::json> events;
  for (nlohmann::json& line : AnalyticsJournalLines(folder))
    if (JournalOp(line) == "cloud.event") events.push_back(std::move(line));
  return events;
}

// The value of an event line's parameter `key`, or null when the line has none.
inline nlohmann::json EventParameter(const nlohmann::json& line, std::string_view key) {
  const auto params = line.find("params");
  if (params == line.end() || !params->is_array()) return nullptr;
  for (const nlohmann::json& parameter : *params)
    if (parameter.is_array() && parameter.size() == 2 && parameter[0] == key) return parameter[1];
  return nullptr;
}

// The names of the cloud analytics' events, in order, each followed by " <Status>" when it has a text "Status".
inline std::vector<std::string> CloudEventNamesWithStatus(const std::string& folder) {
  std::vector<std::string> names;
  for (const nlohmann::json& line : CloudAnalyticsEvents(folder)) {
    std::string name = line.value("name", "");
    if (const nlohmann::json status = EventParameter(line, "Status"); status.is_string())
      name += " " + status.get<std::string>();
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace testing_support
