#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/IRaidActionButtonsController.h"
#include "features/raids/ui/ERaidScreenType.h"

class IEnemyInfoScreenController;
class IHealForAdScreenController;
class IPerksForAdScreenController;
class IPerksScreenController;
class IRaidController;
class IRaidMainDataProvider;
class IRaidPlayerHealthController;
class IRaidScreenController;
class IRaidStorage;
class IRaidTooltipController;
class RaidBeforeFightScreen;

// Wires the before-fight screen's side buttons to their screens and decides when the perk and heal offers
// show: the ad heal on every `AdvHealPerFight`-th stage from the second while a standing unit is hurt and
// that stage's heal is not taken yet, with its tooltip once per before-fight phase.
class RaidActionButtonsController final : public IRaidActionButtonsController,
                                          public std::enable_shared_from_this<RaidActionButtonsController> {
 public:
  // Seconds of game time before the heal button's tooltip shows.
  static constexpr float TooltipShowDelay = 0.25f;

  using Inject = engine::di::Deps<IRaidScreenController, IRaidController, IRaidStorage, IRaidMainDataProvider,
                                  IRaidPlayerHealthController, IEnemyInfoScreenController, IRaidTooltipController,
                                  IPerksScreenController, IPerksForAdScreenController, IHealForAdScreenController>;
  using Interfaces = engine::di::Implements<IRaidActionButtonsController>;

  RaidActionButtonsController(std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IRaidController> raid,
                              std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidMainDataProvider> mainData,
                              std::shared_ptr<IRaidPlayerHealthController> health,
                              std::shared_ptr<IEnemyInfoScreenController> enemyInfo,
                              std::shared_ptr<IRaidTooltipController> tooltips,
                              std::shared_ptr<IPerksScreenController> perks,
                              std::shared_ptr<IPerksForAdScreenController> perksForAd,
                              std::shared_ptr<IHealForAdScreenController> healForAd);
  ~RaidActionButtonsController() override;

  void Activate() override;
  void Deactivate() override;
  void UpdateAllButtons() override;
  // Cancels a pending tooltip.
  void Dispose();

  // Whether stage `stage` offers the ad heal with `healPerFight` as its step: stages 1 + k × |step|, k ≥ 1;
  // a step of 0 offers none.
  static bool IsHealStage(std::int32_t stage, std::int32_t healPerFight);

 private:
  void SubscribeToButtons();
  void UnsubscribeFromButtons();
  void CancelHealTooltip();
  void UpdateHealButton();
  void UpdatePerksButton();
  void UpdatePerksForAdButton();
  bool IsTimeToShowHealButton();
  engine::Task<> ShowHealTooltip();
  void OnScreenClosed(ERaidScreenType type);
  void HandleEnemyInfo();
  void HandleShowPerks();
  void HandlePerksForAd();
  void HandleHealForAd();
  void HandleSuccessHealing();

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IRaidController> _raid;
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidMainDataProvider> _mainData;
  std::shared_ptr<IRaidPlayerHealthController> _health;
  std::shared_ptr<IEnemyInfoScreenController> _enemyInfo;
  std::shared_ptr<IRaidTooltipController> _tooltips;
  std::shared_ptr<IPerksScreenController> _perks;
  std::shared_ptr<IPerksForAdScreenController> _perksForAd;
  std::shared_ptr<IHealForAdScreenController> _healForAd;
  engine::Ref<RaidBeforeFightScreen> _screen;
  bool _isHealingButtonTooltipShown = false;
  std::optional<engine::CancellationTokenSource> _healTooltipCts;
};
