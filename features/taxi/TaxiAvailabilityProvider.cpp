/*
 * Picks the board tiles a ride may go to for a quest, and gates rides on the district's row, the
 * unlock condition and quest progress. IsTaxiAvailableForQuest runs the chain: IsOpened, which
 * calls IsFeatureAvailable and Row, then GetTargetTiles. The latter reads the quest's saved state
 * and goal, then filters board tiles through TileTypeOf and IsTarget. The district row is the one
 * cached input; quest, progress and board data are read on each call.
 */
#include "features/taxi/TaxiAvailabilityProvider.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/Enum.h"
#include "engine/text/Text.h"
#include "goals/quests/EQuestState.h"
#include "goals/quests/QuestInfoData.h"

namespace {

// Strips one pair of enclosing double quotes before parsing, so "Active" with or without them
// gives the same state. Text that names no state gives nullopt, which the caller treats as not
// Active.
std::optional<EQuestState> SavedState(const std::string& text) {
  std::string value = text;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return engine::Enum::TryParse<EQuestState>(value, false);
}

// The tile type a goal kind is about; none for the kinds of any tile.
std::optional<ETileType> TileTypeOf(EEventTrackerType kind) {
  // The result also picks the walk in GetTargetTiles: a type visits that type's tiles, nullopt
  // visits tiles of every type and requires named tiles.
  switch (kind) {
    case EEventTrackerType::BuyKiosk:
    case EEventTrackerType::UpgradeKiosk:
    case EEventTrackerType::UpgradeKioskTotal:
    case EEventTrackerType::GetKiosk:
    case EEventTrackerType::ClaimKiosk:
    case EEventTrackerType::ReclaimKiosk:
    case EEventTrackerType::UpgradeKioskbyGoodsID:
      return ETileType::Trade;
    case EEventTrackerType::BuyBusiness:
    case EEventTrackerType::UpgradeBusiness:
    case EEventTrackerType::UpgradeBusinessTotal:
      return ETileType::Business;
    default:
      return std::nullopt;
  }
}

// Whether a tile of the goal's type is one of its targets.
bool IsTarget(const EventTrackerInfo& goal, const std::set<std::string, std::less<>>& listed,
              const BoardTileView& tile) {
  // The total-upgrade kinds ignore the listed ids and go by level alone: with a goal value of 3, a
  // level 2 tile is a target and a level 3 tile is not.
  switch (goal.type) {
    case EEventTrackerType::UpgradeKioskTotal:
    case EEventTrackerType::UpgradeBusinessTotal:
      return tile.level < goal.value;
    case EEventTrackerType::ReclaimKiosk:
      return tile.state == ETileState::Captured;
    case EEventTrackerType::UpgradeKioskbyGoodsID:
      return tile.goodID == engine::text::Trim(goal.item) && tile.level < goal.value;
    // An empty list means any tile of the type will do; otherwise the tile must be named as well
    // as below the level.
    case EEventTrackerType::UpgradeKiosk:
    case EEventTrackerType::UpgradeBusiness:
      return (listed.empty() || listed.contains(tile.tileID)) && tile.level < goal.value;
    case EEventTrackerType::BuyKiosk:
    case EEventTrackerType::BuyBusiness:
    case EEventTrackerType::GetKiosk:
      // A tile the player owns already is no place to buy.
      return (listed.empty() || listed.contains(tile.tileID)) && tile.state != ETileState::Acquired;
    // Reach, pass and claim goals end here, with no check of level or state.
    default:
      return listed.empty() || listed.contains(tile.tileID);
  }
}

}  // namespace

bool TaxiAvailabilityProvider::IsServed(EEventTrackerType kind) {
  return std::find(std::begin(ServedKinds), std::end(ServedKinds), kind) != std::end(ServedKinds);
}

TaxiAvailabilityProvider::TaxiAvailabilityProvider(
    std::shared_ptr<ITaxiDataProvider> data, std::shared_ptr<IDistrictsStorage> districts,
    std::shared_ptr<IMiscInfoDataProvider> misc, std::shared_ptr<IUniversalConditionsController> conditions,
    std::shared_ptr<IMapQuestProgressProvider> progress, std::shared_ptr<IQuestsStorage> quests,
    std::shared_ptr<IQuestDataProvider> questData, std::shared_ptr<IGameBoard> board,
    std::shared_ptr<ITaxiBoard> taxiBoard)
    : _data(std::move(data)),
      _districts(std::move(districts)),
      _misc(std::move(misc)),
      _conditions(std::move(conditions)),
      _progress(std::move(progress)),
      _quests(std::move(quests)),
      _questData(std::move(questData)),
      _board(std::move(board)),
      _taxiBoard(std::move(taxiBoard)) {}

