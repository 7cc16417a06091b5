/*
 * Gives the attempt record value equality, a hash and a readable text. Equality and hash have to
 * change together: a field the hash mixes in must also count in equality, or equal records could
 * hash differently. The hash takes only Id and ItemType from the reward, so rewards that differ in
 * their counts may collide, and equality then decides.
 */
#include "features/minigames/MinigameEndedEventData.h"

#include <functional>

#include <fmt/format.h>

#include "engine/Enum.h"

namespace {

bool SameReward(const std::shared_ptr<const RewardContainer>& a, const std::shared_ptr<const RewardContainer>& b) {
  // Two missing rewards are equal, one missing is not; after this line both pointers can be
  // dereferenced.
  if (!a || !b) return !a && !b;
  return *a == *b;
}

bool SameDetails(const MinigamesDetails& a, const MinigamesDetails& b) {
  return a.Source == b.Source && a.MinigameType == b.MinigameType && a.Status == b.Status;
}

void Combine(std::size_t& seed, std::size_t value) {
  // The shifts of the running seed make the result depend on the order of the calls, so swapping
  // two fields changes the hash. The unsigned sums may wrap.
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t HashText(const std::optional<std::string>& text) {
  return text ? std::hash<std::string>()(*text) : 0;
}

std::string TextOf(const std::optional<std::string>& text) {
  return text ? *text : std::string();
}

}  // namespace

bool operator==(const MinigameEndedEventData& a, const MinigameEndedEventData& b) {
  // The optional lists compare as optionals: a missing list differs from an empty one.
  return SameReward(a._reward, b._reward) && a._endOption == b._endOption && a._type == b._type &&
         SameDetails(a._details, b._details) && a._finalRewards == b._finalRewards;
}

std::size_t MinigameEndedEventData::Hash() const {
  std::size_t seed = 0;
  Combine(seed, _reward ? std::hash<std::string>()(_reward->Id) ^ static_cast<std::size_t>(_reward->ItemType) : 0);
  Combine(seed, static_cast<std::size_t>(_endOption));
  Combine(seed, static_cast<std::size_t>(_type));
  Combine(seed, HashText(_details.Source));
  Combine(seed, HashText(_details.MinigameType));
  Combine(seed, HashText(_details.Status));
  // A missing and an empty list both add nothing, so they share a hash although they are unequal.
  if (_finalRewards)
    for (const RewardNodePtr& node : *_finalRewards) Combine(seed, std::hash<RewardNodePtr>()(node));
  return seed;
}

std::string MinigameEndedEventData::ToString() const {
  const std::string reward =
      _reward ? fmt::format("RewardContainer {{ Id = {0}, ItemType = {1}, CountMin = {2}, CountMax = {3} }}",
                            _reward->Id, engine::Enum::ToString(_reward->ItemType), _reward->CountMin,
                            _reward->CountMax)
              : std::string();
  const std::string details = fmt::format("MinigamesDetails {{ Source = {0}, MinigameType = {1}, Status = {2} }}",
                                          TextOf(_details.Source), TextOf(_details.MinigameType),
                                          TextOf(_details.Status));
  const std::string finals =
      _finalRewards ? fmt::format("RewardNodeList {{ Count = {0} }}", _finalRewards->size()) : std::string();
  return fmt::format("MinigameEndedEventData {{ Reward = {0}, EndOption = {1}, Type = {2}, details = {3}, FinalRewards = {4} }}",
                     reward, engine::Enum::ToString(_endOption), engine::Enum::ToString(_type), details, finals);
}
