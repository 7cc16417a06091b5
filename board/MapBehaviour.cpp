/*
 * Builds the ring of a district and answers questions about it. LoadMapTiles is the main path: it
 * clears the old ring, creates tiles from templates, prepares the saved records, initializes the
 * tiles, places the hero and frames the camera. The tiles vector is the shared state behind the
 * rest: walking, distances and searches all read it, and the queries filter it afresh on each call
 * instead of caching results. Init has to come before a load, since it supplies the controllers
 * that new tiles receive.
 */
#include "board/MapBehaviour.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "board/IBoardHud.h"
#include "board/IHeroToken.h"
#include "board/IMapsProvider.h"
#include "board/MapTile.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Chance.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Granny.h"
#include "board/MapTile_Jail.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "board/windows/KioskWindow.h"
#include "board/windows/WarehouseWindow.h"
#include "core/ServiceLocator.h"
#include "economy/currency/GoodInfo.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "board/DistrictTilesPreparation.h"
#include "worldmap/camera/IGameCamera.h"
#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"
#include "worldmap/districts/IDistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// Asked before a kiosk's state: the goods come from its building row, the state from its record, and most
// kiosks of a board sell other goods.
bool Sells(const MapTile_Kiosk& kiosk, std::string_view goodID) {
  return goodID.empty() || kiosk.GoodsID() == goodID;
}

}  // namespace

// The two controllers are plain pointers that this class does not own. PlaceTiles copies them into
// the jail, granny and chance tiles as it creates them, so tiles placed before this call would not
// get them.
void MapBehaviour::Init(IMinigameHubController* minigameHubController,
                        IDiceRollStateMachine* diceRollStateMachine) {
  _instance = this;
  initialized_ = true;
  minigameHub_ = minigameHubController;
  diceRollStateMachine_ = diceRollStateMachine;
  // The callback captures this, so OnDestroy has to remove it before the board goes away. The
  // token is kept for that, with 0 meaning that nothing is subscribed.
  if (auto storage = LocatedService<IDistrictCurrentTileDataStorage>())
    modelUpdated_ = storage->OnModelUpdated().Subscribe([this] { UpdateMap(); });
}

void MapBehaviour::OnDestroy() {
  if (modelUpdated_ != 0) {
    if (auto storage = LocatedService<IDistrictCurrentTileDataStorage>()) storage->OnModelUpdated().Unsubscribe(modelUpdated_);
    modelUpdated_ = 0;
  }
  OnTileBought.Clear();
  // Resets the instance only while it still refers to this board, so a newer board that has
  // already run Init stays registered.
  if (_instance.get() == this) _instance = nullptr;
}

void MapBehaviour::UpdateMap() {
  for (auto* tile : tiles) tile->Draw();
}

// The order of steps matters. The storage is prepared from the ids of the placed tiles, the tiles
// initialize against the prepared storage, and the hero needs a finished ring to stand on. The
// camera comes last because it jumps to the hero. Without a maps provider the id list is empty and
// no tile is placed.
void MapBehaviour::LoadMapTiles(std::int32_t districtIndex) {
  ClearTiles();
  static const std::vector<std::string> kNoIds;
  const auto maps = LocatedService<IMapsProvider>();
  const auto& tileIds = maps ? maps->GetMapTileData(districtIndex) : kNoIds;
  PlaceTiles(districtIndex, tileIds);
  PrepareStorage(districtIndex);
  InitTiles();
  PlaceHero(districtIndex);
  if (IGameCamera* camera = IGameCamera::Inst()) {
    FrameRing(*camera);
    camera->TeleportToHero();
  }
  loaded_ = true;
}

// Finds the bounds of the tile centres on the ground plane and hands them to the camera. An empty
// ring returns early, as the bounds would otherwise stay infinite.
void MapBehaviour::FrameRing(IGameCamera& camera) const {
  if (tiles.empty()) return;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  engine::Vector3 min{kInf, 0, kInf};
  engine::Vector3 max{-kInf, 0, -kInf};
  for (const MapTile* tile : tiles) {
    const engine::Vector3 at = tile->transform().position();
    min = {std::min(min.x, at.x), 0, std::min(min.z, at.z)};
    max = {std::max(max.x, at.x), 0, std::max(max.z, at.z)};
  }
  // Half a cell round the outer tiles' centres: the whole of every tile shows.
  constexpr float kHalfCell = 0.5f;
  // Centres running from 0 to 10 on an axis give bounds from -0.5 to 10.5.
  min = min - engine::Vector3{kHalfCell, 0, kHalfCell};
  max = max + engine::Vector3{kHalfCell, 0, kHalfCell};
  // The callback captures nothing and looks the HUD up when called, so it stays valid after this
  // method returns and reports the area of that moment. Without a HUD it answers with no area.
  camera.FrameBoard(min, max, [] {
    const auto hud = LocatedService<IBoardHud>();
    return hud ? hud->BoardViewArea() : std::nullopt;
  });
}