void TaxiAvailabilityProvider::Initialize() {
  // Clearing first keeps a repeated Initialize from leaving two handlers subscribed.
  _subscriptions.Clear();
  _subscriptions.Add(_districts->OnDistrictChanged().Subscribe([this](std::int32_t) { _row.reset(); }));
}

void TaxiAvailabilityProvider::Dispose() { _subscriptions.Dispose(); }

const TaxiData* TaxiAvailabilityProvider::Row() {
  // The outer optional says whether the lookup was made, the inner one whether a row was found, so
  // a missing row is remembered too and not looked up again until the district changes.
  if (!_row) {
    TaxiData row;
    _row = _data->TryGetTaxiData(row) ? std::optional<TaxiData>(row) : std::nullopt;
  }
  return *_row ? &**_row : nullptr;
}

bool TaxiAvailabilityProvider::IsFeatureAvailable() {
  if (!Row()) return false;
  // No condition configured opens the taxi: an empty id would lock it for good.
  if (!_misc || !_misc->HasValue(EMiscType::TaxiUnlockConditionId)) return true;
  const std::string condition = _misc->GetValue<std::string>(EMiscType::TaxiUnlockConditionId);
  if (engine::text::IsNullOrWhiteSpace(condition)) return true;
  // With a condition id set but no conditions controller, the taxi stays locked.
  return _conditions && _conditions->IsConditionSatisfied(condition);
}

bool TaxiAvailabilityProvider::IsOpened() {
  if (!IsFeatureAvailable()) return false;
  const MapQuestProgressData progress = _progress ? _progress->GetCurrent() : MapQuestProgressData{};
  // 0 of 0 main quests is 0 %.
  const double percent = progress.Total > 0 ? 100.0 * progress.Completed / progress.Total : 0.0;
  // Row() cannot be null here, since IsFeatureAvailable has just returned false without one. The
  // share is not rounded: 3 of 8 quests is 37.5, which passes a threshold of 37 but not 38.
  return percent >= Row()->UnlockQuestsPercent;
}

bool TaxiAvailabilityProvider::IsTaxiAvailableForQuest(const std::string& questId) {
  return IsOpened() && !GetTargetTiles(questId).empty();
}

// Does not check that the taxi is opened, so it can return tiles while IsTaxiAvailableForQuest is
// false.
std::vector<std::string> TaxiAvailabilityProvider::GetTargetTiles(const std::string& questId) {
  std::vector<std::string> targets;
  const auto saved = _quests ? _quests->Get(questId) : nullptr;
  const QuestInfoPtr info = _questData ? _questData->GetQuestInfo(questId) : nullptr;
  // An unreadable state is nullopt, which compares unequal to Active and so ends here as well.
  if (!saved || !info || SavedState(saved->SerializedState) != EQuestState::Active) return targets;
  const EventTrackerInfo& goal = info->Goal();
  if (!IsServed(goal.type) || !_board || !_board->HasBoard()) return targets;

  // For kiosk upgrades by goods the same text is a goods id, which IsTarget compares directly
  // without using this set.
  std::set<std::string, std::less<>> listed;
  for (std::string& id : engine::text::Split(goal.item, U',', engine::text::SplitOptions::RemoveEmptyEntries |
                                                                 engine::text::SplitOptions::TrimEntries))
    listed.insert(std::move(id));
  // A reach or pass goal names its tiles; without a name it has no place to ride to.
  const std::optional<ETileType> type = TileTypeOf(goal.type);
  if (!type && listed.empty()) return targets;
  const std::string heroTile = _taxiBoard ? _taxiBoard->HeroTileId() : std::string();
  const auto visit = [&](const BoardTileView& tile) {
    if (tile.tileID == heroTile || !IsTarget(goal, listed, tile)) return;
    targets.emplace_back(tile.tileID);
  };
  if (type) {
    _board->VisitTiles(*type, visit);
  } else {
    // Targets come out grouped by tile type, in the order GetValues gives the types.
    for (const ETileType kind : engine::Enum::GetValues<ETileType>()) _board->VisitTiles(kind, visit);
  }
  return targets;
}
