/*
 * Builds a new bot in one pass: Create draws a config row of the group, takes a nickname and an
 * avatar from the identity factory, then rolls the start score and the catch-up target. Both
 * identity picks gather their candidates and hand them to the same exclusion draw. A missing group
 * row yields no bot, while missing names or skins only log an error and leave that text empty. The
 * range helper is shared with the bots controller, which orders saved ranges with it before
 * drawing.
 */
#include "features/liveops/bots/BotFactory.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

#include "core/MRandom.h"
#include "engine/Log.h"

namespace bot_ranges {

namespace {
template <class T>
void OrderRange(T& min, T& max, const std::string& groupId, const char* column) {
  // Equal bounds pass unchanged, and so does a NaN bound, since a comparison with NaN is false.
  if (!(min > max)) return;
  engine::Log::Error("[BotFactory] Bot group '" + groupId + "' has " + column +
                     " minimum above its maximum; the bounds are swapped.");
  std::swap(min, max);
}
}  // namespace

void Order(float& min, float& max, const std::string& groupId, const char* column) {
  OrderRange(min, max, groupId, column);
}
void Order(std::int32_t& min, std::int32_t& max, const std::string& groupId, const char* column) {
  OrderRange(min, max, groupId, column);
}

}  // namespace bot_ranges

BotIdentityFactory::BotIdentityFactory(std::shared_ptr<IBotsProfileDataProvider> profiles,
                                       std::shared_ptr<IDromakTemplatesProvider> templates)
    : _profiles(std::move(profiles)), _templates(std::move(templates)) {}

std::string BotIdentityFactory::PickWithExclusion(const std::vector<std::string>& candidates,
                                                  const std::vector<std::string>* exceptions) {
  // Without this return the final draw would index into an empty list.
  if (candidates.empty()) return {};
  if (exceptions && !exceptions->empty()) {
    const std::unordered_set<std::string> excluded(exceptions->begin(), exceptions->end());
    std::vector<std::string> kept;
    for (const std::string& candidate : candidates)
      if (!excluded.count(candidate)) kept.push_back(candidate);
    // With candidates a, b, c and exceptions a, c only b is kept. With all three excepted nothing
    // is kept, and the draw below uses the full list, so a repeat is preferred to no result.
    if (!kept.empty()) return kept[static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(kept.size())))];
  }
  return candidates[static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(candidates.size())))];
}

std::string BotIdentityFactory::PickNicknameKey(const std::vector<std::string>* exceptions) const {
  const std::vector<std::string>& keys = _profiles->GetNicknameKeys();
  if (keys.empty()) {
    engine::Log::Error("[BotIdentityFactory] No bot nickname keys in config");
    return {};
  }
  return PickWithExclusion(keys, exceptions);
}

std::string BotIdentityFactory::PickAvatarSkinId(const std::vector<std::string>* exceptions) const {
  std::vector<std::string> skins;
  std::unordered_set<std::string> seen;
  // The templates are an optional dependency; without them the skin list stays empty and the pick
  // ends in the error below.
  const auto friendly = _templates ? _templates->FriendlyAvailableDromaks() : nullptr;
  if (friendly)
    for (const auto& dromak : *friendly) {
      if (!dromak) continue;
      // A skin shared by several characters is listed once, so it gets no extra weight in the
      // draw.
      for (const std::string& skin : dromak->DromakSkins)
        if (!skin.empty() && seen.insert(skin).second) skins.push_back(skin);
    }
  if (skins.empty()) {
    engine::Log::Error("[BotIdentityFactory] No friendly dromak skins for icon");
    return {};
  }
  return PickWithExclusion(skins, exceptions);
}

BotFactory::BotFactory(std::shared_ptr<IBotsCommonDataProvider> common, std::shared_ptr<IBotIdentityFactory> identities)
    : _common(std::move(common)), _identities(std::move(identities)) {}

std::optional<Bot> BotFactory::Create(const std::string& eventId, const std::string& groupId,
                                      std::int32_t goalProgress, const std::vector<std::string>* nameExceptions,
                                      const std::vector<std::string>* avatarExceptions) const {
  // The row is a local copy, so ordering its ranges below leaves the provider's table as loaded.
  BotCommonData row;
  if (!_common->TryGetRandomConfig(groupId, row)) {
    engine::Log::Error("[BotFactory] No config for group " + groupId);
    return std::nullopt;
  }
  Bot bot;
  bot.NicknameKey = _identities->PickNicknameKey(nameExceptions);
  bot.IconPath = _identities->PickAvatarSkinId(avatarExceptions);
  bot_ranges::Order(row.ProgressStartMin, row.ProgressStartMax, groupId, "ProgressStart");
  // The integer draw excludes its upper bound; a maximum of INT32_MAX is drawn as one below it.
  const std::int32_t upper = std::min(row.ProgressStartMax, std::numeric_limits<std::int32_t>::max() - 1) + 1;
  // A range of 10 to 25 gives an upper bound of 26 and draws 10 to 25. With both bounds at
  // INT32_MAX the lower one drops to one below it, so the range never becomes empty.
  const std::int32_t start = MRandom::Range(std::min(row.ProgressStartMin, upper - 1), upper);
  bot.EventId = eventId;
  bot.GroupId = groupId;
  bot.GoalProgress = goalProgress;
  // Integer division drops the remainder: a start of 47 with a step of 10 gives 40. A step of 0 or
  // less gives 0 and avoids the division.
  bot.TotalPoints = goalProgress > 0 ? start / goalProgress * goalProgress : 0;
  bot.AccumulatedBuffer = 0;
  bot.UpdatePeriodSeconds = static_cast<float>(row.UpdatePeriodMinutes) * 60.0f;
  bot.SecondsToNextTick = bot.UpdatePeriodSeconds;
  // These bounds are copied as they stand in the row; the controller orders them whenever it draws
  // a timed gain.
  bot.ProgressUpdateMin = row.ProgressUpdateMin;
  bot.ProgressUpdateMax = row.ProgressUpdateMax;
  bot_ranges::Order(row.DynamicTargetPercentMin, row.DynamicTargetPercentMax, groupId, "DynamicTargetPercent");
  // A draw of 0 or less counts as not rolled, and the controller draws again once the game is
  // ready.
  bot.DynamicTargetPercent = MRandom::Range(row.DynamicTargetPercentMin, row.DynamicTargetPercentMax);
  bot.IsEnabled = false;
  return bot;
}

float BotRandom::Range(float minInclusive, float maxInclusive) { return MRandom::Range(minInclusive, maxInclusive); }
