/*
 * Turns a catalogue entry's JSON into a SpriteAsset, resolving the sprite by name while reading.
 */
#include "content/SpriteAsset.h"

#include "engine/Exception.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"

std::shared_ptr<engine::Object> SpriteAsset::Read(const engine::Json& content) {
  // Content that is not an object leaves name null, so it fails like a missing name.
  const auto* name = content.is_object() ? engine::json::Find(content, "sprite") : nullptr;
  if (!name || !name->is_string() || name->get<std::string>().empty())
    throw engine::InvalidData("a sprite asset names its sprite in \"sprite\"");
  auto asset = std::make_shared<SpriteAsset>(name->get<std::string>());
  asset->sprite = engine::Sprites::Get(name->get<std::string>());
  return asset;
}
