#pragma once

#include <memory>
#include <optional>

#include "engine/IDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/IMinigameController.h"

class IMinigameBoard;
class IMinigameDialogues;
class IRemoteAssetsManager;

namespace Thimbles_MiniGame {

class IThimblesGameStorage;
class IThimblesViewAdapter;
class ThimblesMainUiView;

// What the two thimbles games share of their attempt flow: the start step and the views, the exit button,
// the attempt's token (a new attempt stops the one running), the first game's start dialogue, the events
// and their end at disposal.
class ThimblesControllerBase : public IMinigameController, public engine::IDisposable {
 public:
  static constexpr const char* ContentLabel = "feature_minigames";
  static constexpr const char* StartDialogueId = "thimbles_start";

  ~ThimblesControllerBase() override;

  engine::rx::Observable<EMinigameType> Begun() override { return _begun.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> Leaved() override { return _leaved.AsObservable(); }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return _ended.AsObservable(); }
  std::optional<RewardNodeList> AlreadyDepositedPrize() const override { return std::nullopt; }
  void Dispose() override;

  // Loads the views once; a load that finds them all subscribes the exit button.
  engine::Task<> EnsureViewsLoadedAsync();

 protected:
  ThimblesControllerBase(std::shared_ptr<IThimblesViewAdapter> views, std::shared_ptr<IThimblesGameStorage> storage,
                         std::shared_ptr<IMinigameDialogues> dialogues, std::shared_ptr<IRemoteAssetsManager> assets,
                         std::shared_ptr<IMinigameBoard> board);

  // Waits for the start step, then loads the views.
  engine::Task<> InitializeViewsAsync();
  // Takes the game's views from the loaded adapter.
  virtual void TakeViews() = 0;
  virtual bool ViewsPresent() const = 0;
  // Stops the attempt still running and answers the token of the next one.
  engine::CancellationToken RenewAttempt();
  // Stops the running attempt, if any.
  void StopAttempt();
  // Before the first game: the start dialogue, once; marks the thimbles opened when it ends.
  engine::Task<> WaitForStartDialog(engine::CancellationToken token);

  std::shared_ptr<IThimblesViewAdapter> _views;
  std::shared_ptr<IThimblesGameStorage> _storage;
  std::shared_ptr<IMinigameDialogues> _dialogues;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IMinigameBoard> _board;

  engine::Ref<ThimblesMainUiView> _mainUiView;
  engine::rx::Subject<EMinigameType> _begun;
  engine::rx::Subject<MinigameEndedEventData> _ended;
  engine::rx::Subject<engine::rx::Unit> _leaved;
  std::shared_ptr<engine::CancellationTokenSource> _cts;
  engine::CancellationTokenSource _lifetime;
  MinigamesDetails _details;
  bool _inDialogue = false;
  bool _disposed = false;
};

}  // namespace Thimbles_MiniGame
