/*
 * Keeps the stored opponent list in step with the season by reacting to run and refresh events,
 * and swaps single opponents on request. Each change passes through Publish, while the
 * difficulties come first from the table's guarantees and then from the shared bag. Initialize
 * must run before those events are raised, or the list misses them.
 */
#include "features/liveops/pvp/PvpAttackController.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

PvpAttackController::PvpAttackController(std::shared_ptr<IPvpRunController> run,
                                         std::shared_ptr<IPvpRefreshController> refresh,
                                         std::shared_ptr<IPvpEnemyTypesProvider> enemyTypes,
                                         std::shared_ptr<IPvpOpponentsBag> bag,
                                         std::shared_ptr<IPvpOpponentFactory> factory,
                                         std::shared_ptr<IPvpAttackStorage> storage)
    : _run(std::move(run)),
      _refresh(std::move(refresh)),
      _enemyTypes(std::move(enemyTypes)),
      _bag(std::move(bag)),
      _factory(std::move(factory)),
      _storage(std::move(storage)) {}

// Passes the names and avatars already in the list as exceptions, so the list must hold the
// opponents made so far at each call.
std::optional<PvpOpponent> PvpAttackController::CreateOpponent(EPvpEnemyDifficulty difficulty,
                                                               const std::vector<PvpOpponent>& list) {
  std::vector<std::string> nicknames;
  std::vector<std::string> avatars;
  for (const PvpOpponent& opponent : list) {
    nicknames.push_back(opponent.NicknameKey);
    avatars.push_back(opponent.AvatarSkinId);
  }
  return _factory->Create(difficulty, nicknames, avatars);
}

// Start counts of 1, 1 and 1 leave two places for bag draws; counts of 2, 2 and 2 fill the list
// after one opponent of the third row, if no creation fails.
std::vector<PvpOpponent> PvpAttackController::BuildList(GuaranteedCount count) {
  std::vector<PvpOpponent> list;
  // A copy: the rows stay as they are while opponents are made.
  const std::vector<PvpEnemyTypeParams> rows = _enemyTypes->GetAll();
  for (const PvpEnemyTypeParams& row : rows) {
    const std::int32_t guaranteed = count == GuaranteedCount::Start ? row.StartCount : row.RefreshCount;
    for (std::int32_t i = 0; i < guaranteed && list.size() < ListSize; ++i) {
      _bag->Take(row.Difficulty);
      // A failed attempt still uses up its guarantee.
      if (auto opponent = CreateOpponent(row.Difficulty, list)) list.push_back(std::move(*opponent));
    }
  }
  while (list.size() < ListSize) {
    const std::optional<EPvpEnemyDifficulty> difficulty = _bag->DrawRandom();
    if (!difficulty) break;
    auto opponent = CreateOpponent(*difficulty, list);
    // Stops instead of drawing again, since the list would not grow and the loop could run on
    // without end if the factory kept failing.
    if (!opponent) break;
    list.push_back(std::move(*opponent));
  }
  return list;
}

void PvpAttackController::Publish(const std::vector<PvpOpponent>& list) {
  // Stored before the event is raised, so a subscriber that reads Opponents() gets the new list.
  _storage->SetOpponents(list);
  _onOpponentsChanged.Raise();
}

void PvpAttackController::ReplaceOpponent(const std::string& opponentId) {
  std::vector<PvpOpponent> list(_storage->GetOpponents());
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&opponentId](const PvpOpponent& opponent) { return opponent.Id == opponentId; });
  if (found == list.end()) {
    engine::Log::Error("[PvpAttackController] Opponent '" + opponentId + "' is not in the ATTACK list.");
    return;
  }
  // The position is taken before erase, which invalidates the iterator. Erasing ahead of
  // CreateOpponent also means the old opponent's name and avatar are no longer exceptions.
  const auto index = found - list.begin();
  list.erase(found);
  // No draw or no opponent leaves the slot empty.
  if (const std::optional<EPvpEnemyDifficulty> difficulty = _bag->DrawRandom())
    if (auto opponent = CreateOpponent(*difficulty, list)) list.insert(list.begin() + index, std::move(*opponent));
  // Published even without a replacement, so the old opponent leaves the list in either case.
  Publish(list);
}

void PvpAttackController::Initialize() {
  _run->OnRunStarted().Subscribe(this, [this](const std::string&) {
    // The refill comes first because BuildList takes from the bag. A granted refresh does not
    // refill here and goes on with the bag as it stands.
    _bag->Refill();
    Publish(BuildList(GuaranteedCount::Start));
  });
  _refresh->OnRefreshGranted().Subscribe(this, [this] { Publish(BuildList(GuaranteedCount::Refresh)); });
  _run->OnRunCancelled().Subscribe(this, [this] { Publish({}); });
}

// The handlers capture this, so they must be removed before the controller is destroyed; a new
// subscription in Initialize needs its counterpart here.
void PvpAttackController::Dispose() {
  _run->OnRunStarted().UnsubscribeAll(this);
  _refresh->OnRefreshGranted().UnsubscribeAll(this);
  _run->OnRunCancelled().UnsubscribeAll(this);
}
