#pragma once

#include "engine/di/Installer.h"

// The first-purchase gift: its GiftForPurchase row with its snapshot codec, its save, its HUD widget and
// window views and the controller that shows and grants it.
class GiftForPurchaseLiveOpsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
