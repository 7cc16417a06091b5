#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "goals/dailies/DailiesScreenView.h"
#include "goals/dailies/IDailiesScreenController.h"

class IDemandLoader;
class IViewProvider;

// Loads the dailies screen with the dailies' content on the first opening, keeps it, and opens it. A screen
// that cannot be loaded leaves the opening idle, logged.
class DailiesScreenController final : public IDailiesScreenController,
                                      public std::enable_shared_from_this<DailiesScreenController> {
 public:
  static inline const std::vector<std::string> DailiesLabels{"feature_dailies"};

  using Inject = engine::di::Deps<IViewProvider, IDemandLoader>;
  using Interfaces = engine::di::Implements<IDailiesScreenController>;

  DailiesScreenController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IDemandLoader> demandLoader);

  engine::Task<> OpenAsync() override;
  DailiesScreenView* View() const override { return _view.get(); }

 private:
  static engine::Task<> OpenLoaded(std::shared_ptr<DailiesScreenController> self);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::Ref<DailiesScreenView> _view;
};
