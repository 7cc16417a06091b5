/*
 * Registers three console commands and carries them out on the live game services. The constructor
 * does nothing but register; each handler is static and looks up its service when the command
 * runs. If that service is not bound, the handler logs an error and changes nothing. Currencies
 * other than energy go straight to the static economy.
 */
#include "economy/rewards/RewardsCheats.h"

#include <string>

#include "core/DevCommands.h"
#include "core/ItemRewardFactory.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "economy/rewards/IItemBehaviourFactory.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "player/IPlayerExperienceController.h"

RewardsCheats::RewardsCheats(std::shared_ptr<engine::console::DebugConsole> console,
                             std::shared_ptr<GameConfigSO> config) {
  // Both arguments are optional dependencies, so this check has to come before the first use of
  // the console.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("currency_add",
               "Добавление игровой валюты. Типы перечислены в документации по читам. amount - количество.",
               &RewardsCheats::Cmd_AddCurrency,
               {engine::console::Arg("type").Enum(engine::Enum::GetNames<EItemType>()), {"amount"}});
  console->Add("exp_add", "Добавляет игровой опыт", &RewardsCheats::Cmd_GiveExperience, {{"amount"}});
  console->Add("dromak_add",
               "Добавляет карточку дромака. id - идентификатор дромака которого нужно выдать. -1 - дромак игрока "
               "выбранный на старте. amount - количество карточек",
               &RewardsCheats::Cmd_AddDromak, {{"id"}, {"amount"}});
}

void RewardsCheats::Cmd_AddCurrency(EItemType type, std::int32_t amount) {
  if (type == EItemType::Energy) {
    const auto energy = LocatedService<IEnergyController>();
    if (!energy) {
      engine::Log::Error("[RewardsCheats]: IEnergyController is not bound");
      return;
    }
    // Returning after this call keeps the energy from also being added through the economy below.
    // No operation details go with it.
    energy->AddEnergy(amount, nullptr);
    return;
  }
  CurrencyContainer value;
  value.Set(Currency(type, amount));
  CurrencyOpArgs args;
  args.From = "Cheat";
  args.MechanicName = EMechanicName::Cheat;
  Economy::Add(value, args);
}

void RewardsCheats::Cmd_GiveExperience(std::int32_t amount) {
  const auto experience = LocatedService<IPlayerExperienceController>();
  if (!experience) {
    engine::Log::Error("[RewardsCheats]: IPlayerExperienceController is not bound");
    return;
  }
  experience->AddExperience(amount);
}

void RewardsCheats::Cmd_AddDromak(std::int32_t id, std::int32_t amount) {
  const auto factory = LocatedService<IItemBehaviourFactory>();
  if (!factory) {
    engine::Log::Error("[RewardsCheats]: IItemBehaviourFactory is not bound");
    return;
  }
  // The id travels as text, so -1 reaches the factory as "-1".
  const auto reward = ItemRewardFactory::CreateConcreteDromak(std::to_string(id), amount);
  const CurrencyOpArgs args;
  // The behaviour is created with the address of a local, so creation and Add both finish within
  // this call. A null behaviour adds nothing.
  if (const auto behaviour = factory->Create(reward, &args)) behaviour->Add();
}
