/*
 * Declares a stateless service that turns reward nodes into flat display lists, one with types
 * chosen by the caller and one for the result window.
 */
#pragma once

#include "economy/rewards/IRewardDisplayLists.h"
#include "engine/di/Deps.h"

// The display lists through RewardNodeBuilder.
class RewardDisplayLists final : public IRewardDisplayLists {
 public:
  using Interfaces = engine::di::Implements<IRewardDisplayLists>;

  RewardNodeList BuildFlat(std::shared_ptr<RewardNodeList> nodes, const std::set<EItemType>& excludedTypes) const override;
  RewardNodeList BuildForResultWindow(std::shared_ptr<RewardNodeList> nodes) const override;
};
