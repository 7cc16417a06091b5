/*
 * Formats fight facts as compact text and hands them to the QA trace. The writers return early
 * while the trace is off, so no text is built during normal play. The formatters Num, Fighters and
 * Trophy do not check the switch and can be called on their own. Fighters and Trophy write "-" for
 * an empty list, so a field is never left blank.
 */
#include "fight/QaTraceFight.h"

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Enum.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/TrophyData.h"

std::string QaTraceFight::Num(float value) { return QaTraceValues::Num(value); }

std::string QaTraceFight::Fighters(const std::vector<const Fighter*>& fighters) {
  if (fighters.empty()) return "-";
  std::string text;
  // The limit counts positions, so fighters shown as "?" use up places too. Fifteen fighters give
  // twelve entries followed by ",+3".
  const std::size_t listed = fighters.size() < static_cast<std::size_t>(MaxItems) ? fighters.size() : MaxItems;
  for (std::size_t i = 0; i < listed; ++i) {
    if (i > 0) text.push_back(',');
    const Fighter* fighter = fighters[i];
    // The null test must come first, since the card is read through the pointer.
    if (!fighter || fighter->DromakCard.ID == 0) {
      text.push_back('?');
      continue;
    }
    text.append(std::to_string(fighter->DromakCard.ID)).append(":");
    text.append(std::to_string(fighter->DromakCard.power())).append(":L");
    text.append(std::to_string(fighter->DromakCard.level));
  }
  if (fighters.size() > listed) text.append(",+").append(std::to_string(fighters.size() - listed));
  return text;
}

void QaTraceFight::Speed(float value, std::string_view src) {
  if (!QaTrace::Enabled()) return;
  const std::string speed = Num(value);
  // An empty source adds no detail at all, rather than a bare "src=".
  QaTrace::Transition(FightSpeedKey, speed, src.empty() ? std::string() : "src=" + QaTraceValues::Clean(src));
}

void QaTraceFight::FightStart(std::string_view type, const std::vector<const Fighter*>& enemies) {
  if (!QaTrace::Enabled()) return;
  // The count covers the whole list, including null entries and those beyond the listing limit.
  const std::string details = "type=" + std::string(type) + " count=" + std::to_string(enemies.size()) +
                              " list=" + Fighters(enemies);
  QaTrace::Event(QaTraceEvents::FightStart, details);
}

void QaTraceFight::FightStart(const FightManager* manager) {
  if (!QaTrace::Enabled() || !manager) return;
  // Copies the pointers into a list of const Fighter pointers, as the other overload expects; the
  // fighters themselves are not copied.
  const std::vector<const Fighter*> enemies(manager->enemies.begin(), manager->enemies.end());
  FightStart(engine::Enum::ToString(manager->fightData.mobData.type), enemies);
}

std::string QaTraceFight::Trophy(const TrophyData& trophy) {
  std::string text = "src=trophy goods=" + QaTraceValues::Clean(trophy.goodsID) + ":" +
                     std::to_string(trophy.goodsCount) + " items=";
  // Built apart from the main text so that an empty result can be replaced by "-". Currencies with
  // a zero amount are listed as well.
  std::string items;
  for (const auto& [type, currency] : trophy.money.dict) {
    if (!items.empty()) items.push_back(',');
    items.append(engine::Enum::ToString(type)).append(":").append(std::to_string(currency.amount));
  }
  text.append(items.empty() ? "-" : items);
  return text;
}

void QaTraceFight::Reward(const TrophyData* trophy) {
  if (!QaTrace::Enabled() || !trophy) return;
  QaTrace::Event(QaTraceEvents::FightReward, Trophy(*trophy));
}
