/*
 * Runs a tile that is either a chance tile or a mini-game, as the saved record's TileState says.
 * The two Change methods rewrite that state and SyncView shows it. A first stop sets HasStoppedBy
 * and starts the matching activity; leaving clears the flag for the next visit.
 */
#include "board/MapTile_Chance.h"

#include "board/GameEventManager.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/minigames/IMinigameHubController.h"

bool MapTile_Chance::HasStoppedBy() const {
  return TileDataOf<ChanceTileData>()->HasStoppedBy;
}

void MapTile_Chance::SetHasStoppedBy(bool value) {
  auto record = TileDataOf<ChanceTileData>();
  record->HasStoppedBy = value;
  StoreTileData(std::move(record));
}

EMinigameType MapTile_Chance::MinigameType() const {
  return TileDataOf<ChanceTileData>()->MinigameType;
}

EChanceTileState MapTile_Chance::ChanceState() const {
  return TileDataOf<ChanceTileData>()->TileState;
}

void MapTile_Chance::ChangeToMinigame(EMinigameType minigameType) {
  auto record = TileDataOf<ChanceTileData>();
  record->MinigameType = minigameType;
  record->TileState = EChanceTileState::Minigame;
  StoreTileData(std::move(record));
  SyncView();
}

void MapTile_Chance::ChangeToChance() {
  auto record = TileDataOf<ChanceTileData>();
  // MinigameType keeps its old value, which SyncView does not read in this state.
  record->TileState = EChanceTileState::Chance;
  StoreTileData(std::move(record));
  SyncView();
}

void MapTile_Chance::ShowIcon(std::shared_ptr<engine::Sprite> sprite,
                              const std::shared_ptr<engine::Material>& material, float size) {
  if (icon) {
    icon->SetSprite(std::move(sprite));
    icon->transform().SetLocalScale({size, size, size});
  }
  if (modelRenderer) modelRenderer->SetSharedMaterial(material);
}

void MapTile_Chance::SyncView() {
  const auto record = TileDataOf<ChanceTileData>();
  switch (record->TileState) {
    case EChanceTileState::Chance:
      ShowIcon(chanceIcon, chanceMaterial, chanceIconSize);
      return;
    case EChanceTileState::Minigame: {
      const auto found = minigameIcons.find(record->MinigameType);
      // Without an icon for the kind, the sprite, size and material all stay as they were.
      if (found == minigameIcons.end() || !found->second) return;
      ShowIcon(found->second, minigameMaterial, minigameIconSize);
      return;
    }
  }
  // Reached only when the state is neither of the two handled values.
  engine::Log::Error("ArgumentOutOfRangeException");
}

void MapTile_Chance::OnStopBy(bool) {
  if (HasStoppedBy()) return;
  // Set before anything starts, so a second stop in the same visit returns above.
  SetHasStoppedBy(true);
  const auto record = TileDataOf<ChanceTileData>();
  if (record->TileState == EChanceTileState::Minigame) {
    IMinigameHubController* hub = _minigameHub;
    // Declared outside the if so that a located hub stays alive until Open has returned.
    std::shared_ptr<IMinigameHubController> located;
    if (!hub)
      if (auto* locator = ServiceLocator::Instance())
        hub = (located = locator->Get<IMinigameHubController>()).get();
    // This branch returns without calling MapTile::OnStopBy, unlike the chance branch.
    if (hub) hub->Open(record->MinigameType, "Map", true);
    return;
  }
  // Not awaited: the stop goes on while the event is picked.
  if (auto* manager = GameEventManager::inst()) {
    auto generation = manager->GenerateGameEvent(EGameEventType::Once);
    generation.Forget();
  }
  MapTile::OnStopBy(false);
}

void MapTile_Chance::OnLeave() {
  SetHasStoppedBy(false);
  IsPlayerOnTileNow = false;
  ShowTileUI(false);
}
