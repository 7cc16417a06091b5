#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/IMinigameController.h"
#include "startup/foundation/Initializables.h"

class FortuneWheelScreenCanvas;
class IFortuneWheelDataProvider;
class IFortuneWheelDialogueController;
class IFortuneWheelStorage;
class IItemVisualProvider;
class IMinigameBoard;
class IRemoteAssetsManager;
class IViewProvider;
class NewFortuneWheelView;
class FortuneWheelRotation;

// The fortune wheel game: the segment is drawn by the current weights when the player's swipe is accepted,
// the wheel spins onto it, and its prize is the attempt's result (always a win). A segment that misses
// grows more likely by its increment; the one that comes up falls back to its base weight.
class FortuneWheelController final : public IMinigameController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IViewProvider, engine::di::Lazy<IFortuneWheelDataProvider>,
                                  engine::di::Lazy<IItemVisualProvider>, IFortuneWheelDialogueController,
                                  IFortuneWheelStorage, IRemoteAssetsManager, IMinigameBoard>;
  using Interfaces = engine::di::Implements<IMinigameController, IInitializable, engine::IDisposable>;

  static constexpr const char* ContentLabel = "feature_minigames";

  FortuneWheelController(std::shared_ptr<IViewProvider> viewProvider, engine::di::Lazy<IFortuneWheelDataProvider> data,
                         engine::di::Lazy<IItemVisualProvider> visuals,
                         std::shared_ptr<IFortuneWheelDialogueController> dialogue,
                         std::shared_ptr<IFortuneWheelStorage> storage, std::shared_ptr<IRemoteAssetsManager> assets,
                         std::shared_ptr<IMinigameBoard> board);
  ~FortuneWheelController() override;

  engine::rx::Observable<EMinigameType> Begun() override { return _begun.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> Leaved() override { return _leaved.AsObservable(); }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return _ended.AsObservable(); }
  EMinigameType Minigame() const override { return EMinigameType::FortuneWheel; }
  void Open() override;
  void RestartGame() override { Open(); }
  void Close() override;
  std::optional<RewardNodeList> AlreadyDepositedPrize() const override { return std::nullopt; }
  void Setup(const std::string& language, const MinigamesDetails& details, const std::string& loseText) override;

  void Initialize() override;
  void Dispose() override;

  // The draw, the edge decision and the weight update; the console's wheel commands call them too.
  std::int32_t PreRollSegment();
  bool IsEdgeSpin(std::int32_t segmentIndex);
  float GetCurrentWeight(std::int32_t segmentIndex);
  void CommitRoll(std::int32_t resultSegment);
  void HandleResult(std::int32_t segment);
  bool SpinInProgress() const { return _spinInProgress; }

  NewFortuneWheelView* View() const { return _view.get(); }
  engine::Task<> EnsureViewLoadedAsync();
  engine::Task<bool> EnsureCanvasLoadedAsync();
  engine::Task<> OpenAsync();
  engine::Task<> CloseAsync();

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<NewFortuneWheelView*> LoadViewOnce();
  engine::Task<FortuneWheelScreenCanvas*> LoadCanvasOnce();
  void BindView(NewFortuneWheelView* view);
  void OnSpinRequested();
  void OnRotated(std::int32_t segment);
  // The rotation whose events this controller took, to give them back.
  engine::Ref<FortuneWheelRotation> _rotation;

  std::shared_ptr<IViewProvider> _viewProvider;
  engine::di::Lazy<IFortuneWheelDataProvider> _data;
  engine::di::Lazy<IItemVisualProvider> _visuals;
  std::shared_ptr<IFortuneWheelDialogueController> _dialogue;
  std::shared_ptr<IFortuneWheelStorage> _storage;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IMinigameBoard> _board;

  engine::rx::Subject<EMinigameType> _begun;
  engine::rx::Subject<engine::rx::Unit> _leaved;
  engine::rx::Subject<MinigameEndedEventData> _ended;
  engine::Ref<NewFortuneWheelView> _view;
  engine::Ref<FortuneWheelScreenCanvas> _canvas;
  std::optional<engine::Task<NewFortuneWheelView*>> _viewLoad;
  std::optional<engine::Task<FortuneWheelScreenCanvas*>> _canvasLoad;
  MinigamesDetails _details;
  bool _spinInProgress = false;
  // Counts the openings and closes: an opening that a close overtook stops at its next step.
  std::uint64_t _flow = 0;
  engine::CancellationTokenSource _cts;
  bool _disposed = false;
};
