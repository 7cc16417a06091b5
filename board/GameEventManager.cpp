#include "board/GameEventManager.h"

#include <fmt/format.h>

#include "engine/Log.h"

engine::Task<> GameEventManager::GenerateGameEvent(EGameEventType type) {
  engine::Log::Info(fmt::format("[GameEventManager] A {0} board event would start here; no board events yet",
                                engine::Enum::ToString(type)));
  co_return;
}