std::optional<engine::Rect> MapBehaviour::RingHoleOnScreen() const {
  const engine::Camera* camera = engine::Camera::main();
  if (tiles.empty() || !camera) return std::nullopt;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float minX = kInf, minZ = kInf, maxX = -kInf, maxZ = -kInf;
  for (const MapTile* tile : tiles) {
    const engine::Vector3 at = tile->transform().position();
    minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
    minZ = std::min(minZ, at.z), maxZ = std::max(maxZ, at.z);
  }
  // Half a cell in from the outer tiles' centres: the inner edges of the ring's cells.
  constexpr float kHalfCell = 0.5f;
  // Two opposite corners of the hole are enough to span the rectangle. Centres from 0 to 10 give
  // corners at 0.5 and 9.5.
  const engine::Vector3 a = camera->WorldToScreenPoint({minX + kHalfCell, 0, minZ + kHalfCell});
  const engine::Vector3 b = camera->WorldToScreenPoint({maxX - kHalfCell, 0, maxZ - kHalfCell});
  // A hole without width or height on the screen counts as none. With centres at 0 and 1 on both
  // axes, both corners fall on 0.5 and project to the same point.
  if (a.x == b.x || a.y == b.y) return std::nullopt;
  // The camera decides which corner ends up further left or lower, so the edges are sorted here.
  return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// The pointers are dropped together with the objects they refer to, and heroTile is reset because
// it points at one of them. The hero token itself is not touched; PlaceHero gives it a new tile.
void MapBehaviour::ClearTiles() {
  if (tiles.empty()) return;
  loaded_ = false;
  for (auto* tile : tiles) engine::Object::Destroy(&tile->gameObject());
  tiles.clear();
  heroTile = nullptr;
}

// Two passes make an exact id win over a shared first character, whatever the order of the
// templates. With templates K1 and K2, the id K2 takes the second although K1 comes first, while
// K7 falls back to K1. An empty id matches no template by first character, and null tells
// PlaceTiles to build a plain tile.
MapTile* MapBehaviour::ChooseTemplate(const std::string& tileId) const {
  for (const auto& tmpl : tileTemplates)
    if (tmpl && tmpl->tileID == tileId) return tmpl.get();
  for (const auto& tmpl : tileTemplates)
    if (tmpl && !tmpl->tileID.empty() && !tileId.empty() && tmpl->tileID.front() == tileId.front())
      return tmpl.get();
  return nullptr;
}

void MapBehaviour::PlaceTiles(std::int32_t districtIndex, const std::vector<std::string>& tileIds) {
  static const std::vector<TileTransform> kNoTransforms;
  // A missing config or a district outside its list yields no positions, and so no tiles. Both
  // branches are const lvalues, so the reference binds to the stored list without copying it; the
  // static empty list exists for that.
  const auto& transforms = config && districtIndex >= 0 &&
                                   districtIndex < static_cast<std::int32_t>(config->mapViewData.size())
                               ? config->mapViewData[static_cast<std::size_t>(districtIndex)].transforms
                               : kNoTransforms;
  if (transforms.size() != tileIds.size())
    engine::Log::Error(fmt::format(
        "Field size and tiles data are not equal. Field: {0}, Tiles Data: {1}. Must be the same!",
        transforms.size(), tileIds.size()));
  // Positions without an id are left empty: a ring of fewer tiles than the geometry has room for.
  const std::size_t count = std::min(transforms.size(), tileIds.size());
  tiles.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& id = tileIds[i];
    MapTile* tmpl = ChooseTemplate(id);
    MapTile* tile = nullptr;
    std::string templateName;
    if (tmpl) {
      tile = &engine::Instantiate(*tmpl, &transform(), false);
      templateName = tmpl->gameObject().name();
      // Templates are kept inactive, so the copy has to be switched on.
      tile->gameObject().SetActive(true);
    } else {
      engine::Log::Error("Map contains unknown tile '" + id + "': no tile template was found for it");
      // A plain tile keeps the ring whole, so the hero can still walk past the unknown id.
      auto& object = engine::GameObject::Create("Tile_Empty", &transform());
      tile = &object.AddComponent<MapTile_Empty>();
      templateName = "Tile_Empty";
    }
    tile->gameObject().SetName(fmt::format("{0}: {1}", i, templateName));
    tile->transform().SetLocalScale(transforms[i].Size);
    tile->tileID = id;
    // Ties the tile to its index in the ring. PlaceHero uses stored numbers as indexes into tiles,
    // and GetRollDistance compares a tile number with an index, so the two must stay equal.
    tile->TileNumber = static_cast<std::int32_t>(i);
    tile->SetPosition(transforms[i].Position);
    tiles.push_back(tile);
    // These pointers are set before InitTiles runs, so they are in place when a tile's Init is
    // called. They are null if Init of the board was given none.
    if (auto* jail = dynamic_cast<MapTile_Jail*>(tile)) jail->diceRollStateMachine = diceRollStateMachine_;
    if (auto* granny = dynamic_cast<MapTile_Granny*>(tile)) granny->diceRollStateMachine = diceRollStateMachine_;
    if (auto* chance = dynamic_cast<MapTile_Chance*>(tile)) chance->InjectMinigame(minigameHub_);
  }
}

