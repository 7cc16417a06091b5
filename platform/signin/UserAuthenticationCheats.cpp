/*
 * Registers two console commands that look up their services through ServiceLocator when run, then
 * log a line and return it to the console.
 */
#include "platform/signin/UserAuthenticationCheats.h"

#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/IUserAuthenticationController.h"
#include "sdk/cloud/CloudApp.h"

UserAuthenticationCheats::UserAuthenticationCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                                   std::shared_ptr<GameConfigSO> config) {
  // Both dependencies are optional, so either may be null; then no command is added.
  if (!console || !config || !config->IsDevMode()) return;
  // The handlers are static, so they do not depend on this object staying alive.
  console->Add("acc_get_id", "Выводит id аккаунта", &UserAuthenticationCheats::Cmd_GetAccountId);
  console->Add("firebase_app_id", "Выводит firebase app id", &UserAuthenticationCheats::Cmd_GetCloudAppId);
}

std::string UserAuthenticationCheats::Cmd_GetAccountId() {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto user = locator ? locator->Get<IUserAuthenticationController>() : nullptr;
  // Without a locator or a controller the id is empty, and the clipboard is still overwritten with
  // it.
  const std::string id = user ? user->StoreUserID() : std::string();
  engine::Application::SetClipboardText(id);
  const std::string line = "Account id: " + id + " скопирован в буфер обмена";
  engine::Log::Info(line);
  return line;
}

std::string UserAuthenticationCheats::Cmd_GetCloudAppId() {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto app = locator ? locator->Get<sdk::cloud::ICloudApp>() : nullptr;
  // With no cloud app service, the line ends after the label.
  const std::string line = "Firebase app id: " + (app ? app->DefaultApp().AppId : std::string());
  engine::Log::Info(line);
  return line;
}
