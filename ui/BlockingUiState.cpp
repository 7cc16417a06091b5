/*
 * Keeps open ids as a set, not a counter, so an id opened twice needs just one close.
 */
#include "ui/BlockingUiState.h"

#include <fmt/format.h>

#include "engine/Log.h"

void BlockingUiState::SetOpen(std::string_view id, bool open) {
  if (id.empty()) return;
  if (open) {
    if (!openIds_.emplace(id).second) return;
    engine::Log::Info(fmt::format("[{0}] {1}: id={2} open=true count={3}", "BlockingUiState", "SetOpen", id,
                                  openIds_.size()));
    return;
  }
  const auto it = openIds_.find(id);
  if (it == openIds_.end()) return;
  openIds_.erase(it);
  engine::Log::Info(fmt::format("[{0}] {1}: id={2} open=false count={3}", "BlockingUiState", "SetOpen", id,
                                openIds_.size()));
  // Reached only after a real removal, so closing an unknown id raises nothing even when the set
  // is empty.
  if (openIds_.empty()) onAllClosed_.Raise();
}
