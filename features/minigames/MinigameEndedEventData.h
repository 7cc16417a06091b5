#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/RewardContainer.h"
#include "core/playevents/EMinigameType.h"
#include "economy/rewards/IRewardController.h"
#include "features/minigames/EMinigameEndOption.h"
#include "platform/AnalyticsDetails.h"

using MinigamesDetails = Analytics::Data::MinigamesDetails;

// The result of one mini-game attempt. The game fills the reward, the outcome, its type and the details and
// leaves FinalRewards empty; the hub publishes a copy with FinalRewards, what was actually granted.
class MinigameEndedEventData {
 public:
  MinigameEndedEventData() = default;
  MinigameEndedEventData(std::shared_ptr<const RewardContainer> reward, EMinigameEndOption endOption,
                         EMinigameType type, MinigamesDetails details,
                         std::optional<RewardNodeList> finalRewards = std::nullopt)
      : _reward(std::move(reward)),
        _endOption(endOption),
        _type(type),
        _details(std::move(details)),
        _finalRewards(std::move(finalRewards)) {}

  // None when the attempt won nothing.
  const std::shared_ptr<const RewardContainer>& Reward() const { return _reward; }
  EMinigameEndOption EndOption() const { return _endOption; }
  EMinigameType Type() const { return _type; }
  const MinigamesDetails& details() const { return _details; }
  const std::optional<RewardNodeList>& FinalRewards() const { return _finalRewards; }

  // A copy with the granted list replaced; this record stays as it is.
  MinigameEndedEventData WithFinalRewards(std::optional<RewardNodeList> finalRewards) const {
    MinigameEndedEventData copy = *this;
    copy._finalRewards = std::move(finalRewards);
    return copy;
  }

  auto Deconstruct() const { return std::tuple(_reward, _endOption, _type, _details, _finalRewards); }

  // Members compare by value: the rewards by their fields, the granted nodes one by one by identity.
  friend bool operator==(const MinigameEndedEventData& a, const MinigameEndedEventData& b);
  std::size_t Hash() const;
  // "MinigameEndedEventData { Reward = ..., EndOption = Win, ... }"; a member that is none prints empty.
  std::string ToString() const;

 private:
  std::shared_ptr<const RewardContainer> _reward;
  EMinigameEndOption _endOption = EMinigameEndOption::Win;
  EMinigameType _type = EMinigameType::Lottery;
  MinigamesDetails _details;
  std::optional<RewardNodeList> _finalRewards;
};

template <>
struct std::hash<MinigameEndedEventData> {
  std::size_t operator()(const MinigameEndedEventData& data) const { return data.Hash(); }
};