void MapBehaviour::PrepareStorage(std::int32_t districtIndex) {
  preparedDistrict_ = districtIndex;
  const auto current = LocatedService<IDistrictCurrentTileDataStorage>();
  const auto archive = LocatedService<IDistrictsArchiveTileDataStorage>();
  if (!current || !archive) {
    engine::Log::Error("[MapBehaviour] The tile storages are not installed");
    return;
  }
  std::vector<std::string> ids;
  ids.reserve(tiles.size());
  // The ids come from the tiles actually placed, not from the maps table, so ids beyond the
  // available positions are not prepared.
  for (const auto* tile : tiles) ids.push_back(tile->tileID);
  DistrictTilesPreparation::Prepare(*current, *archive, districtIndex, ids);
}

void MapBehaviour::InitTiles() {
  const auto current = LocatedService<IDistrictCurrentTileDataStorage>();
  for (auto* tile : tiles) {
    // A tile that already has a record keeps it, so loading does not overwrite saved progress.
    // Just the missing records are filled from the tile's own starting data, and this happens
    // before the tile's Init.
    if (current && !current->ContainsTile(tile->TileNumber))
      current->SetTileData(tile->TileNumber, tile->CreateTileData());
    tile->Init();
    // Runs right after the same tile's Init, so tiles later in the ring are not initialized yet at
    // this point.
    tile->InitAfterDeserialize();
  }
}

// Starts from the first tile as a fallback, then takes the stored hero tile if its number lies on
// the ring, and finally the target of an unfinished move if there is one. With 3 stored and a
// target of 7, the token is set on tile 7 and 7 becomes the stored number.
void MapBehaviour::PlaceHero(std::int32_t districtIndex) {
  const auto districts = LocatedService<IDistrictsStorage>();
  const auto n = static_cast<std::int32_t>(tiles.size());
  const auto onBoard = [n](std::int32_t number) { return number >= 0 && number < n; };
  heroTile = tiles.empty() ? nullptr : tiles.front();
  std::int32_t number = 0;
  if (districts && districts->TryGetHeroTile(districtIndex, number) && onBoard(number))
    heroTile = tiles[static_cast<std::size_t>(number)];
  MapTile* target = heroTile;
  if (districts && districts->TryGetTargetHeroTile(districtIndex, number)) {
    // The hero was moving when the game stopped: it lands where the move was going.
    if (onBoard(number)) {
      target = tiles[static_cast<std::size_t>(number)];
      districts->SetHeroTile(districtIndex, number);
    }
    // Cleared even when the number lies off the ring, so an unusable target is not tried again at
    // the next load.
    districts->ClearTargetHeroTile(districtIndex);
  }
  if (hero && target) hero->SetTile(*target);
}

// The last tile is followed by the first. A tile that is not on the ring, null included, is
// returned unchanged, so a caller that walks the ring must start from a placed tile.
MapTile* MapBehaviour::GetNextTile(MapTile* tile) const {
  const auto it = std::find(tiles.begin(), tiles.end(), tile);
  if (it == tiles.end()) return tile;
  return std::next(it) == tiles.end() ? tiles.front() : *std::next(it);
}

