#include "platform/HardUpdateControllers.h"

#include <exception>

#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "core/ILocalization.h"
#include "ui/OverlayUI.h"

namespace {
constexpr const char* kMessageKey = "Main/hard_update_text";
}

void ShowHardUpdateMessage(const std::string& storePageUrl) {
  std::string text = kMessageKey;
  if (auto* locator = ServiceLocator::Instance())
    if (auto localization = locator->Get<ILocalization>()) text = localization->Get(kMessageKey);
  QuickMessageScreenArgs args;
  args.text = std::move(text);
  args.type = QuickMessageType::Info;
  args.autoHide = false;
  args.buttonAction = [storePageUrl] { engine::Application::OpenURL(storePageUrl); };
  OverlayUI::inst().ShowQuickMessage(std::move(args));
}

std::string GooglePlayHardUpdateController::StorePageUrl() {
  return "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier();
}

void GooglePlayHardUpdateController::TryUpdate() {
  ShowHardUpdateMessage(StorePageUrl());
}

std::string AppleHardUpdateController::LoadAppStoreAppUrl() {
  const std::string path = engine::Application::AppDataPath() + "/settings/" + SettingsFileName;
  try {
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
