#pragma once

#include <string>
#include <string_view>
#include <vector>

// Platform details of the QA trace: bounded lists, visuals that could not be found, retried start-up stages.
class QaTracePlatform {
 public:
  static constexpr int MaxListItems = 24;

  // The first `max` non-empty values joined by ",", blanks and commas inside a value made "_", then ",+" and
  // the number of further non-empty values when there were any; "-" for none or when nothing was written.
  static std::string Join(const std::vector<std::string>* values, int max);
  static std::string Join(const std::vector<std::string>& values, int max) { return Join(&values, max); }

  // Switch-only.
  // A visual (icon or art) that could not be found: "where=.. type=.. id=.. reason=..".
  static void VisualMissing(std::string_view where, std::string_view type, std::string_view id,
                            std::string_view reason);
  // A start-up stage is tried again.
  static void BootRetry(std::string_view stage, int attempt, std::string_view state, std::string_view error,
                        std::string_view provider);
};
