#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "content/IDemandLoader.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "goals/IQuestScreenController.h"
#include "goals/quests/QuestScreenView.h"
#include "ui/IViewProvider.h"

// Opens the quest details screen from the quest feature's content, loaded on demand; it relays the
// screen's lifecycle events, and once the screen has been closed for UnloadDelaySeconds of real time it
// lets the view and the content go, unless the screen is opened again first.
class QuestScreenController final : public IQuestScreenController,
                                    public std::enable_shared_from_this<QuestScreenController> {
 public:
  static constexpr const char* QuestsLabel = "feature_quests";
  static constexpr float UnloadDelaySeconds = 20;

  using Inject = engine::di::Deps<IViewProvider, IDemandLoader, IRemoteAssetsManager, IFeatureUnloadScheduler>;
  using Interfaces = engine::di::Implements<IQuestScreenController>;

  QuestScreenController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IDemandLoader> demandLoader,
                        std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                        std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler);
  ~QuestScreenController() override;

  bool IsVisible() const override;
  engine::Event<const ScreenEvent&>& OnEvent() override { return _onEvent; }
  engine::Task<> OpenAsync(ScreenWithRewardsData data) override;
  void Hide() override;
  std::optional<TutorialFocusTarget> GetClaimRewardTutorialFocusTarget() override;

  QuestScreenView* view() const { return _view.get(); }

 private:
  static engine::Task<> OpenLoaded(std::shared_ptr<QuestScreenController> self, std::uint64_t hides,
                                   ScreenWithRewardsData data);
  void Detach();
  void ScheduleUnload();
  void Teardown();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IFeatureUnloadScheduler> _unloadScheduler;
  engine::Ref<QuestScreenView> _view;
  engine::Event<const ScreenEvent&> _onEvent;
  // Counts the hides: an opening that started before the latest hide does not show its screen.
  std::uint64_t _hides = 0;
};
