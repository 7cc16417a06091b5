/*
 * Redeals the board's chance tiles each time the lap event fires. Initialize waits for a game and
 * subscribes, the handler calls CreateTiles, and Dispose takes the subscription back. The random
 * source is passed in as Draws, so a deal can be repeated with a chosen sequence.
 */
#include "features/minigames/MinigameTileController.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/random/SystemRandom.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMiniGamesDataProvider.h"
#include "features/minigames/IMinigameBoard.h"

namespace {

class SystemDraws final : public MinigameTileController::Draws {
 public:
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    return random.Next(minInclusive, maxExclusive);
  }
  double NextDouble() override { return random.NextDouble(); }
  engine::SystemRandom random;
};

}  // namespace

MinigameTileController::MinigameTileController(std::shared_ptr<IMiniGamesDataProvider> data,
                                               std::shared_ptr<IMinigameBoard> board)
    : _data(std::move(data)), _board(std::move(board)) {}

MinigameTileController::~MinigameTileController() {
  Dispose();
}

void MinigameTileController::Initialize() {
  SubscribeAsync(_cts.Token()).Forget();
}

engine::Task<> MinigameTileController::SubscribeAsync(engine::CancellationToken token) {
  std::function<bool()> hasGame = [this] { return _board && _board->HasGame(); };
  engine::Wait waitGame = engine::WaitUntil(hasGame, token);
  co_await waitGame;
  if (_disposed) co_return;
  // The event's address is kept so that Dispose can tell whether the board still offers the same
  // one.
  if ((_lapEvent = _board->LapCompleted())) _lapToken = _lapEvent->Subscribe([this] { CreateTiles(); });
}

void MinigameTileController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _cts.Cancel();
  // Unsubscribes only while the board's current game still has this very event; otherwise the
  // stored pointer is not followed.
  if (_lapEvent && _board && _board->HasGame() && _board->LapCompleted() == _lapEvent) _lapEvent->Unsubscribe(_lapToken);
  _lapEvent = nullptr;
}

void MinigameTileController::CreateTiles() {
  SystemDraws draws;
  CreateTiles(draws);
}

void MinigameTileController::CreateTiles(Draws& draws) {
  if (!_board) return;
  const std::int32_t count = _board->ChanceTileCount();
  // Runs before the weights are looked at, so without a positive weight the board ends up with
  // plain tiles.
  for (std::int32_t i = 0; i < count; ++i) _board->ChangeToChance(i);
  std::vector<MiniGamesMapSpawnData> rows;
  std::int64_t total = 0;
  for (const MiniGamesMapSpawnData& row : _data->GetWeightForMiniGameType())
    if (row.SpawnOnMapWeight > 0) {
      rows.push_back(row);
      total += row.SpawnOnMapWeight;
    }
  if (total < 1) return;
  const std::int32_t chance = _data->GetMinigameTileReplaceChance();
  for (std::int32_t i = 0; i < count; ++i) {
    // The draw is 1 to 100: a chance of 30 converts on 1 to 30, 0 converts nothing and 100
    // converts every tile.
    if (draws.Next(1, 101) > chance) continue;
    const double r = draws.NextDouble() * static_cast<double>(total);
    std::int64_t sum = 0;
    for (const MiniGamesMapSpawnData& row : rows) {
      sum += row.SpawnOnMapWeight;
      // Picks the first row whose running sum reaches `r`. Weights 1 and 3 total 4; a draw of 0.5
      // gives 2, which passes the sum 1 and stops at 4, the second row. As `r` does not exceed the
      // total, some row matches.
      if (r <= static_cast<double>(sum)) {
        _board->ChangeToMinigame(i, row.MinigameType);
        break;
      }
    }
  }
}
