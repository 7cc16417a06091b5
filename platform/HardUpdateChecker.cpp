/*
 * Tells whether this build's bundle code stands in the configured comma-separated list of builds
 * that must update.
 */
#include "platform/HardUpdateChecker.h"

#include <string>

#include "config/IMiscInfoDataProvider.h"
#include "startup/foundation/GameConfigSO.h"

HardUpdateChecker::HardUpdateChecker(std::shared_ptr<IMiscInfoDataProvider> miscInfo,
                                     std::shared_ptr<GameConfigSO> gameConfig)
    : _miscInfo(std::move(miscInfo)), _gameConfig(std::move(gameConfig)) {}

bool HardUpdateChecker::CheckHardUpdateEnabled() {
  // Without a game config the code is 0, which matches only a list that names "0".
  const std::int32_t bundleCode = _gameConfig ? _gameConfig->BundleCode : 0;
  // A value that reads as no text is logged by the reader and answers the empty text: nothing is stopped.
  const std::string list = _miscInfo ? _miscInfo->GetValue<std::string>(EMiscType::HardUpdateEnabled) : "";
  return ListNames(list, bundleCode);
}

// Compares whole pieces as text: the list "12,120" names 12 and 120 but not 1 or 20. Spaces are
// not trimmed, so "11, 12" does not name 12.
bool HardUpdateChecker::ListNames(std::string_view list, std::int32_t bundleCode) {
  if (list.empty()) return false;
  const std::string code = std::to_string(bundleCode);
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::string_view piece = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
    if (piece == code) return true;
    if (comma == std::string_view::npos) return false;
    start = comma + 1;
  }
}
