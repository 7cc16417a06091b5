/*
 * Passes an atlas request to the event's subscribers; true means someone was asked, not that an
 * atlas has arrived.
 */
#include "engine/render/SpriteAtlasManager.h"

#include "engine/render/Sprite.h"

namespace engine {

Event<const std::string&, SpriteAtlasManager::Callback> SpriteAtlasManager::atlasRequested;

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, Callback callback) {
  if (atlasRequested.SubscriberCount() == 0) return false;
  atlasRequested.Raise(tag, std::move(callback));
  return true;
}

}  // namespace engine
