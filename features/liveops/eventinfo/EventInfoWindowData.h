#pragma once

#include <string>

// The localization keys one live-ops event shows in the shared information window.
struct EventInfoWindowData {
  std::string HowtoTitleKey;
  std::string CommonTitleKey{};
  std::string CommonDescriptionKey{};
  std::string PersonalTitleKey{};
  std::string PersonalDescriptionKey{};
  std::string CompetitionTitleKey{};
  std::string CompetitionDescriptionKey{};
  std::string RestartTitleKey{};
  std::string RestartDescriptionKey{};

  friend bool operator==(const EventInfoWindowData&, const EventInfoWindowData&) = default;
};
