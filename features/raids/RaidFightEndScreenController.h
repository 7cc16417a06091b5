/*
 * Connects a finished raid fight to its end screen. Show is the one public operation, and two
 * const helpers derive the texts from the raid's state. Nothing is remembered between calls, so
 * each Show reads its collaborators afresh.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/playevents/EFightResult.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidFightEndScreenController.h"

class ILocalization;
class IItemVisualProvider;
class IRaidController;
class IRaidEventsDataProvider;
class IRaidFightManager;
class IRaidScreenController;
/* An incomplete type may be named as a return type in a declaration; code that calls
   CreateRaidDetails needs the full definition. */
struct RaidDetails;

/* Show calls shared_from_this, so an instance must already be owned by a shared_ptr, otherwise
   that call throws. */
class RaidFightEndScreenController final : public IRaidFightEndScreenController,
                                           public std::enable_shared_from_this<RaidFightEndScreenController> {
 public:
  static constexpr const char* ComplexityKey = "Raids/raid.main.complexity";
  /* Used as a format with three values, while ComplexityKey is fetched as plain text. */
  static constexpr const char* ProgressKey = "Raids/raid.fight.progress.text";

  using Inject = engine::di::Deps<IRaidFightManager, IRaidController, IRaidEventsDataProvider, ILocalization,
                                  engine::di::Lazy<IItemVisualProvider>, IRaidScreenController>;
  using Interfaces = engine::di::Implements<IRaidFightEndScreenController>;

  RaidFightEndScreenController(std::shared_ptr<IRaidFightManager> fight, std::shared_ptr<IRaidController> raid,
                               std::shared_ptr<IRaidEventsDataProvider> events,
                               std::shared_ptr<ILocalization> localization,
                               engine::di::Lazy<IItemVisualProvider> itemVisuals,
                               std::shared_ptr<IRaidScreenController> screens);

  engine::Task<bool> Show(std::optional<RewardNodeList> rewards) override;

 private:
  RaidDetails CreateRaidDetails(EFightResult result) const;
  std::int32_t GetCompletedStage(EFightResult result) const;

  std::shared_ptr<IRaidFightManager> _fight;
  std::shared_ptr<IRaidController> _raid;
  std::shared_ptr<IRaidEventsDataProvider> _events;
  std::shared_ptr<ILocalization> _localization;
  /* Resolved only when a victory comes with rewards; other outcomes do not touch it. */
  engine::di::Lazy<IItemVisualProvider> _itemVisuals;
  std::shared_ptr<IRaidScreenController> _screens;
};
