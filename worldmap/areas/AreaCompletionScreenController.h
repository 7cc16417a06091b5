#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "ui/ReadinessSource.h"
#include "worldmap/IAreaCompletionScreenController.h"

class AreaCompletionScreen;
class IViewProvider;

// Loads the district completion screen on first need and keeps it, passes its lifecycle events on and
// becomes ready (for good) once a view is there. A view that cannot be loaded is asked for again after a
// growing real-time pause, so the HUD's next-district widget unlocks once the content comes.
class AreaCompletionScreenController final : public IAreaCompletionScreenController, public IReadinessSource {
 public:
  using Interfaces = engine::di::Implements<IAreaCompletionScreenController, IReadinessSource>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>>;

  explicit AreaCompletionScreenController(std::shared_ptr<IViewProvider> viewProvider);
  ~AreaCompletionScreenController() override;

  bool IsVisible() const override;
  engine::Event<const ScreenEvent&>& OnEvent() override;
  engine::Task<> ShowAnimatedAsync() override;
  engine::Task<> PreloadAsync() override;
  void Hide() override;

  bool IsReady() const override;
  engine::Event<>& OnReadyChanged() override;

  AreaCompletionScreen* View() const;

 private:
  struct Core;
  static engine::Task<AreaCompletionScreen*> EnsureViewAsync(std::shared_ptr<Core> core);
  static engine::Task<AreaCompletionScreen*> LoadWithRetryAsync(std::shared_ptr<Core> core);
  static engine::Task<> ShowAnimatedFlow(std::shared_ptr<Core> core);

  std::shared_ptr<Core> core_;
};
