/*
 * Fills a shard picture and switches it on or off, skipping an image that is not set.
 */
#include "characters/ShardMozaicView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

void ShardMozaicView::Show(std::shared_ptr<engine::Sprite> icon, engine::Color rarityColor) {
  if (_icon) {
    // Tested before the move below, which leaves icon empty.
    _icon->gameObject().SetActive(icon != nullptr);
    _icon->SetSprite(std::move(icon));
  }
  if (_background) _background->SetColor(rarityColor);
  gameObject().SetActive(true);
}

void ShardMozaicView::Hide() { gameObject().SetActive(false); }
