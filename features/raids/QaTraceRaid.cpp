/*
 * Turns raid state into short key=value text and hands it to the QA trace. Perks, Rewards and
 * Squad only build text and never look at the switch, so they give the same result with the trace
 * off. The writers test the switch first, then build their text and pass it on. Status and stage
 * go out as transitions, each under its own fixed key, while the rest go out as raid events.
 * Nothing is remembered here between calls.
 */
#include "features/raids/QaTraceRaid.h"

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "core/qa/QaTraceValues.h"
#include "core/RewardContainer.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Enum.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/PerkInfo.h"
#include "features/raids/PerkStack.h"
#include "features/raids/RaidModel.h"

namespace {

// Appends the items of one list, a wrapper's children in its place; `listed` counts the items across the
// whole walk. Past the limit the next item met marks the cut and ends this list only.
void AppendRaidRewardItems(std::string& text, int& listed, const RewardNodeList& nodes) {
  // A null node or a node without a reward is passed over without using up the limit. A wrapper's
  // own reward is not read, only its children.
  for (const RewardNodePtr& node : nodes) {
    if (!node) continue;
    if (node->IsWrapper()) {
      AppendRaidRewardItems(text, listed, node->Children());
      continue;
    }
    const RewardContainerPtr& reward = node->Reward();
    if (!reward) continue;
    // With 13 plain items in one list, 12 are written and the 13th becomes ",+". If the cut falls
    // inside a wrapper, the return leaves only the wrapper's list, so a further item in the outer
    // list adds a second ",+".
    if (listed >= QaTraceRaid::MaxItems) {
      text.append(",+");
      return;
    }
    if (listed > 0) text.push_back(',');
    text.append(engine::Enum::ToString(reward->ItemType)).append(":").append(std::to_string(reward->CountMin));
    ++listed;
  }
}

}  // namespace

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
  // An empty source gives empty details instead of a bare "src=".
  QaTrace::Transition(RaidStatusKey, value, src.empty() ? std::string() : "src=" + QaTraceValues::Clean(src));
}

void QaTraceRaid::Stage(int stage, std::string_view src) {
  if (!QaTrace::Enabled()) return;
  const std::string value = std::to_string(stage);
  QaTrace::Transition(RaidStageKey, value, src.empty() ? std::string() : "src=" + QaTraceValues::Clean(src));
}

void QaTraceRaid::RaidPerkOffer(std::string_view source, const std::vector<PerkStack>& perks, int unclaimed) {
  // Testing the switch before building the details spares the string work on every offer while the
  // trace is off.
  if (!QaTrace::Enabled()) return;
  const std::string details = "what=perk_offer source=" + std::string(source) +
                              " unclaimed=" + std::to_string(unclaimed) + " perks=" + Perks(perks);
  QaTrace::Event(QaTraceEvents::Raid, details);
}

// A null `perk` is accepted and written as "perk=-", so a choice without a perk still leaves its
// line with the unclaimed count.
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

std::string QaTraceRaid::Rewards(int stage, const RewardNodeList& rewards) {
  std::string items;
  int listed = 0;
  AppendRaidRewardItems(items, listed, rewards);
  return "what=reward stage=" + std::to_string(stage) + " items=" + (items.empty() ? std::string("-") : items);
}

std::string QaTraceRaid::Squad(std::string_view src, int stage, const std::vector<RaidDromakInfo>& records) {
  std::string text = "what=squad src=" + QaTraceValues::Clean(src) + " stage=" + std::to_string(stage) + " hp=";
  if (records.empty()) return text.append("-");
  int dead = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RaidDromakInfo& record = records[i];
    if (i > 0) text.push_back(',');
    text.append(record.Card ? std::to_string(record.Card->ID) : std::string("?"));
    text.append(":").append(QaTraceValues::Num(record.Health));
    // Zero already counts as dead: healths of 40, 0 and -5 end the text with " dead=2".
    if (record.Health <= 0) ++dead;
  }
  return text.append(" dead=").append(std::to_string(dead));
}

void QaTraceRaid::RaidRewards(int stage, const RewardNodeList& rewards) {
  if (!QaTrace::Enabled()) return;
  QaTrace::Event(QaTraceEvents::Raid, Rewards(stage, rewards));
}

void QaTraceRaid::RaidSquad(const IRaidStorage* storage, std::string_view src) {
  if (!QaTrace::Enabled() || !storage) return;
  QaTrace::Event(QaTraceEvents::Raid, Squad(src, storage->CurrentStage(), storage->GetAllDromakInfo()));
}
