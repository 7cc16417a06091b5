#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The details of the QA trace's lines named `name` among `lines`, in order: what follows
// "[QA] <name> t=<seconds> ", so a test compares them without the time.
inline std::vector<std::string> QaDetails(const std::vector<std::string>& lines, std::string_view name) {
  const std::string head = "[QA] " + std::string(name) + " t=";
  std::vector<std::string> details;
  for (const std::string& line : lines) {
    if (line.rfind(head, 0) != 0) continue;
    const auto space = line.find(' ', head.size());
    details.push_back(space == std::string::npos ? "" : line.substr(space + 1));
  }
  return details;
}

}  // namespace testing_support
