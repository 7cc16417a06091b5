#include "features/homeinterior/ui/StartDrawer.h"

#include <algorithm>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

void StartDrawer::Init(std::shared_ptr<engine::Sprite> sprite) {
  if (_image) _image->SetSprite(std::move(sprite));
}

std::shared_ptr<engine::Sprite> StartDrawerSo::GetStartDrawerSprite(std::int32_t furnitureId) const {
  const auto at = std::find(_furnitureId.begin(), _furnitureId.end(), furnitureId);
  if (at == _furnitureId.end()) return nullptr;
  const auto index = static_cast<std::size_t>(at - _furnitureId.begin());
  return index < _startDrawerSprites.size() ? _startDrawerSprites[index] : nullptr;
}
