#pragma once

#include <memory>
#include <set>

#include "economy/presentation/IRewardPopupController.h"
#include "economy/presentation/IRewardWindow.h"
#include "engine/di/Container.h"

// Shows granted rewards through the one reward window: first everything granted at the top level in one
// base window, then every opened lootbox as the closed box followed by its contents, nested as deep as the
// reward tree goes. Shows are not queued: one started while another runs drives the same window alongside
// it, and a depth count opens the window with the first running show and closes it with the last.
class RewardFlowPresenter final : public IRewardPopupController {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRewardWindow>>;

  // Node types replaced by their children before showing.
  static const std::set<EItemType> RandomWrappers;

  explicit RewardFlowPresenter(engine::di::Lazy<IRewardWindow> window);

  bool IsPopupOpened() const override;
  bool IsShowInProgress() const override { return _isShowInProgress; }
  bool HasCompletedShowCycle() const override { return _hasCompletedShowCycle; }
  engine::Task<> Show(RewardNodeList nodes) override;
  engine::Task<> Show(RewardNodePtr rootReward) override;
  engine::Task<> Show(std::optional<RewardContainerList> rootReward) override;
  engine::Task<> Show(RewardContainerPtr rootReward) override;

 private:
  engine::Task<> ShowSteps(RewardNodeList nodes);
  engine::Task<> ShowBaseWindow(RewardNodeList topLevel);
  engine::Task<> OpenLootbox(RewardNodePtr node);
  void BeginCycle();
  void EndCycle();
  IRewardWindow& Window() const { return *_window.Value(); }

  bool _isShowInProgress = false;
  bool _hasCompletedShowCycle = false;
  engine::di::Lazy<IRewardWindow> _window;
  int _showDepth = 0;
  bool _openedDuringCurrentShow = false;
};
