/*
 * Puts a sprite and a tint on a portrait's image. Draw logs a missing reference as an error, while
 * SetColor silently ignores a missing image.
 */
#include "ui/screens/HeroSelectDrawer.h"

#include <utility>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

void HeroSelectDrawer::Draw(std::shared_ptr<engine::Sprite> icon) {
  if (!icon) {
    engine::Log::Error("HeroSelectDrawer.Draw: icon is null");
    return;
  }
  if (!image) {
    engine::Log::Error("HeroSelectDrawer.Draw: image is null");
    return;
  }
  image->SetSprite(std::move(icon));
}

void HeroSelectDrawer::SetColor(engine::Color color) {
  if (image) image->SetColor(color);
}
