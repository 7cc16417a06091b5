/*
 * Carries a board tile through its life: its look, its ownership changes and the hero's visits.
 * Accessors go through FindOrCreate to the record in the district's storage, and setters change
 * that record and store it again. Ownership changes pass through SetTileState, which stores the
 * state before OnAcquired may animate it. Visits publish play events and show or hide the tile's
 * panel.
 */
#include "board/MapTile.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/MapBehaviour.h"
#include "board/MapTileAnimator.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Enum.h"
#include "goals/quests/IQuestManager.h"
#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"

namespace {

// The reach event of a plain stop waits this long, so it lands after the hero settles on the tile.
constexpr float kReachEventDelay = 0.5f;

// Looked up at each call and never cached, so a tile works on whichever storage is registered at
// that moment. Null when there is no locator.
std::shared_ptr<IDistrictCurrentTileDataStorage> TileStorage() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IDistrictCurrentTileDataStorage>() : nullptr;
}

}  // namespace

// A stored record of the right kind is returned as it is. One of another kind is converted by
// Replace, and a missing one is made new; either result is then stored. Asked for plain TileData,
// every found record passes, so conversion waits until a field of a specific kind is read.
std::shared_ptr<TileData> MapTile::FindOrCreate(bool report, bool (*isKind)(const TileData&)) const {
  const auto storage = TileStorage();
  std::shared_ptr<TileData> found;
  if (storage && storage->TryGetTileData(TileNumber, found) && isKind(*found)) return found;
  std::shared_ptr<TileData> record =
      found ? TileDatas::Replace(*found, TileNumber, tileID) : CreateTileData();
  // A record by the id's letter may still not be this tile's kind (a plain tile standing in for an id
  // without a template of its own); the tile's own kind then takes the carried fields.
  if (!isKind(*record)) {
    // The new record is not tested again, so CreateTileDataInner must return the kind its tile
    // class asks for: TileDataOf casts the result without a check.
    auto own = CreateTileData();
    own->TileState = record->TileState;
    own->LockedForThisVisit = record->LockedForThisVisit;
    own->UpgradableStatValues = record->UpgradableStatValues;
    record = std::move(own);
  }
  // With no storage the caller still gets a usable record, but it is not kept: the next read
  // starts from a fresh one.
  if (storage) storage->SetTileData(TileNumber, record);
  else engine::Log::Error(fmt::format("[MapTile] No tile storage for tile {0}", TileNumber));
  if (report) engine::Log::Error(fmt::format("Tile data not found for tile {0} and was created", TileNumber));
  return record;
}

void MapTile::StoreTileData(std::shared_ptr<TileData> record) const {
  if (const auto storage = TileStorage()) storage->SetTileData(TileNumber, std::move(record));
}

// The number and id are filled in here, so an override of CreateTileDataInner only has to build
// its own record type.
std::shared_ptr<TileData> MapTile::CreateTileData() const {
  auto record = CreateTileDataInner();
  record->TileNumber = TileNumber;
  record->TileID = tileID;
  return record;
}

ETileState MapTile::State() const { return TileDataOf<TileData>(false)->TileState; }

void MapTile::SetState(ETileState state) {
  auto record = TileDataOf<TileData>(false);
  record->TileState = state;
  StoreTileData(std::move(record));
}

bool MapTile::LockedForThisVisit() const { return TileDataOf<TileData>()->LockedForThisVisit; }

void MapTile::SetLockedForThisVisit(bool locked) {
  auto record = TileDataOf<TileData>();
  record->LockedForThisVisit = locked;
  StoreTileData(std::move(record));
}

std::map<EStatType, std::int32_t> MapTile::UpgradableStatValues() const {
  return TileDataOf<TileData>()->UpgradableStatValues;
}

void MapTile::SetUpgradableStatValue(EStatType statType, std::int32_t value) {
  auto record = TileDataOf<TileData>();
  record->UpgradableStatValues[statType] = value;
  StoreTileData(std::move(record));
}

void MapTile::Init() {
  if (rootT) {
    auto scale = rootT->localScale();
    const auto* board = MapBehaviour::inst();
    // The tile starts at the upper end of the slide range, where AnimateSlide leaves it when the
    // curve gives 1.
    scale.y = board ? board->tileSlideRange.y : 1.0f;
    rootT->SetLocalScale(scale);
  }
  if (model) modelRenderer = model->GetComponent<engine::Renderer>();
  Draw();
}

void MapTile::Draw() {
  if (dontDraw || !drawable()) return;
  const ETileState state = State();
  const TileStateVisual* visual = VezaDB::GetTileStateVisual(state);
  // A state the art database has no look for is drawn as a free tile; its level and goods still show.
  // Without a database (before the game root publishes it) there is nothing to warn about.
  if (!visual && state != ETileState::Neutral) {
    if (VezaDB::inst()) ReportMissingVisual(state);
    visual = VezaDB::GetTileStateVisual(ETileState::Neutral);
  }
  if (visual) {
    if (modelRenderer) modelRenderer->SetSharedMaterial(visual->material);
    if (icon) icon->color = visual->accentColor;
  }
  OnDraw();
}

