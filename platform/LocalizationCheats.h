#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "core/ILocalization.h"

// Developer commands of the languages.
class LocalizationCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, ILocalization>;

  // Registers the commands when the build has a console.
  LocalizationCheats(std::shared_ptr<engine::console::DebugConsole> console,
                     std::shared_ptr<ILocalization> localization);

  // "change_language <index>": switches to the language at that position of the language list, leaving
  // the saved choice as it is; an index outside the list fails with the list's range error.
  std::string Cmd_ChangeLanguage(int index);

 private:
  std::shared_ptr<ILocalization> localization_;
};
