#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/lottery/LotteryTicketData.h"
#include "startup/foundation/Initializables.h"

class IMinigameBoard;
class IMinigameHubController;
class IRemoteAssetsManager;
class IViewProvider;
class LotteryModel;
class LotteryUIView;

// The lottery's overlay: shown with the table's odds at each set-up, hidden at the pull, and its close
// button leaves the game through the hub.
class LotteryUIController final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IViewProvider, LotteryModel, engine::di::Lazy<IMinigameHubController>,
                                  IRemoteAssetsManager, IMinigameBoard>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  static constexpr float RetryCapSeconds = 60;

  LotteryUIController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<LotteryModel> model,
                      engine::di::Lazy<IMinigameHubController> hub, std::shared_ptr<IRemoteAssetsManager> assets,
                      std::shared_ptr<IMinigameBoard> board);
  ~LotteryUIController() override;

  void Initialize() override;
  void Dispose() override;

  // ("{win}%", "{lose}%") from the base weights: the first losing row's share, rounded half to even.
  static std::pair<std::string, std::string> Chances(const std::vector<LotteryTicketData>& rows);
  LotteryUIView* View() const { return _view.get(); }

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<LotteryUIView*> EnsureViewAsync();
  engine::Task<LotteryUIView*> LoadView();
  engine::Task<> ShowChancesAsync();
  void Hide();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<LotteryModel> _model;
  engine::di::Lazy<IMinigameHubController> _hub;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IMinigameBoard> _board;
  engine::Ref<LotteryUIView> _view;
  std::optional<engine::Task<LotteryUIView*>> _viewLoad;
  // The hub whose leave this overlay follows, to let go of it at the end.
  std::shared_ptr<IMinigameHubController> _leavingHub;
  engine::CancellationTokenSource _cts;
  bool _disposed = false;
};
