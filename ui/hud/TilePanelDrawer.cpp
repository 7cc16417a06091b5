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

void TilePanelDrawer::Draw(MapTile& tile, std::function<void()> onClick) {
  tile_ = &tile;
  auto* locator = ServiceLocator::Instance();
  const auto texts = locator ? locator->Get<IMapLocalizationProvider>() : nullptr;
  if (caption) caption->SetText(texts ? texts->GetTilePanelEnterLocalized(tile.type()) : tile.tileID);
  if (button) button->OnClickSet(std::move(onClick));
  Show(true);
}

void TilePanelDrawer::Show(bool show) {
  gameObject().SetActive(show && tile_ && tile_->IsPlayerOnTileNow);
}

TilePanelDrawer& TilePanelDrawer::Build(engine::Transform& parent) {
  auto& object = engine::GameObject::CreateUI("TilePanel", &parent);
  object.SetActive(false);
  auto& rt = *object.rectTransform();
  rt.SetAnchorMin({0.5f, 0});
  rt.SetAnchorMax({0.5f, 0});
  rt.SetAnchoredPosition({0, 560});
  rt.SetSizeDelta({640, 140});
  object.AddComponent<engine::ui::Image>().SetColor({0.16f, 0.14f, 0.2f, 0.92f});
  auto& label = engine::GameObject::CreateUI("Caption", &rt);
  auto& labelRt = *label.rectTransform();
  labelRt.SetAnchorMin({0, 0});
  labelRt.SetAnchorMax({1, 1});
  labelRt.SetSizeDelta({-40, 0});
  auto& text = label.AddComponent<engine::ui::Text>();
  text.SetFontSize(60);
  text.alignment = engine::ui::TextAlignment::Center;
  text.SetColor({1, 0.86f, 0.4f, 1});
  text.raycastTarget = false;
  auto& panel = object.AddComponent<TilePanelDrawer>();
  panel.button = &object.AddComponent<MButton_Click>();
  panel.caption = &text;
  return panel;
}
