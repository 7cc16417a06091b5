/*
 * Registers three console commands that edit the stored rewarded-ad budget of one target. Each
 * handler first turns its text into an EAdTarget, then finds the permission controller through the
 * service locator and passes the change on. The handlers are static and hold no state, so they
 * reach whichever controller is bound when the command runs.
 */
#include "features/ads/AdPermissionCheats.h"

#include <vector>

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "features/offers/EAdTarget.h"
#include "features/offers/IAdPermissionController.h"

namespace {

// The target named exactly (case and all); a number or another text is refused.
EAdTarget ExactTarget(const std::string& text) {
  const std::vector<std::string> names = engine::Enum::GetNames<EAdTarget>();
  // Names and values are paired by index, so GetNames and GetValues must list the enum in the same
  // order.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return engine::Enum::GetValues<EAdTarget>()[i];
  throw engine::ArgumentError("Requested value '" + text + "' was not found.");
}

// Returns null after logging when nothing is bound; each handler tests the result before using it.
std::shared_ptr<IAdPermissionController> Permissions() {
  auto permissions = LocatedService<IAdPermissionController>();
  if (!permissions) engine::Log::Error("[AdPermissionCheats]: IAdPermissionController is not bound");
  return permissions;
}

}  // namespace

AdPermissionCheats::AdPermissionCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                       std::shared_ptr<GameConfigSO> config) {
  // The console is used below without a null test, so this check must also refuse a missing
  // console.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("ad_w", "Изменить количество просмотренной рекламы", &AdPermissionCheats::Cmd_SetWatched,
               {{"adTarget"}, {"amount"}});
  console->Add("ad_av", "Изменить количество доступной рекламы", &AdPermissionCheats::Cmd_SetAvailable,
               {{"adTarget"}, {"amount"}});
  console->Add("ad_cl", "Сбросить прогресс рекламы", &AdPermissionCheats::Cmd_Reset, {{"target"}});
}

void AdPermissionCheats::Cmd_SetWatched(const std::string& adTarget, std::int32_t amount) {
  // Parsing comes first and throws on an unknown name, so a misspelt target is reported even with
  // no controller bound, and no record is touched.
  const EAdTarget target = ExactTarget(adTarget);
  if (const auto permissions = Permissions()) permissions->SetWatched(target, amount);
}

void AdPermissionCheats::Cmd_SetAvailable(const std::string& adTarget, std::int32_t amount) {
  const EAdTarget target = ExactTarget(adTarget);
  if (const auto permissions = Permissions()) permissions->SetAvailable(target, amount);
}

void AdPermissionCheats::Cmd_Reset(const std::string& target) {
  const EAdTarget parsed = ExactTarget(target);
  if (const auto permissions = Permissions()) permissions->ResetPermission(parsed);
}
