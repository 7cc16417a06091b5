/*
 * Registers a console command that builds a fixed fight from the header's card tables and enters
 * it. StartCase finds the fight entrance, lets BuildCase assemble the request, logs both powers
 * and hands the request over; without an entrance it logs an error and builds nothing.
 */
#include "fight/FightCaseCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "core/playevents/EFightType.h"
#include "engine/Log.h"
#include "fight/IFightEntrance.h"

namespace {

DromakCard CardOf(const FightCaseCheats::CaseCard& c, bool enemy) {
  DromakCard card;
  card.ID = c.id;
  card.level = c.level;
  card.rank = c.rank;
  card.rankSegment = c.rankSegment;
  card.isEnemy = enemy;
  return card;
}

bool IsVariantB(const std::string& variant) {
  // Exactly one letter counts, so "bb" means variant A. The cast is needed because toupper is
  // undefined for negative char values.
  return variant.size() == 1 && std::toupper(static_cast<unsigned char>(variant[0])) == 'B';
}

}  // namespace

FightCaseCheats::FightCaseCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                 std::shared_ptr<GameConfigSO> config) {
  // Both dependencies are optional, so this check has to stay ahead of the first use of console.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("fight_case",
               "Бой равной силы: вариант A — персонажи 20 уровня без сегментов ранга (сила 414 000), вариант B — те "
               "же персонажи той же силы в сегментах (уровни 9–13, сегмент 4, сила 385 200); squad — отряд врагов "
               "0–2 (сила 385 200): fight_case <A|B> <squad>",
               &FightCaseCheats::StartCase, {{"variant"}, {"squad"}});
}

FightData FightCaseCheats::BuildCase(const std::string& variant, std::int32_t squad) {
  const Squad& allies = IsVariantB(variant) ? AlliesB : AlliesA;
  // The signed number is clamped before the cast: -1 gives squad 0 and 7 gives squad 2.
  const Squad& enemies = EnemySquads[static_cast<std::size_t>(std::clamp(squad, 0, 2))];
  FightData data;
  data.mobData.type = EFightType::Attack;
  data.mobData.enemyName = "fight_case";
  for (const CaseCard& c : enemies) data.mobData.mobsters.push_back(CardOf(c, true));
  for (const CaseCard& c : allies) {
    // Each ally goes in twice, as a card and as a selected ID, in the same order.
    data.FightOnlyAllies.push_back(CardOf(c, false));
    data.SelectedAllies.push_back(c.id);
  }
  return data;
}

void FightCaseCheats::StartCase(std::string variant, std::int32_t squad) {
  const auto entrance = LocatedService<IFightEntrance>();
  if (!entrance) {
    engine::Log::Error("[fight_case] IFightEntrance не найден");
    return;
  }
  FightData data = BuildCase(variant, squad);
  std::int32_t allyPower = 0;
  for (const DromakCard& card : data.FightOnlyAllies) allyPower += card.power();
  engine::Log::Info(
      fmt::format("[fight_case] {0}: сила дромаков {1}, сила врагов {2}", variant, allyPower, data.mobData.power()));
  // Comes last, because the log line above still reads the request that is moved away here.
  entrance->EnterFight(std::move(data));
}
