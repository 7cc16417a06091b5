/*
 * Keeps a linked stack of live scopes, which must end in reverse order of creation.
 */
#include "ui/tutorial/PlaceLookupMisses.h"

#include "engine/Log.h"

namespace place_lookup_misses {

namespace {
Held* innermost = nullptr;
}  // namespace

Held::Held() : outer_(innermost) { innermost = this; }

Held::~Held() { innermost = outer_; }

void Report(std::string_view text) {
  if (!innermost) {
    engine::Log::Error(text);
    return;
  }
  // Later misses in the scope are dropped.
  if (innermost->first_.empty()) innermost->first_ = std::string(text);
}

}  // namespace place_lookup_misses
