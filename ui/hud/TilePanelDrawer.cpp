/*
 * Builds the tile panel from code and binds it to one tile at a time. Draw remembers the tile and
 * then calls Show, which reads that stored tile to decide visibility, so a later Show(true) can
 * still leave the panel hidden.
 */
#include "ui/hud/TilePanelDrawer.h"

#include <utility>

#include "board/IMapLocalizationProvider.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

void TilePanelDrawer::Draw(MapTile& tile, std::function<void()> onClick) {
  // Stored before Show runs, because Show tests this tile rather than an argument.
  tile_ = &tile;
  const auto texts = LocatedService<IMapLocalizationProvider>();
  // Without a localization provider the raw tile ID stands in as the caption.
  if (caption) caption->SetText(texts ? texts->GetTilePanelEnterLocalized(tile.type()) : tile.tileID);
  if (button) button->OnClickSet(std::move(onClick));
  Show(true);
}

void TilePanelDrawer::Show(bool show) {
  gameObject().SetActive(show && tile_ && tile_->IsPlayerOnTileNow);
}

TilePanelDrawer& TilePanelDrawer::Build(engine::Transform& parent) {
  auto& rt = ui_nodes::Node("TilePanel", parent, {0.5f, 0}, {0, 560}, {640, 140});
  engine::GameObject& object = rt.gameObject();
  object.SetActive(false);
  object.AddComponent<engine::ui::Image>().SetColor({0.16f, 0.14f, 0.2f, 0.92f});
  auto& text = ui_nodes::Label("Caption", rt, {0, 0}, {1, 1}, {}, {-40, 0}, 60, {1, 0.86f, 0.4f, 1});
  auto& panel = object.AddComponent<TilePanelDrawer>();
  panel.button = &object.AddComponent<MButton_Click>();
  panel.caption = &text;
  return panel;
}
