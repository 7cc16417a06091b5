#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

class GrannyWindow;
class IViewProvider;

// The granny window's throw-dice button, for both granny spots. The provider loads the window itself once
// the game is ready and keeps it; until then, or while a load runs, it answers nothing. A load that ends
// without a window, or with an error, lets the next request start another.
class GrannyPlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  explicit GrannyPlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider);
  ~GrannyPlaceHolderDataProvider() override;

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;

  // A load is running.
  bool IsLoading() const { return _state->loading; }

 private:
  // Shared with a running load, which may outlive the provider until its cancellation reaches it.
  struct LoadState {
    engine::Ref<GrannyWindow> window;
    bool loading = false;
  };

  void StartLoad();
  static engine::Task<> LoadAsync(std::shared_ptr<LoadState> state, std::shared_ptr<IViewProvider> viewProvider,
                                  engine::CancellationToken token);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<LoadState> _state = std::make_shared<LoadState>();
  engine::CancellationTokenSource _cts;
};
