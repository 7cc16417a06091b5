#pragma once

#include <map>
#include <memory>

#include "board/MapTile.h"
#include "core/playevents/EMinigameType.h"

class IMinigameHubController;
namespace engine {
class Material;
class Sprite;
}  // namespace engine

// The chance tile ("C" ids): the first stop of a visit starts a one-off board event. The mini-game
// placement can turn it into a mini-game tile of one kind, whose stop opens that mini-game for free
// instead; the record keeps which of the two it is, and the icon and material show it.
class MapTile_Chance : public MapTile {
 public:
  ETileType type() const override { return ETileType::Chance; }

  // Scene settings of the template; a kind missing from the map has no icon.
  std::map<EMinigameType, std::shared_ptr<engine::Sprite>> minigameIcons;
  std::shared_ptr<engine::Sprite> chanceIcon;
  std::shared_ptr<engine::Material> chanceMaterial;
  std::shared_ptr<engine::Material> minigameMaterial;
  float minigameIconSize = 1.7f;
  float chanceIconSize = 0.4f;

  // The hub the stop opens mini-games through; the service locator's when none was given.
  void InjectMinigame(IMinigameHubController* hub) { _minigameHub = hub; }

  bool HasStoppedBy() const;
  void SetHasStoppedBy(bool value);
  EMinigameType MinigameType() const;
  EChanceTileState ChanceState() const;

  void ChangeToMinigame(EMinigameType minigameType);
  void ChangeToChance();
  void InitAfterDeserialize() override { SyncView(); }
  void OnStopBy(bool afterFight) override;
  void OnLeave() override;

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override {
    return std::make_shared<ChanceTileData>();
  }

 private:
  void SyncView();
  void ShowIcon(std::shared_ptr<engine::Sprite> sprite, const std::shared_ptr<engine::Material>& material,
                float size);

  IMinigameHubController* _minigameHub = nullptr;
};
