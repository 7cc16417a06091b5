#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/IMinigameTileController.h"
#include "startup/foundation/Initializables.h"

class IMiniGamesDataProvider;
class IMinigameBoard;

// After every completed lap turns every chance tile of the board plain, then each one, in board order,
// into a mini-game tile with the configured chance, its game drawn by the spawn weights. The tiles keep
// their state in the district's save, so the arrangement holds between laps and across restarts.
class MinigameTileController final : public IMinigameTileController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IMiniGamesDataProvider, IMinigameBoard>;
  using Interfaces = engine::di::Implements<IMinigameTileController, IInitializable, engine::IDisposable>;

  // The two draws of one deal, from one sequence.
  class Draws {
   public:
    virtual ~Draws() = default;
    // In [minInclusive, maxExclusive).
    virtual std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
    // In [0, 1).
    virtual double NextDouble() = 0;
  };

  MinigameTileController(std::shared_ptr<IMiniGamesDataProvider> data, std::shared_ptr<IMinigameBoard> board);
  ~MinigameTileController() override;

  void Initialize() override;
  void Dispose() override;

  // Deals with a new generator of its own.
  void CreateTiles() override;
  void CreateTiles(Draws& draws);

 private:
  engine::Task<> SubscribeAsync(engine::CancellationToken token);

  std::shared_ptr<IMiniGamesDataProvider> _data;
  std::shared_ptr<IMinigameBoard> _board;
  engine::Event<>* _lapEvent = nullptr;
  engine::SubscriptionToken _lapToken = 0;
  engine::CancellationTokenSource _cts;
  bool _disposed = false;
};
