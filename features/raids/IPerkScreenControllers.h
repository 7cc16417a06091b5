#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/PerkInfo.h"
#include "features/raids/PerkStack.h"

// The choice of one of a few drawn perks.
class IPerksSelectionScreenController {
 public:
  virtual ~IPerksSelectionScreenController() = default;
  // How many perks one choice draws: the cards of the selection view.
  virtual std::int32_t PerksCount() const = 0;
  // Shows the choice; the pick only closes the screen.
  virtual void Show(const std::vector<PerkStack>& perks) = 0;
  // The picked perk; none when the screen cannot be shown or closes without a pick.
  virtual engine::Task<std::optional<PerkInfo>> WaitForSelection(const std::vector<PerkStack>& perks) = 0;
  virtual void Hide() = 0;
};

// The list of the squad's perks.
class IPerksScreenController {
 public:
  virtual ~IPerksScreenController() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// An extra perk for a rewarded ad or for dollars, a limited number of times per raid.
class IPerksForAdScreenController {
 public:
  virtual ~IPerksForAdScreenController() = default;
  // Raised when a rewarded ad for a perk has been earned.
  virtual engine::Event<>& OnAdsPerkReceived() = 0;
  virtual bool IsAvailable() const = 0;
  virtual std::int32_t AdsLeft() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
