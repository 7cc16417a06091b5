/*
 * Resolving logs the provider in force and finishes without waiting, leaving the route unchanged.
 */
#include "content/ContentRouteResolver.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/task/Task.h"

engine::Task<> ContentRouteResolver::ResolveAsync() {
  engine::Log::Info(
      fmt::format("[CDN] routing disabled, keeping provider {}", engine::Enum::ToString(_current)));
  co_return;
}
