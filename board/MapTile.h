#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "board/BannerImage.h"
#include "core/ETileState.h"
#include "core/IResourceLogName.h"
#include "board/ETileType.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "core/playevents/EStatType.h"
#include "worldmap/districts/TileData.h"

namespace engine {
class GameObject;
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

class IDistrictCurrentTileDataStorage;
class MapTileAnimator;

// A tile of the board's ring. Its persistent state lives in its record in the current district's tile
// storage, keyed by `TileNumber`: every accessor reads the record there and every change writes it back,
// which queues a save. A missing record, or one of another kind where a kind's field is read, is made
// afresh and stored; the tile kinds override the operations their kind changes.
class MapTile : public engine::Component, public IResourceLogName {
 public:
  // The type of an id by its first letter, case-sensitive; see TileTypes::GetTileType.
  static ETileType GetTileType(std::string_view tileID) { return TileTypes::GetTileType(tileID); }

  std::string tileID;
  std::int32_t TileNumber = 0;
  engine::Vector2 position;
  // The part whose vertical scale rises and falls.
  engine::Ref<engine::Transform> rootT;
  engine::Ref<engine::GameObject> model;
  // The model's renderer, found at Init; the tile-state look sets its material.
  engine::Ref<engine::Renderer> modelRenderer;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<MapTileAnimator> animator;
  // Draw does nothing while set; tiles are made with it set.
  bool dontDraw = true;
  bool IsPlayerOnTileNow = false;

  virtual ETileType type() const { return ETileType::Empty; }
  virtual bool drawable() const { return false; }
  virtual void Init();
  virtual BannerImage GetBannerImage() const { return BannerImage::None; }
  virtual void InitAfterDeserialize() {}
  virtual ETileState GetTileState() const { return State(); }
  void SetTileState(ETileState state, bool animate) { SetTileState(state, animate, true); }
  virtual void BuyTile(bool animateStateChange, bool showWindow);
  virtual void CaptureTile();
  virtual void ReclaimTile(bool animateStateChange, bool showWindow);
  virtual void AcquireTile(bool animateStateChange, bool showWindow);
  // Stores the board position and stands the tile at (x, 0, y).
  void SetPosition(engine::Vector2 position);
  virtual void OnPassThrough();
  virtual void OnStopBy(bool afterFight);
  virtual void OnLeave();
  virtual void ShowTileUI(bool) {}
  virtual void OpenWindow() {}
  virtual void OnAcquired(ETileState oldState, bool animate, bool openWindow);
  virtual void AnimateSlide(float progress);
  virtual float GetTileHeight() const;
  virtual std::int32_t Level() const { return 0; }
  // A kiosk or business by its localized name, the jail and the granny by theirs; "" for other kinds.
  std::string ResourceLogName() const override;

  // Record fields. `State` alone creates a missing record without an error line.
  ETileState State() const;
  void SetState(ETileState state);
  bool LockedForThisVisit() const;
  void SetLockedForThisVisit(bool locked);
  bool IsLockedForThisVisit() const { return LockedForThisVisit(); }
  std::map<EStatType, std::int32_t> UpgradableStatValues() const;
  void SetUpgradableStatValue(EStatType statType, std::int32_t value);

  // Hides the panel and locks the tile until the hero passes it again.
  void LockOnThisLap();
  void Draw();
  void AnimateStateChange(bool openWindow);
  void AnimateLevelUp(bool openWindow);
  // A fresh record of the tile's kind with its number and id.
  std::shared_ptr<TileData> CreateTileData() const;

 protected:
  // Runs once when the tile object is made (the creation hook of the kinds that fetch services).
  void Awake() override { OnCreated(); }
  void OnDestroy() override;
  virtual void OnCreated() {}
  virtual std::shared_ptr<TileData> CreateTileDataInner() const { return std::make_shared<TileData>(); }
  virtual void OnDraw() {}
  virtual void SetTileState(ETileState state, bool animate, bool showWindow);

  // The tile's record as kind T, made and stored when missing or of another kind; `report` logs that.
  template <class T>
  std::shared_ptr<T> TileDataOf(bool report = true) const;
  // Writes the record back, which queues the save.
  void StoreTileData(std::shared_ptr<TileData> record) const;

 private:
  std::shared_ptr<TileData> FindOrCreate(bool report, bool (*isKind)(const TileData&)) const;
  // Warns once per state that the art database has no look for it: by the board, else by this tile.
  void ReportMissingVisual(ETileState state);

  std::set<ETileState> _missingVisualsReported;
};

template <class T>
std::shared_ptr<T> MapTile::TileDataOf(bool report) const {
  return std::static_pointer_cast<T>(FindOrCreate(report, [](const TileData& record) {
    if constexpr (std::is_same_v<T, TileData>) return true;
    else return dynamic_cast<const T*>(&record) != nullptr;
  }));
}