MapTile* MapBehaviour::GetPrevTile(MapTile* tile) const {
  const auto it = std::find(tiles.begin(), tiles.end(), tile);
  if (it == tiles.end()) return tile;
  return it == tiles.begin() ? tiles.back() : *std::prev(it);
}

MapTile* MapBehaviour::GetTile(engine::Vector2 boardPosition) const {
  for (auto* tile : tiles) {
    // Compares squared lengths, which means the positions must agree within 0.00001 of a unit. The
    // tolerance absorbs float rounding that an exact comparison would trip over.
    const engine::Vector2 d(tile->position.x - boardPosition.x, tile->position.y - boardPosition.y);
    if (d.sqrMagnitude() < 1e-10f) return tile;
  }
  return nullptr;
}

// Needs the whole id to match and takes the first in ring order, unlike GetClosestTile, which
// accepts a part of the id.
MapTile* MapBehaviour::GetTile(std::string_view tileId) const {
  for (auto* tile : tiles)
    if (tile->tileID == tileId) return tile;
  return nullptr;
}

// The typed overloads in the header cast these results without a runtime check, so the requested
// class must be the one that tiles of this type really have.
std::vector<MapTile*> MapBehaviour::GetTiles(ETileType type) const {
  std::vector<MapTile*> found;
  for (auto* tile : tiles)
    if (tile->type() == type) found.push_back(tile);
  return found;
}

std::vector<MapTile*> MapBehaviour::GetTiles(ETileType type, ETileState state) const {
  std::vector<MapTile*> found;
  for (auto* tile : tiles)
    if (tile->type() == type && tile->GetTileState() == state) found.push_back(tile);
  return found;
}

MapTile* MapBehaviour::ClosestOf(const std::vector<MapTile*>& candidates) const {
  if (candidates.empty()) return nullptr;
  // Distances are measured on the ground plane, where world z corresponds to the board's y.
  // Without a hero they are measured from the origin.
  const engine::Vector3 at = hero ? hero->WorldPosition() : engine::Vector3{};
  const engine::Vector2 from(at.x, at.z);
  MapTile* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (auto* tile : candidates) {
    const float distance = engine::Vector2::Distance(tile->position, from);
    // Strictly nearer only, so the first in ring order wins a tie.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = tile;
    }
  }
  return best;
}

// A count of 0 or less holds even on a board without kiosks.
bool MapBehaviour::IsAnyAcquiredKiosk(std::int32_t count) const {
  return static_cast<std::int32_t>(GetTiles(ETileType::Trade, ETileState::Acquired).size()) >= count;
}

// The tile must not be null. Horizontal difference is tested first and the vertical one decides
// only when x is equal: from (0, 0) to (1, 0) is Right, from (1, 0) to (1, -1) is Down. A ring of
// one tile is its own successor and gives Up.
ESide MapBehaviour::GetClockwiseDirection(MapTile* tile) const {
  const MapTile* next = GetNextTile(tile);
  const auto [x, y] = tile->position;
  const auto [nx, ny] = next->position;
  if (x < nx) return ESide::Right;
  if (x > nx) return ESide::Left;
  if (y > ny) return ESide::Down;
  return ESide::Up;
}

// Counts the steps forward along the ring from the hero's tile. On a ring of 40 with the hero on
// 38, tile 3 is (3 + 40 - 38) % 40 = 5 steps away. The answer 0 means the hero's own tile, and is
// also returned in the two logged failures.
std::int32_t MapBehaviour::GetRollDistance(std::int32_t tileNumber) const {
  MapTile* current = hero ? hero->CurrentTile() : nullptr;
  const auto it = std::find(tiles.begin(), tiles.end(), current);
  const auto c = it == tiles.end() ? -1 : static_cast<std::int32_t>(it - tiles.begin());
  const auto n = static_cast<std::int32_t>(tiles.size());
  const std::string currentId = current ? current->tileID : std::string();
  if (c == -1) {
    engine::Log::Error("Current tile " + currentId + " not found in the tile list.");
    return 0;
  }
  if (tileNumber == -1) {
    engine::Log::Error(fmt::format("Distance to {0} from {1} cannot be found.", -1, currentId));
    return 0;
  }
  // The second addition and modulo keep the result within 0 to n - 1 when the first remainder is
  // negative. n is at least 1 here, because the current tile was found in the list.
  return ((tileNumber + n - c) % n + n) % n;
}

