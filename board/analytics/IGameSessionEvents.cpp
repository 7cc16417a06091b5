/*
 * Looks up the game object in the scene and wraps it in a reference, logging a warning in the
 * caller's name when there is none.
 */
#include "board/analytics/IGameSessionEvents.h"

#include <string>

#include "engine/Log.h"

engine::Ref<IGameSessionEvents> IGameSessionEvents::FindInScene(const char* owner) {
  if (IGameSessionEvents* game = engine::Object::FindObjectOfType<IGameSessionEvents>(true))
    return engine::Ref<IGameSessionEvents>(game);
  engine::Log::Warning(std::string("[") + owner + "] No game in the scene: its facts are not reported");
  return {};
}
