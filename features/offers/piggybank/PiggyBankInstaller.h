#pragma once

#include <optional>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"
#include "features/offers/piggybank/ui/PiggyBankVisualSettings.h"

// The piggy bank: its rows, save, availability, filling, discount, purchase, HUD widget, screen and entry
// in the popup queue. The services are bound even without the screen's reference.
class PiggyBankInstaller final : public engine::di::Installer {
 public:
  std::optional<PiggyBankVisualSettings> _piggyBankVisualSettings =
      PiggyBankVisualSettings{AssetReference("hud_widget_piggy_bank"), AssetReference("piggy_bank_screen")};

  void InstallBindings(engine::di::Container& container) override;
};
