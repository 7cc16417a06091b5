/*
 * Supplies the store page address for the forced-update message. Google Play's address is built
 * from the running app's identifier at each call, while the Apple controller shows the address it
 * was constructed with and leaves reading the settings file to a static loader.
 */
#include "platform/HardUpdateControllers.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

std::string GooglePlayHardUpdateController::StorePageUrl() {
  return "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier();
}

void GooglePlayHardUpdateController::TryUpdate() {
  ShowHardUpdateMessage(StorePageUrl());
}

std::string AppleHardUpdateController::LoadAppStoreAppUrl() {
  const std::string path = engine::Application::AppDataPath() + "/settings/" + SettingsFileName;
  try {
    // A missing file skips parsing and ends at the last warning, as a missing or non-text member
    // does; a read or parse exception takes the other one.
    if (engine::fs::FileExists(path)) {
      const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path));
      if (const auto* url = engine::json::Find(root, "AppStoreAppUrl"); url && url->is_string())
        return url->get<std::string>();
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("[AppleHardUpdateController] " + path + " is unreadable: " + e.what());
    return {};
  }
  engine::Log::Warning("[AppleHardUpdateController] No AppStoreAppUrl in " + path);
  return {};
}

void AppleHardUpdateController::TryUpdate() {
  ShowHardUpdateMessage(AppStoreAppUrl);
}