void MapTile::ReportMissingVisual(ETileState state) {
  auto* board = MapBehaviour::inst();
  // The board remembers the reported states for all its tiles. Without a board this tile's own set
  // does, where insert succeeds only the first time a state is seen.
  if (!(board ? board->NoteMissingTileVisual(state) : _missingVisualsReported.insert(state).second)) return;
  engine::Log::Warning(fmt::format("[MapTile] No tile-state visual for {0}; tile {1} is drawn as Neutral",
                                   engine::Enum::ToString(state), tileID));
}

void MapTile::SetTileState(ETileState state, bool animate, bool showWindow) {
  const auto oldState = State();
  SetState(state);
  // Other states trigger no hook. The old state is not compared, so setting Acquired on a tile
  // that already has it runs OnAcquired again.
  if (State() == ETileState::Acquired) OnAcquired(oldState, animate, showWindow);
}

void MapTile::OnAcquired(ETileState, bool animate, bool openWindow) {
  if (animate) AnimateStateChange(openWindow);
}

// A purchase is also announced as an upgrade to level 1. Both events are triggered before the
// state changes, while the board's own notice follows once the tile is Acquired.
void MapTile::BuyTile(bool animateStateChange, bool showWindow) {
  PlayEvent_BuyTile bought;
  bought.tileID = tileID;
  MEvent::Trigger(bought);
  PlayEvent_UpgradeTile upgraded;
  upgraded.tileID = tileID;
  upgraded.level = 1;
  MEvent::Trigger(upgraded);
  SetTileState(ETileState::Acquired, animateStateChange, showWindow);
  if (auto* board = MapBehaviour::inst()) board->InvokeTileBought(*this);
}

void MapTile::CaptureTile() {
  SetTileState(ETileState::Captured, false);
  // Comes after the state change, so the quest goals are refreshed against the new owner;
  // ReclaimTile keeps the same order.
  if (auto* quests = engine::Object::FindObjectOfType<IQuestManager>(true)) quests->RefreshKiosksQuestsGoals();
}

void MapTile::ReclaimTile(bool animateStateChange, bool showWindow) {
  SetTileState(ETileState::Acquired, animateStateChange, showWindow);
  if (auto* quests = engine::Object::FindObjectOfType<IQuestManager>(true)) quests->RefreshKiosksQuestsGoals();
}

void MapTile::AcquireTile(bool animateStateChange, bool showWindow) {
  SetTileState(ETileState::Acquired, animateStateChange, showWindow);
}

void MapTile::SetPosition(engine::Vector2 boardPosition) {
  position = boardPosition;
  transform().SetPosition({boardPosition.x, 0, boardPosition.y});
}

void MapTile::OnPassThrough() {
  PlayEvent_PassTile passed;
  passed.tileID = tileID;
  MEvent::Trigger(passed);
  // Ends the lock set by LockOnThisLap, so the tile is open again from this pass on.
  SetLockedForThisVisit(false);
}

void MapTile::OnStopBy(bool afterFight) {
  IsPlayerOnTileNow = true;
  ShowTileUI(true);
  // The id is copied, so the delayed call reads nothing from the tile and reports the id it had at
  // the stop.
  auto publish = [id = tileID] {
    PlayEvent_ReachTile reached;
    reached.tileID = id;
    MEvent::Trigger(reached);
  };
  if (afterFight) {
    publish();
    return;
  }
  // Owned by the tile: a tile destroyed before the delay ends publishes nothing.
  engine::tween::DelayedCall(kReachEventDelay, std::move(publish))->SetTarget(*this);
}

void MapTile::OnLeave() {
  IsPlayerOnTileNow = false;
  ShowTileUI(false);
}

void MapTile::LockOnThisLap() {
  ShowTileUI(false);
  SetLockedForThisVisit(true);
}

void MapTile::AnimateSlide(float progress) {
  if (!rootT) return;
  const auto* board = MapBehaviour::inst();
  if (!board) return;
  // Clamped so that a curve overshooting 0 or 1 cannot push the tile beyond its range. With a
  // range of 0.2 to 1, a curve value of 0.5 gives a scale of 0.2 + 0.8 * 0.5 = 0.6.
  const float a = std::clamp(board->tileSlideCurve.Evaluate(progress), 0.0f, 1.0f);
  const float low = board->tileSlideRange.x, high = board->tileSlideRange.y;
  auto scale = rootT->localScale();
  scale.y = low + (high - low) * a;
  rootT->SetLocalScale(scale);
}

float MapTile::GetTileHeight() const { return rootT ? rootT->localScale().y * 0.125f : 0.0f; }

void MapTile::AnimateStateChange(bool openWindow) {
  if (animator) animator->AnimateStateChange(this, openWindow);
}

void MapTile::AnimateLevelUp(bool openWindow) {
  if (animator) animator->AnimateLevelUp(this, openWindow);
}

// Drops the tweens that have this tile as target, among them a reach event still waiting from
// OnStopBy.
void MapTile::OnDestroy() { engine::tween::Kill(*this); }
