/*
 * Registers the QA commands on the debug console when it is constructed, and answers them in
 * static handlers that need no instance. What the handlers report comes from the running game: the
 * service locator, the UI dump or the persistent data folder. Their output goes out as trace
 * events, apart from the status line, which goes to the engine log. The one state they share is a
 * static weak pointer to the console, which must be set before the counter command can do
 * anything.
 */
#include "startup/QaTraceCheats.h"

#include <filesystem>
#include <system_error>

#include "characters/IDromakShardsActiveMarker.h"
#include "core/ServiceLocator.h"
#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/console/ConsoleOverlay.h"
#include "features/liveops/pvp/IPvpActiveMarker.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/qa/QaUiDump.h"

QaTraceCheats::QaTraceCheats(std::shared_ptr<engine::console::DebugConsole> console,
                             std::shared_ptr<GameConfigSO> config) {
  if (!console) return;
  // Held weakly, so this class does not keep the console alive; a later construction with another
  // console replaces it.
  console_ = console;
  console->Add("qa_trace", "Включает/выключает QA-трассировку состояния: qa_trace on|off|status",
               &QaTraceCheats::Cmd_Trace, {{"mode"}});
  console->Add("qa_features",
               "Какие выключаемые фичи включены в этой сборке ([QA] features pvp=0|1 shards=0|1)",
               &QaTraceCheats::Cmd_Features);
  console->Add("qa_console_popup",
               "Счётчик логов консоли поверх экрана: on | off. На автопрогоне прячется — он перекрывает "
               "правую колонку виджетов",
               &QaTraceCheats::Cmd_ConsolePopup, {{"state"}});
  console->Add("qa_ui", "Кликабельные элементы на экране с adb-координатами ([QA] ui ...)", &QaTraceCheats::Cmd_Ui);
  console->Add("qa_ui_find", "То же, но только элементы с подстрокой в имени, QA-id или подписи",
               &QaTraceCheats::Cmd_UiFind, {{"filter"}});
  // It shows where the player's saves are: only where the build is one for developers and testers (a player
  // build does not carry it at all, cmake/DeveloperSurface.cmake).
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE
  if (config && config->IsDevMode())
    console->Add("qa_save_share",
                 "Открывает файлы сохранений игры (данные игрока и файл mb в папке постоянных данных) для "
                 "чтения через adb: снимок сохранений для автопрогона без root",
                 &QaTraceCheats::Cmd_SaveShare);
#else
  // The parameter has no other use in this branch, and the cast avoids an unused-parameter
  // warning.
  static_cast<void>(config);
#endif
}

// The match is exact and case-sensitive: "ON" or an empty mode changes nothing and falls through
// to the status line.
void QaTraceCheats::Cmd_Trace(const std::string& mode) {
  if (mode == "on") {
    QA_TRACE(QaTrace::SetEnabled(true));
    return;
  }
  if (mode == "off") {
    QA_TRACE(QaTrace::SetEnabled(false));
    return;
  }
  engine::Log::Info(QaTrace::StatusLine());
}

void QaTraceCheats::Cmd_Features() {
  // Without a locator both features read as absent. With only the PvP marker bound, the event's
  // text is "pvp=1 shards=0".
  ServiceLocator* locator = ServiceLocator::Instance();
  const bool pvp = locator && locator->Get<IPvpActiveMarker>() != nullptr;
  const bool shards = locator && locator->Get<IDromakShardsActiveMarker>() != nullptr;
  QA_TRACE(QaTrace::Event(QaTraceEvents::Features,
                          std::string("pvp=") + (pvp ? "1" : "0") + " shards=" + (shards ? "1" : "0")));
  // These casts count as a use of the flags even if the macro drops its argument.
  static_cast<void>(pvp);
  static_cast<void>(shards);
}

void QaTraceCheats::Cmd_ConsolePopup(const std::string& state) {
  const auto console = console_.lock();
  if (!console) return;
  // The window's console answers its counter command; a headless run has none, and nothing happens.
  const bool on = state == "on" || state == "1";
  const std::string command = std::string(engine::console::ConsoleOverlay::kCounterCommand) + (on ? " true" : " false");
  bool known = false;
  // The command runs only if it is registered with at least one parameter, since a value is
  // appended to it. Executing after the loop keeps the command list from being walked while a
  // command runs.
  for (const auto& c : console->Commands())
    if (c.name == engine::console::ConsoleOverlay::kCounterCommand && !c.params.empty()) known = true;
  if (known) console->Execute(command);
}

void QaTraceCheats::Cmd_Ui() { QA_TRACE(QaUiDump::Dump()); }

void QaTraceCheats::Cmd_UiFind(const std::string& filter) {
  QA_TRACE(QaUiDump::Dump(filter));
  static_cast<void>(filter);
}

void QaTraceCheats::Cmd_SaveShare() {
#if defined(DROMAK_QA_TRACE)
  // With the error code overloads a filesystem failure does not throw. A folder that cannot be
  // opened ends the loop before its first pass, and a failed step to the next entry ends it early.
  std::error_code error;
  const std::filesystem::path folder = engine::Application::PersistentDataPath();
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    // Directories give no event of their own, but the iterator still descends into them.
    if (!it->is_regular_file(error)) continue;
    QaTrace::Event("save_share", "path=" + it->path().string());
  }
#endif
}
