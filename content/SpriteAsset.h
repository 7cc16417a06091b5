#pragma once

#include <memory>
#include <string>

#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"

namespace engine {
class Sprite;
}  // namespace engine

// A sprite as a content asset: a data entry of the catalogue naming one sprite.
//
//   {"sprite": "area_banner_0"}
class SpriteAsset final : public engine::Object {
 public:
  explicit SpriteAsset(std::string name = "SpriteAsset") : Object(std::move(name)) {}

  std::shared_ptr<engine::Sprite> sprite;

  // Throws InvalidData on content without a sprite name.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);
};
