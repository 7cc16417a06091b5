#pragma once

#include <string>
#include <vector>

// The PvP feature's remote content labels: its screen and start popup load this group first.
class PvpFeature {
 public:
  static constexpr const char* Label = "feature_pvp";
  static const std::vector<std::string>& Labels() {
    static const std::vector<std::string> labels{Label};
    return labels;
  }
};
