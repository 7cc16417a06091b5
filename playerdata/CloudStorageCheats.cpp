#include "playerdata/CloudStorageCheats.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"

namespace {

using CloudCommand = void (*)(ICloudStorageController*, const std::string&);

// The console owns the command, and the command the look-up of the controller.
void AddCloudCommand(engine::console::DebugConsole& console, const char* name, const char* help,
                     const CloudStorageCheats::Controller& controller, CloudCommand command) {
  console.Add(
      name, help,
      [controller, command](const std::string& alias) { command(controller.Value().get(), alias); }, {{"alias"}});
}

// The entry of a finished call: the success line as info, the failure line as an error.
ICloudStorageController::Result Report(std::string succeeded, std::string failed, bool quitAfterSuccess = false) {
  return [succeeded = std::move(succeeded), failed = std::move(failed), quitAfterSuccess](
             bool success, const std::string& message) {
    if (!success) {
      engine::Log::Error(failed + message);
      return;
    }
    engine::Log::Info(succeeded + message);
    if (quitAfterSuccess) engine::Application::Quit();
  };
}

}  // namespace

CloudStorageCheats::CloudStorageCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                       std::shared_ptr<GameConfigSO> config, Controller controller) {
  if (!console || !config || !config->IsDevMode()) return;
  AddCloudCommand(*console, "save", "Сохранить игру в облако", controller, &CloudStorageCheats::Cmd_Save);
  AddCloudCommand(*console, "load", "Загрузить игру из облака", controller, &CloudStorageCheats::Cmd_Load);
  AddCloudCommand(*console, "saveold", "Отправить легаси сохранение в облако", controller,
                  &CloudStorageCheats::Cmd_SaveLegacy);
  AddCloudCommand(*console, "loadold", "Загрузить легаси сохранение из облака", controller,
                  &CloudStorageCheats::Cmd_LoadLegacy);
}

void CloudStorageCheats::Cmd_Save(ICloudStorageController* controller, const std::string& alias) {
  if (!controller) return engine::Log::Error(NoController);
  controller->SaveData(alias, Report("Successfully saved " + alias + ". ", "Failed to save " + alias + ": "));
}

void CloudStorageCheats::Cmd_Load(ICloudStorageController* controller, const std::string& alias) {
  if (!controller) return engine::Log::Error(NoController);
  controller->LoadData(alias, Report("Successfully loaded " + alias + ". ", "Failed to load " + alias + ": "));
}

void CloudStorageCheats::Cmd_SaveLegacy(ICloudStorageController* controller, const std::string& alias) {
  if (!controller) return engine::Log::Error(NoController);
  controller->SaveLegacyData(alias, Report("Successfully saved legacy " + alias + ". ",
                                           "Failed to save legacy " + alias + ": "));
}

void CloudStorageCheats::Cmd_LoadLegacy(ICloudStorageController* controller, const std::string& alias) {
  if (!controller) return engine::Log::Error(NoController);
  // The legacy save is read only at start-up, so the game quits once it stands in place; a failed load
  // leaves the game running on its own saves.
  controller->LoadLegacyData(
      alias, Report("Successfully loaded " + alias + ". ", "Failed to load " + alias + ": ", true));
}
