/*
 * Declares the controller behind the achievement details screen, which other code reaches through
 * `IAchievementScreenController`. An opening is a task, as the content may still have to load,
 * while `IsVisible`, `Hide` and `View` work at once on whatever view is held. The view reference
 * and the event are shared by all openings.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/IDemandLoader.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "goals/quests/AchievementScreenView.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "ui/IViewProvider.h"
#include "ui/UIScreen.h"

// Opens the details screen of one achievement from the achievement feature's content, loaded on demand.
// The view, once given, is kept for later openings and its lifecycle events are relayed to `OnEvent`.
class AchievementScreenController final : public IAchievementScreenController,
                                          public std::enable_shared_from_this<AchievementScreenController> {
 public:
  static inline const std::vector<std::string> AchievementLabels{"feature_achievement"};

  using Inject = engine::di::Deps<IViewProvider, IDemandLoader>;
  using Interfaces = engine::di::Implements<IAchievementScreenController>;

  AchievementScreenController(std::shared_ptr<IViewProvider> viewProvider,
                              std::shared_ptr<IDemandLoader> demandLoader);
  ~AchievementScreenController() override;

  bool IsVisible() const override;
  engine::Event<const ScreenEvent&>& OnEvent() override { return _onEvent; }
  engine::Task<> OpenAsync(ScreenWithRewardsData data) override;
  void Hide() override;

  AchievementScreenView* View() const { return _view.get(); }

 private:
  // Static, with the controller handed over as `self`: an opening in progress owns a share of the
  // controller, which a bare `this` would not give. This is why the class must itself be held by a
  // `shared_ptr`.
  static engine::Task<> OpenLoaded(std::shared_ptr<AchievementScreenController> self, ScreenWithRewardsData data);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::Ref<AchievementScreenView> _view;
  // Belongs to the controller, not the view, so `AnnouncementManager` can subscribe at start-up,
  // before a view exists.
  engine::Event<const ScreenEvent&> _onEvent;
};
