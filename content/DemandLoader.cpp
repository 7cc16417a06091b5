#include "content/DemandLoader.h"

#include <exception>

#include "engine/Log.h"
#include "engine/task/Task.h"

engine::Task<> DemandLoader::EnsureReadyAsync(std::vector<std::string> labels) {
  if (labels.empty() || assets_->IsGroupLoaded(labels)) co_return;
  for (auto& label : labels)
    if (!assets_->IsGroupLoaded({label})) co_await assets_->LoadGroupAsync(label);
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
