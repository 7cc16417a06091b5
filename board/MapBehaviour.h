#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ETileState.h"
#include "board/ETileType.h"
#include "board/MapConfigSO.h"
#include "core/ESide.h"
#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GoodInfo;
class IGameCamera;
class IHeroToken;
class MapTile;
class MapTile_Kiosk;
class IMinigameHubController;
class IDiceRollStateMachine;

// The board of the current district: places the district's ring of tiles from the geometry and the maps
// table, prepares the district's tile records, puts the hero on its tile and answers the tile queries.
// One board exists; it is `inst()` from its Init. The storages and the maps table are reached through the
// service locator at each use.
class MapBehaviour : public engine::Component {
 public:
  static MapBehaviour* inst() { return _instance.get(); }

  // Tile templates, each a MapTile of one kind with its own tileID, kept inactive.
  std::vector<engine::Ref<MapTile>> tileTemplates;
  std::shared_ptr<const MapConfigSO> config;
  engine::AnimationCurve tileSlideCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The lowered (x) and raised (y) height scale of a tile.
  engine::Vector2 tileSlideRange{0.2f, 1.0f};
  std::string slideInSoundRef = "tile_slide_in";
  std::string slideOutSoundRef = "tile_slide_out";
  engine::Vector2 upMobDromakOffset{0, 0.6f};
  engine::Vector2 rightMobDromakOffset{0.6f, 0};

  // In ring order; a tile's index is its TileNumber.
  std::vector<MapTile*> tiles;
  MapTile* heroTile = nullptr;
  // The hero token the board places; set by the game before a load, and living as long as the board.
  IHeroToken* hero = nullptr;
  engine::Event<MapTile&> OnTileBought;

  void Init(IMinigameHubController* minigameHubController = nullptr,
            IDiceRollStateMachine* diceRollStateMachine = nullptr);
  bool IsInitialized() const { return initialized_; }
  bool IsLoaded() const { return loaded_; }
  // The district PrepareStorage last made current; -1 before.
  std::int32_t PreparedDistrict() const { return preparedDistrict_; }
  // Every neutral kiosk without a claim gang gets one.
  void GenerateNeutralKioskMobData();
  // Every neutral kiosk gets a new claim gang (the battle balance changed); counted.
  void RegenerateClaimGangs();
  int ClaimRegenerations() const { return claimRegenerations_; }
  void UpdateMap();
  void PrepareStorage(std::int32_t districtIndex);
  void LoadMapTiles(std::int32_t districtIndex);
  // The screen rectangle (pixels, y up) inside the ring, between its inner tile edges, as the main camera
  // shows it now; empty without tiles or a camera. The board's panels stand in it, clear of every tile.
  std::optional<engine::Rect> RingHoleOnScreen() const;

  MapTile* GetNextTile(MapTile* tile) const;
  MapTile* GetPrevTile(MapTile* tile) const;
  MapTile* GetTile(engine::Vector2 boardPosition) const;
  MapTile* GetTile(std::string_view tileId) const;
  std::vector<MapTile*> GetTiles(ETileType type) const;
  std::vector<MapTile*> GetTiles(ETileType type, ETileState state) const;
  template <class T>
  std::vector<T*> GetTiles(ETileType type) const;
  template <class T>
  std::vector<T*> GetTiles(ETileType type, ETileState state) const;
  template <class T>
  T* GetRandomTileByType(ETileType type) const;
  template <class T>
  T* GetClosestTile(ETileType type) const;
  template <class T>
  T* GetClosestTile(std::string_view tileID) const;
  bool IsAnyAcquiredKiosk(std::int32_t count) const;
  // The side to which the ring runs on from the tile.
  ESide GetClockwiseDirection(MapTile* tile) const;
  std::int32_t GetRollDistance(std::int32_t tileNumber) const;

  // Goods over the kiosks; an empty goodID means any goods.
  std::int32_t GetGoodsCount(std::string_view goodID, bool onlyAcquired) const;
  std::int32_t GetTotalCapacity(std::string_view goodID) const;
  std::int32_t GetTotalFreeSpace(std::string_view goodID) const;
  // The distinct goods of the kiosks in the state, in ring order of first appearance; a kiosk whose goods the
  // catalogue does not know adds none.
  std::vector<std::shared_ptr<const GoodInfo>> GetGoodInfos(ETileState state) const;
  // Spreads the amount over the acquired kiosks selling the goods, the emptiest first.
  void AddGoods(std::string_view goodID, std::int32_t amount);
  void UpdateWarehouseData();

  void InvokeTileBought(MapTile& tile) { OnTileBought.Raise(tile); }
  // Answers true the first time a state without a look in the art database is drawn on this board, so
  // the tiles warn about it once.
  bool NoteMissingTileVisual(ETileState state) { return missingTileVisuals_.insert(state).second; }

 protected:
  void OnDestroy() override;

 private:
  void ClearTiles();
  // Has the board camera frame the placed ring inside the part of the screen the HUD leaves clear.
  void FrameRing(IGameCamera& camera) const;
  void PlaceTiles(std::int32_t districtIndex, const std::vector<std::string>& tileIds);
  MapTile* ChooseTemplate(const std::string& tileId) const;
  void InitTiles();
  void PlaceHero(std::int32_t districtIndex);
  MapTile* ClosestOf(const std::vector<MapTile*>& candidates) const;
  std::vector<MapTile_Kiosk*> Kiosks() const;
  static std::string_view TileIdOf(const MapTile& tile);

  static inline engine::Ref<MapBehaviour> _instance;

  IMinigameHubController* minigameHub_ = nullptr;
  IDiceRollStateMachine* diceRollStateMachine_ = nullptr;
  bool initialized_ = false;
  bool loaded_ = false;
  std::int32_t preparedDistrict_ = -1;
  int claimRegenerations_ = 0;
  engine::SubscriptionToken modelUpdated_ = 0;
  std::set<ETileState> missingTileVisuals_;
};

template <class T>
std::vector<T*> MapBehaviour::GetTiles(ETileType type) const {
  std::vector<T*> typed;
  for (auto* tile : GetTiles(type)) typed.push_back(static_cast<T*>(tile));
  return typed;
}

template <class T>
std::vector<T*> MapBehaviour::GetTiles(ETileType type, ETileState state) const {
  std::vector<T*> typed;
  for (auto* tile : GetTiles(type, state)) typed.push_back(static_cast<T*>(tile));
  return typed;
}

template <class T>
T* MapBehaviour::GetRandomTileByType(ETileType type) const {
  const auto found = GetTiles(type);
  if (found.empty()) return nullptr;
  const auto pick = engine::Random::Range(0, static_cast<int>(found.size()));
  return static_cast<T*>(found[static_cast<std::size_t>(pick)]);
}

template <class T>
T* MapBehaviour::GetClosestTile(ETileType type) const {
  return static_cast<T*>(ClosestOf(GetTiles(type)));
}

template <class T>
T* MapBehaviour::GetClosestTile(std::string_view tileID) const {
  std::vector<MapTile*> found;
  for (auto* tile : tiles)
    if (TileIdOf(*tile).find(tileID) != std::string_view::npos) found.push_back(tile);
  return static_cast<T*>(ClosestOf(found));
}
