#pragma once

#include <cstdint>
#include <memory>

#include "board/IJailController.h"
#include "board/IJailDataProvider.h"
#include "engine/di/Deps.h"
#include "player/IAuthorityController.h"

// The jail rules: the authority an escape by a double gains, the release price after the last failed try
// with the authority it costs, and whether the hero sits in jail without having escaped.
class JailController final : public IJailController {
 public:
  using Inject = engine::di::Deps<IJailDataProvider, IAuthorityController>;
  using Interfaces = engine::di::Implements<IJailController>;

  JailController(std::shared_ptr<IJailDataProvider> dataProvider,
                 std::shared_ptr<IAuthorityController> authorityController);

  bool IsPlayerInJailWithoutEscape() override;
  // Gains GainOfAuthority and publishes the escape with its attempt number.
  void OnDoubleDiceRelease(std::int32_t attempts) override;
  // Pays GetReleasePrice() and loses LossOfAuthority. A balance never goes below 0, so the roubles taken
  // can be less than the price (none at all from an empty balance); those are what is returned.
  Currency ReleaseByPay() override;
  // The lap income's roubles × PenaltyPercent, truncated; at most the player's roubles; MinReleasePrice
  // when that is 0.
  Currency GetReleasePrice() const;

 private:
  std::shared_ptr<IJailDataProvider> _dataProvider;
  std::shared_ptr<IAuthorityController> _authorityController;
};
