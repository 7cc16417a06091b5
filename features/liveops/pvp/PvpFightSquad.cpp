/*
 * Empties the saved squad of one fight type whenever a run starts or is cancelled, and separately
 * adds up card values for the saved defence squad.
 */
#include "features/liveops/pvp/PvpFightSquad.h"

#include <algorithm>
#include <utility>

PvpFightSquad::PvpFightSquad(EFightType type, std::shared_ptr<IPvpRunController> run,
                             std::shared_ptr<IPvpSquadStorage> storage)
    : _type(type), _run(std::move(run)), _storage(std::move(storage)) {}

void PvpFightSquad::Initialize() {
  _run->OnRunStarted().Subscribe(this, [this](const std::string&) { _storage->SetSquad(_type, {}); });
  _run->OnRunCancelled().Subscribe(this, [this] { _storage->SetSquad(_type, {}); });
}

// The handlers capture this, so they must be removed before the object goes away.
void PvpFightSquad::Dispose() {
  _run->OnRunStarted().UnsubscribeAll(this);
  _run->OnRunCancelled().UnsubscribeAll(this);
}

PvpDefencePower::PvpDefencePower(std::shared_ptr<IPvpSquadStorage> squads, std::shared_ptr<IDromaksStorage> roster)
    : _squads(std::move(squads)), _roster(std::move(roster)) {}

// Ids without a matching card add nothing. The sum is kept in 64 bits and clamped at the end: two
// measures of 2,000,000,000 make 4,000,000,000 and return 2,147,483,647 instead of overflowing.
template <class Measure>
std::int32_t PvpDefencePower::Sum(Measure measure) const {
  std::int64_t sum = 0;
  for (const std::int32_t id : _squads->GetSquad(EFightType::PvpDefence)) {
    const auto& cards = _roster->DromakCards();
    const auto card = std::find_if(cards.begin(), cards.end(), [id](const DromakCard& c) { return c.ID == id; });
    if (card != cards.end()) sum += measure(*card);
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::int32_t PvpDefencePower::Total() const {
  return Sum([](const DromakCard& card) { return card.power(); });
}

std::int32_t PvpDefencePower::Edps() const {
  return Sum([](const DromakCard& card) { return card.eDPS(); });
}
