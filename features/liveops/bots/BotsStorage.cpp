/*
 * Holds the bots in the base class's Model, which may be null until the first bot is added.
 * Readers cope with the missing model, Add creates it through Ensure, and the calls that change
 * bots end in InvokeOnChange. Changes made through the pointer from Find are not announced until
 * SaveBots is called.
 */
#include "features/liveops/bots/BotsStorage.h"

#include <cmath>
#include <memory>

#include "engine/Log.h"

namespace {
// Lets AllBots return a reference when there is no model; a reference taken then stays empty after
// bots are added.
const std::map<std::string, Bot> kNoBots;
constexpr float kStorageRepairedPeriod = 60;
}  // namespace

BotsModel& BotsStorage::Ensure() {
  if (!Model) Model = std::make_shared<BotsModel>();
  return *Model;
}

const std::map<std::string, Bot>& BotsStorage::AllBots() const { return Model ? Model->ActiveBotsById : kNoBots; }

void BotsStorage::Add(const Bot& bot) {
  Ensure().ActiveBotsById[bot.Id] = bot;
  InvokeOnChange();
}

Bot* BotsStorage::Find(const std::string& botId) {
  if (!Model) return nullptr;
  const auto found = Model->ActiveBotsById.find(botId);
  return found == Model->ActiveBotsById.end() ? nullptr : &found->second;
}

bool BotsStorage::TryGet(const std::string& botId, Bot& bot) const {
  if (!Model) return false;
  const auto found = Model->ActiveBotsById.find(botId);
  if (found == Model->ActiveBotsById.end()) return false;
  bot = found->second;
  return true;
}

void BotsStorage::SetEnabled(const std::string& botId, bool value) {
  Bot* bot = Find(botId);
  if (!bot) return;
  bot->IsEnabled = value;
  InvokeOnChange();
}

void BotsStorage::Remove(const std::string& botId) {
  // Removing an unknown id announces no change.
  if (Model && Model->ActiveBotsById.erase(botId) > 0) InvokeOnChange();
}

void BotsStorage::SaveBots() { InvokeOnChange(); }

void BotsStorage::OnValidateData() {
  if (!Model) return;
  bool repaired = false;
  for (auto& [id, bot] : Model->ActiveBotsById) {
    // Only NaN and infinities are repaired; zero and negative numbers pass. One bad field resets
    // both: a period of 30 with a NaN countdown becomes 60 and 60.
    if (std::isfinite(bot.SecondsToNextTick) && std::isfinite(bot.UpdatePeriodSeconds)) continue;
    engine::Log::Warning("[BotsStorage] Bot '" + id + "' has no finite countdown or period; it restarts with a " +
                         "60-second period.");
    bot.UpdatePeriodSeconds = kStorageRepairedPeriod;
    bot.SecondsToNextTick = kStorageRepairedPeriod;
    repaired = true;
  }
  if (repaired) InvokeOnChange();
}
