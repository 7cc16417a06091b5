#pragma once

#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

struct DromakCardDrawerData;

// The enemy info screen of the current stage: the gang's cards and the stage's rewards.
class IEnemyInfoScreenController {
 public:
  virtual ~IEnemyInfoScreenController() = default;
  // Fills the cards and the rewards, then opens the screen.
  virtual engine::Task<> Show(std::vector<DromakCardDrawerData> entries) = 0;
  // The current stage's gang; opens nothing when it has no cards.
  virtual engine::Task<> ShowCurrentEnemies() = 0;
};

// The raid's overlay while a stage fight runs.
class IFightScreenController {
 public:
  virtual ~IFightScreenController() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The screen of a completed raid.
class ICompleteRaidScreenController {
 public:
  virtual ~ICompleteRaidScreenController() = default;
  // Completes once the screen is closed, by its button or otherwise, and at once when it cannot be shown.
  virtual engine::Task<> ShowAndWaitClose() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The offer to heal every standing unit for one rewarded ad.
class IHealForAdScreenController {
 public:
  virtual ~IHealForAdScreenController() = default;
  // Raised after an earned heal.
  virtual engine::Event<>& OnAdsHealReceived() = 0;
  // `onPurchaseSuccess` runs after an earned heal, before the screen closes.
  virtual void Show(std::function<void()> onPurchaseSuccess) = 0;
  virtual void Hide() = 0;
};
