#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

class GameConfigSO;

// Developer commands of the special offers.
class SpecialOffersCheats final {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  SpecialOffersCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // Enables the shop row "StarterPack" and activates the starter pack (an ended pack stays ended).
  static std::string Cmd_ActivateStarterPack();
  // Sets the starter pack's running time to the span given, so that it ends at its start plus that span.
  static std::string Cmd_StarterPackResetTime(std::int32_t days, std::int32_t hours, std::int32_t minutes,
                                              std::int32_t seconds);
  // Enables the shop row "PremiumPack" and lists the premium pack.
  static std::string Cmd_ActivatePremiumPack();
};
