#include "board/MapTile_Plain.h"

#include "board/Game.h"
#include "board/IBoardHud.h"
#include "board/IBuildingsDataProvider.h"
#include "board/windows/WarehouseWindow.h"
#include "engine/Log.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/IGoodsController.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

void MapTile_Home::OnPassThrough() {
  if (Game::inst) Game::inst->OnLapCompleted();
}

// The goods records are read from the goods service when the icon is drawn (GetGoodSprite), so creation
// has nothing to fetch.
void MapTile_Warehouse::OnCreated() {}

// The tile's icon shows the first goods of its row; none without a row, goods or art.
void MapTile_Warehouse::Init() {
  MapTile::Init();
  if (icon) icon->SetSprite(GetGoodSprite());
}

namespace {

std::shared_ptr<const WarehouseInfo> WarehouseRow(const std::string& tileID) {
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  return buildings ? buildings->GetWarehouseInfo(tileID) : nullptr;
}

}  // namespace

BannerImage MapTile_Warehouse::GetBannerImage() const {
  const auto row = WarehouseRow(tileID);
  return row ? BannerImage::FromID(row->bannerImageID) : BannerImage::None;
}

std::shared_ptr<engine::Sprite> MapTile_Warehouse::GetGoodSprite() const {
  const auto row = WarehouseRow(tileID);
  const auto goods = LocatedService<IGoodsController>();
  const auto art = VezaDB::inst();
  if (!row || row->goods.empty() || !goods || !art) return nullptr;
  const auto good = goods->GetGood(row->goods.front());
  return good ? art->GetGoodIconSprite(good.get()) : nullptr;
}

void MapTile_Warehouse::ShowTileUI(bool show) {
  const auto ui = LocatedService<IBoardHud>();
  if (!ui) return;
  if (show)
    ui->DrawTilePanel(*this, [self = engine::Ref<MapTile_Warehouse>(this)] {
      if (self) self->OpenWindow();
    });
  else
    ui->ShowTilePanel(false);
}

// Without its warehouse row the window would list nothing to buy from, so it stays shut.
void MapTile_Warehouse::OpenWindow() {
  if (!WarehouseRow(tileID)) {
    engine::Log::Error("[MapTile_Warehouse] Couldn't find warehouse info for tile " + tileID);
    return;
  }
  const auto ui = LocatedService<IBoardHud>();
  auto* window = ui ? dynamic_cast<WarehouseWindow*>(ui->WarehouseWindow()) : nullptr;
  if (!window) return;
  WarehouseWindowData record;
  record.warehouse = this;
  window->Open(std::move(record));
}
