#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/IRaidLaunchScreenController.h"
#include "features/raids/ui/ERaidScreenType.h"
#include "ui/EGameUIState.h"

class IDemandLoader;
class IRaidController;
class IRaidDifficultiesDataProvider;
class IRaidEventsDataProvider;
class IRaidHud;
class IRaidRewardProvider;
class IRaidScreenController;
class IRaidStorage;
class IRaidSystemController;
class IRaidTooltipController;
class IUniversalConditionsController;
class RaidLaunchScreen;

// Opens and drives the raid's launch screen: the raid's name and rewards, the difficulty picker of a raid not
// started, the progress of one under way or the completed state, and the countdown to the next refresh.
class RaidLaunchScreenController final : public IRaidLaunchScreenController {
 public:
  static constexpr const char* RaidLabel = "feature_raid";
  static constexpr int TimerStepMs = 500;
  static constexpr int FirstTooltipDelayMs = 100;

  using Inject = engine::di::Deps<IRaidSystemController, IRaidController, IRaidScreenController,
                                  IRaidDifficultiesDataProvider, IRaidEventsDataProvider,
                                  IUniversalConditionsController, IRaidRewardProvider, IRaidStorage,
                                  IRaidTooltipController, IDemandLoader, IRaidHud>;
  using Interfaces = engine::di::Implements<IRaidLaunchScreenController>;

  RaidLaunchScreenController(std::shared_ptr<IRaidSystemController> raidSystemController,
                             std::shared_ptr<IRaidController> raidController,
                             std::shared_ptr<IRaidScreenController> screenController,
                             std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
                             std::shared_ptr<IRaidEventsDataProvider> events,
                             std::shared_ptr<IUniversalConditionsController> conditions,
                             std::shared_ptr<IRaidRewardProvider> rewards, std::shared_ptr<IRaidStorage> storage,
                             std::shared_ptr<IRaidTooltipController> tooltips, std::shared_ptr<IDemandLoader> loader,
                             std::shared_ptr<IRaidHud> hud);
  ~RaidLaunchScreenController() override;

  engine::Event<std::int32_t>& OnDifficultySelected() override { return _onDifficultySelected; }
  engine::Task<bool> TryShow() override;
  void Dispose() { _onDifficultySelected.Clear(); }

  bool CanOpenRaid() const;
  // The unlocked difficulties run from 1 upward; the first row whose condition fails locks it and all above.
  std::int32_t GetMaxUnlockedDifficulty() const;
  bool IsOpen() const { return _subscribed; }

 private:
  engine::Task<> ShowLoadedScreen();
  void SubscribeEvents();
  void UnsubscribeFromEvents();
  engine::Task<> StartTimer();
  engine::Task<> UpdateView();
  engine::Task<> UpdateRewards(std::int32_t difficulty, std::uint64_t refresh);
  void UpdateTimer();
  void OnScreenClosed(ERaidScreenType type);
  void OnStartRaidClicked(std::int32_t difficulty);
  void OnInfoButtonClicked();
  void OnClose();
  void OnDifficultyButtonClicked(std::int32_t difficulty);
  engine::Task<> HandleDifficultyTooltips(std::int32_t maxUnlockedDifficulty);
  void OnRaidStatusChanged();
  void RestoreBoardState();
  // A later refresh supersedes this one: it writes nothing more.
  bool Superseded(std::uint64_t refresh) const { return !*_alive || refresh != _refresh || !_screen; }

  std::shared_ptr<IRaidSystemController> _raidSystemController;
  std::shared_ptr<IRaidController> _raidController;
  std::shared_ptr<IRaidScreenController> _screenController;
  std::shared_ptr<IRaidDifficultiesDataProvider> _difficulties;
  std::shared_ptr<IRaidEventsDataProvider> _events;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IRaidRewardProvider> _rewards;
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidTooltipController> _tooltips;
  std::shared_ptr<IDemandLoader> _loader;
  std::shared_ptr<IRaidHud> _hud;

  engine::Event<std::int32_t> _onDifficultySelected;
  std::optional<EGameUIState> _previousGameUiState;
  engine::Ref<RaidLaunchScreen> _screen;
  bool _timerActive = false;
  bool _subscribed = false;
  // Set by a start tap: the raid's own start closes the screen and takes over the HUD state.
  bool _raidStarting = false;
  std::int32_t _maxUnlockedDifficulty = 0;
  std::uint64_t _refresh = 0;
  std::uint64_t _timerRun = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
