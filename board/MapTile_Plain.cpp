#include "board/MapTile_Plain.h"

#include "board/Game.h"
#include "ui/hud/GameUI.h"

void MapTile_Home::OnPassThrough() {
  if (Game::inst) Game::inst->OnLapCompleted();
}

// Least form until the buildings' warehouse rows and the goods land: no goods service to fetch.
void MapTile_Warehouse::OnCreated() {}

// Least form until the warehouse row and its goods exist: the icon shows no goods.
void MapTile_Warehouse::Init() { MapTile::Init(); }

// Least form until the warehouse row exists: no banner.
BannerImage MapTile_Warehouse::GetBannerImage() const { return BannerImage::None; }

// Least form until the HUD's tile panel lands: nothing to show or hide.
void MapTile_Warehouse::ShowTileUI(bool) {}
