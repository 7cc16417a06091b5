#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ERarity.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardBehaviour.h"
#include "engine/di/Deps.h"
#include "core/ESpecialOfferType.h"

class IAuthorityController;
class IDromakTemplatesProvider;
class IPlayerExperienceController;
class IPremiumPackController;
class IShardsController;
class IStarterPackController;

class RewardAmounts {
 public:
  // A uniform amount in CountMin..CountMax, both ends included, from the game's random source; CountMin
  // when the range is empty or a single value.
  static std::int32_t Draw(const RewardContainer& reward);
  // Payload entry 0 read as a decimal 32-bit integer (blanks around it and a sign allowed), else none.
  static std::optional<std::int32_t> PayloadId(const RewardContainer& reward);
  // Payload entry 0 read as a rarity (member name with exact case, or its number), else none.
  static std::optional<ERarity> PayloadRarity(const RewardContainer& reward);
};

// A plain balance credited through the economy.
class LegacyCurrencyBehavior final : public IRewardBehaviour {
 public:
  LegacyCurrencyBehavior(RewardContainerPtr data, const CurrencyOpArgs* args);
  void Add() override;
  std::optional<std::int32_t> Amount() const override { return _amount; }

 private:
  RewardContainerPtr _data;
  // The economy's default context when none was given.
  CurrencyOpArgs _args;
  std::int32_t _amount;
};

// Energy through the energy controller, looked up when the grant runs.
class EnergyRewardBehavior final : public IRewardBehaviour {
 public:
  EnergyRewardBehavior(RewardContainerPtr reward, const CurrencyOpArgs* args);
  void Add() override;
  std::optional<std::int32_t> Amount() const override { return _amount; }

 private:
  RewardContainerPtr _reward;
  std::optional<CurrencyOpArgs> _args;
  std::int32_t _amount;
};

class ExperienceRewardBehavior final : public IRewardBehaviour {
 public:
  ExperienceRewardBehavior(RewardContainerPtr data, std::shared_ptr<IPlayerExperienceController> controller);
  void Add() override;
  std::optional<std::int32_t> Amount() const override { return _amount; }

 private:
  std::shared_ptr<IPlayerExperienceController> _controller;
  std::int32_t _amount;
};

class AuthorityRewardBehavior final : public IRewardBehaviour {
 public:
  AuthorityRewardBehavior(RewardContainerPtr reward, std::shared_ptr<IAuthorityController> controller);
  void Add() override;
  std::optional<std::int32_t> Amount() const override { return _amount; }

 private:
  std::shared_ptr<IAuthorityController> _controller;
  std::int32_t _amount;
};

// Mini-game tickets through the economy; a container of another type is logged and credited as tickets.
class MinigameTicketBehavior final : public IRewardBehaviour {
 public:
  MinigameTicketBehavior(RewardContainerPtr data, const CurrencyOpArgs* args);
  void Add() override;
  std::optional<std::int32_t> Amount() const override { return _amount; }

 private:
  RewardContainerPtr _data;
  CurrencyOpArgs _args;
  std::int32_t _amount;
};

// Cards of one character: `count` cards go to the roster in one call, and one character drop is reported.
class ConcreteDromakRewardBehavior final : public IRewardBehaviour {
 public:
  ConcreteDromakRewardBehavior(RewardContainerPtr data, std::shared_ptr<IDromakTemplatesProvider> templates,
                               EMechanicDetail mechanic, std::string objectId);
  void Add() override;
  std::optional<std::int32_t> Amount() const override { return _count; }
  // The quest kinds of detail report as Quest; every other detail stays.
  static EMechanicDetail MapMechanic(EMechanicDetail mechanic);

 private:
  RewardContainerPtr _data;
  std::shared_ptr<IDromakTemplatesProvider> _templates;
  std::optional<std::int32_t> _id;
  EMechanicDetail _mechanic;
  std::string _objectId;
  std::int32_t _count;
};

// Shards of one character through the shards controller, then their report.
class ConcreteDromakShardsRewardBehavior final : public IRewardBehaviour {
 public:
  ConcreteDromakShardsRewardBehavior(RewardContainerPtr data, std::shared_ptr<IShardsController> shards,
                                     EMechanicDetail mechanic, std::string objectId);
  void Add() override;
  std::optional<std::int32_t> Amount() const override { return _amount; }

 private:
  std::shared_ptr<IShardsController> _shards;
  std::optional<std::int32_t> _id;
  EMechanicDetail _mechanic;
  std::string _objectId;
  std::int32_t _amount;
};

// Random shards grant nothing themselves: the claim draws the character and grants its shards as a child.
// The drop is reported once the claim knows the amount granted, so the report and the grant agree.
class RandomDromakShardsRewardBehavior final : public IRewardBehaviour {
 public:
  RandomDromakShardsRewardBehavior(RewardContainerPtr data, EMechanicDetail mechanic, std::string objectId);
  void Add() override {}
  // Reports the drop of the shards the claim granted for this reward.
  void ReportGranted(std::int32_t amount) const;

 private:
  std::optional<ERarity> _rarity;
  EMechanicDetail _mechanic;
  std::string _objectId;
};

// Random characters grant nothing themselves: the claim draws them and grants them as children.
class RandomDromakRewardBehavior final : public IRewardBehaviour {
 public:
  explicit RandomDromakRewardBehavior(RewardContainerPtr rewardContainer)
      : _reward(std::move(rewardContainer)) {}
  void Add() override {}

 private:
  RewardContainerPtr _reward;
};

// A box grants nothing itself: the claim opens it and grants its contents as children.
class LootboxBehaviour final : public IRewardBehaviour {
 public:
  explicit LootboxBehaviour(RewardContainerPtr lootBoxInventoryReward)
      : _box(std::move(lootBoxInventoryReward)) {}
  void Add() override {}

 private:
  RewardContainerPtr _box;
};

// Lists the special offer named by payload entry 0 for the player.
class SpecialOfferRewardBehavior final : public IRewardBehaviour {
 public:
  SpecialOfferRewardBehavior(RewardContainerPtr rewardData,
                             engine::di::Lazy<IStarterPackController> starterPackController,
                             engine::di::Lazy<IPremiumPackController> premiumPackController);
  void Add() override;

 private:
  RewardContainerPtr _rewardData;
  engine::di::Lazy<IStarterPackController> _starterPackController;
  engine::di::Lazy<IPremiumPackController> _premiumPackController;
};

// A subscription is granted by the store, not by a reward.
class SubscriptionRewardBehavour final : public IRewardBehaviour {
 public:
  void Add() override {}
};
