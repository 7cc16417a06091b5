/*
 * Registers a console command that switches the language by list position and replies with that
 * language's name.
 */
#include "platform/LocalizationCheats.h"

#include <utility>
#include <vector>

LocalizationCheats::LocalizationCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                       std::shared_ptr<ILocalization> localization)
    : localization_(std::move(localization)) {
  if (!console) return;
  console->Add("change_language", "Switches to the language at that position of the language list",
               [this](int index) { return Cmd_ChangeLanguage(index); }, {{"index"}});
}

std::string LocalizationCheats::Cmd_ChangeLanguage(int index) {
  const std::vector<DeviceLanguage> languages = localization_->GetAllLanguages();
  // A negative index wraps to a huge size_t, so at() throws std::out_of_range for -1 just as for
  // an index past the end.
  const DeviceLanguage language = languages.at(static_cast<std::size_t>(index));
  localization_->SetLanguage(language).Forget();
  return "Language: " + DeviceLanguageName(language);
}