void MapBehaviour::GenerateNeutralKioskMobData() {
  for (auto* kiosk : GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Neutral)) kiosk->GenerateMobData(false);
}

void MapBehaviour::RegenerateClaimGangs() {
  ++claimRegenerations_;
  for (auto* kiosk : GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Neutral)) kiosk->GenerateMobData(true);
}

// The cheap type test comes before the cast, and a Trade tile of another class is left out instead
// of being cast blindly.
std::vector<MapTile_Kiosk*> MapBehaviour::Kiosks() const {
  std::vector<MapTile_Kiosk*> kiosks;
  for (auto* tile : tiles)
    if (tile->type() == ETileType::Trade)
      if (auto* kiosk = dynamic_cast<MapTile_Kiosk*>(tile)) kiosks.push_back(kiosk);
  return kiosks;
}

std::int32_t MapBehaviour::GetGoodsCount(std::string_view goodID, bool onlyAcquired) const {
  std::int32_t total = 0;
  for (auto* kiosk : Kiosks()) {
    if (!Sells(*kiosk, goodID)) continue;
    const auto state = kiosk->GetTileState();
    // Neutral kiosks never count. Without onlyAcquired, kiosks in any other state are included.
    if (state == ETileState::Neutral || (onlyAcquired && state != ETileState::Acquired)) continue;
    total += kiosk->GoodsCount();
  }
  return total;
}

std::int32_t MapBehaviour::GetTotalCapacity(std::string_view goodID) const {
  std::int32_t total = 0;
  for (auto* kiosk : Kiosks())
    if (Sells(*kiosk, goodID) && kiosk->GetTileState() == ETileState::Acquired) total += kiosk->GetCapacity();
  return total;
}

std::vector<std::shared_ptr<const GoodInfo>> MapBehaviour::GetGoodInfos(ETileState state) const {
  std::vector<std::shared_ptr<const GoodInfo>> goods;
  for (auto* kiosk : GetTiles<MapTile_Kiosk>(ETileType::Trade, state)) {
    auto info = kiosk->GetGoodsInfo();
    if (!info) continue;
    // Compares ids rather than pointers, so separate descriptions of the same goods still give one
    // entry.
    const auto same = [&](const auto& known) { return known->goodID == info->goodID; };
    if (std::none_of(goods.begin(), goods.end(), same)) goods.push_back(std::move(info));
  }
  return goods;
}

std::int32_t MapBehaviour::GetTotalFreeSpace(std::string_view goodID) const {
  std::int32_t total = 0;
  for (auto* kiosk : Kiosks())
    if (Sells(*kiosk, goodID) && kiosk->GetTileState() == ETileState::Acquired) total += kiosk->FreeSpace();
  return total;
}

// Fills one kiosk as far as it accepts before moving to the next, rather than levelling them. With
// counts 5 and 2 and an amount of 12, the kiosk holding 2 is asked first; if it takes 8, the other
// is asked for the remaining 4. What no kiosk accepts is dropped without a report.
void MapBehaviour::AddGoods(std::string_view goodID, std::int32_t amount) {
  std::vector<std::pair<std::int32_t, MapTile_Kiosk*>> kiosks;
  for (auto* kiosk : Kiosks())
    if (Sells(*kiosk, goodID) && kiosk->GetTileState() == ETileState::Acquired)
      kiosks.emplace_back(kiosk->GoodsCount(), kiosk);
  // Equal counts keep ring order.
  std::stable_sort(kiosks.begin(), kiosks.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [count, kiosk] : kiosks) {
    if (amount <= 0) break;
    // AddGoods on the kiosk returns how much it took, which is why the loop can go on with the
    // rest.
    amount -= kiosk->AddGoods(amount);
  }
  // An open kiosk window is redrawn after the change, since it would otherwise keep showing the
  // old counts.
  if (const auto ui = LocatedService<IBoardHud>())
    if (auto* window = dynamic_cast<KioskWindow*>(ui->KioskWindow()); window && window->rootIsActive())
      window->Draw();
}

void MapBehaviour::UpdateWarehouseData() {
  // The store tiles are redrawn in any case, the window only while it is open.
  for (auto* tile : GetTiles(ETileType::Store)) tile->Draw();
  if (const auto ui = LocatedService<IBoardHud>())
    if (auto* window = dynamic_cast<WarehouseWindow*>(ui->WarehouseWindow()); window && window->rootIsActive())
      window->Draw();
}

std::string_view MapBehaviour::TileIdOf(const MapTile& tile) { return tile.tileID; }
