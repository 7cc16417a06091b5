#include "features/raids/QaTraceRaid.h"

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Enum.h"
#include "features/raids/PerkInfo.h"
#include "features/raids/PerkStack.h"

std::string QaTraceRaid::Perks(const std::vector<PerkStack>& perks) {
  if (perks.empty()) return "-";
  std::string text;
  for (const PerkStack& perk : perks) {
    if (!text.empty()) text.push_back(',');
    text.append(engine::Enum::ToString(perk.Type)).append(":").append(engine::Enum::ToString(perk.Rarity));
  }
  return text;
}

void QaTraceRaid::Status(ERaidStatus status, std::string_view src) {
  if (!QaTrace::Enabled()) return;
  const std::string value = engine::Enum::ToString(status);
  QaTrace::Transition(RaidStatusKey, value, src.empty() ? std::string() : "src=" + QaTraceValues::Clean(src));
}

void QaTraceRaid::Stage(int stage, std::string_view src) {
  if (!QaTrace::Enabled()) return;
  const std::string value = std::to_string(stage);
  QaTrace::Transition(RaidStageKey, value, src.empty() ? std::string() : "src=" + QaTraceValues::Clean(src));
}

void QaTraceRaid::RaidPerkOffer(std::string_view source, const std::vector<PerkStack>& perks, int unclaimed) {
  if (!QaTrace::Enabled()) return;
  const std::string details = "what=perk_offer source=" + std::string(source) +
                              " unclaimed=" + std::to_string(unclaimed) + " perks=" + Perks(perks);
  QaTrace::Event(QaTraceEvents::Raid, details);
}

void QaTraceRaid::RaidPerkChoose(std::string_view source, const PerkInfo* perk, int unclaimed) {
  if (!QaTrace::Enabled()) return;
  std::string details = "what=perk_choose source=" + std::string(source) + " perk=";
  if (perk)
    details.append(engine::Enum::ToString(perk->Type)).append(":").append(engine::Enum::ToString(perk->Rarity));
  else
    details.append("-");
  details.append(" unclaimed=").append(std::to_string(unclaimed));
  QaTrace::Event(QaTraceEvents::Raid, details);
}
