#pragma once

#include "board/IHeroToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Least form until the hero token lands: the hero stands where the board puts it, drawn as a flat token
// above its tile; it does not walk.
class HeroBehaviour : public engine::Component, public IHeroToken {
 public:
  // Leaves the card-viewing state once the HUD is back on the board; the least form has no states.
  void CheckState() {}
  // Stands on the tile, stores its number as the current district's hero tile and runs the tile's stop.
  // Least form until the board camera lands: the camera does not follow.
  void SetTile(MapTile& tile) override;
  MapTile* CurrentTile() const override { return currentTile_.get(); }
  engine::Vector3 WorldPosition() const override;

 protected:
  void Awake() override;

 private:
  engine::Ref<MapTile> currentTile_;
};
