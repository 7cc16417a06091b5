#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/IHardUpdateController.h"

// The store's forced-update message: "Main/hard_update_text" as an Info quick message that never hides by
// itself; every press of its button opens `storePageUrl` again. Defined in ui/HardUpdateMessage.cpp, beside
// the overlay it shows on.
void ShowHardUpdateMessage(const std::string& storePageUrl);

// Google Play: the app's details page, addressed by the app's own identifier.
class GooglePlayHardUpdateController final : public IHardUpdateController {
 public:
  using Interfaces = engine::di::Implements<IHardUpdateController>;
  static std::string StorePageUrl();
  void TryUpdate() override;
};

// The App Store: the page at AppStoreAppUrl of data/settings/hard_update.json.
class AppleHardUpdateController final : public IHardUpdateController {
 public:
  static constexpr const char* SettingsFileName = "hard_update.json";
  using Interfaces = engine::di::Implements<IHardUpdateController>;
  explicit AppleHardUpdateController(std::string appStoreAppUrl) : AppStoreAppUrl(std::move(appStoreAppUrl)) {}
  // The address in the build settings; empty, with a warning, when they have none.
  static std::string LoadAppStoreAppUrl();
  void TryUpdate() override;
  const std::string AppStoreAppUrl;
};

// Stores without a page to send the player to.
class DummyHardUpdateController final : public IHardUpdateController {
 public:
  void TryUpdate() override {}
};
class WebGLHardUpdateController final : public IHardUpdateController {
 public:
  void TryUpdate() override {}
};
