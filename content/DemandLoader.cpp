#include "content/DemandLoader.h"

#include <exception>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/text/Text.h"

engine::Task<> DemandLoader::EnsureReadyAsync(std::vector<std::string> labels) {
  if (labels.empty() || assets_->IsGroupLoaded(labels)) co_return;
  // Background loads skip labels the catalogue does not know; a feature cannot open without them.
  engine::Task<std::vector<std::string>> lookup = assets_->GetUnresolvedLabelsAsync(labels);
  const std::vector<std::string> unresolved = co_await lookup;
  if (!unresolved.empty())
    throw engine::KeyNotFound("No content group '" + engine::text::Join("', '", unresolved) +
                              "' in the content catalogue.");
  for (auto& label : labels)
    if (!assets_->IsGroupLoaded({label})) {
      engine::Task<> load = assets_->LoadGroupsAsync(std::vector<std::string>(1, label), EAddressablePriority::Low, false);
      co_await load;
    }
}

engine::Task<> DemandLoader::LoadGuardedAsync(std::vector<std::string> labels,
                                              std::function<engine::Task<>()> loadAsync) {
  if (!loadAsync) co_return;
  try {
    co_await EnsureReadyAsync(std::move(labels));
    co_await loadAsync();
  } catch (const std::exception& e) {
    engine::Log::Error("[DemandLoader] Load failed: " + engine::ExceptionFullText(e));
  }
}

std::vector<std::string> DemandLoader::PendingLabels(std::vector<std::string> labels) const {
  std::vector<std::string> pending;
  for (auto& label : labels)
    if (!engine::text::IsNullOrWhiteSpace(label) && !assets_->IsGroupLoaded({label}))
      pending.push_back(std::move(label));
  return pending;
}

engine::Task<> DemandLoader::OpenGuardedAsync(std::vector<std::string> labels,
                                              std::function<engine::Task<>()> openAsync) {
  if (!openAsync) co_return;
  std::vector<std::string> pending = PendingLabels(std::move(labels));
  if (!pending.empty()) {
    bool ready = false;
    try {
      engine::Task<> load = EnsureReadyAsync(std::move(pending));
      co_await load;
      ready = true;
    } catch (const std::exception& e) {
      engine::Log::Error("[DemandLoader] Open failed: " + engine::ExceptionFullText(e));
    }
    if (!ready) co_return;
  }
  engine::Task<> open = openAsync();
  co_await open;
}

engine::Task<> DemandLoader::EnsureReadyAndOpenAsync(std::vector<std::string> labels,
                                                     std::function<bool()> isReady, std::function<void()> open) {
  if (!open) co_return;
  std::vector<std::string> pending = PendingLabels(std::move(labels));
  if (!pending.empty() || (isReady && !isReady())) {
    bool ready = false;
    try {
      engine::Task<> load = EnsureReadyAsync(std::move(pending));
      co_await load;
      // The screen's controller prepares its views after the content is there; the wait has no limit.
      if (isReady && !isReady()) co_await engine::WaitUntil(isReady);
      ready = true;
    } catch (const std::exception& e) {
      engine::Log::Error("[DemandLoader] Open failed: " + engine::ExceptionFullText(e));
    }
    if (!ready) co_return;
  }
  open();
}
