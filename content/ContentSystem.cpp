#include "content/ContentSystem.h"

#include <fmt/format.h>

#include "content/ContentCatalog.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"

struct ContentSystem::SceneHandle::State {
  std::string sceneName;
  bool valid = true;
  engine::Task<> completion;
};

bool ContentSystem::SceneHandle::IsValid() const {
  return state_ && state_->valid;
}

std::string ContentSystem::SceneHandle::SceneName() const {
  return IsValid() ? state_->sceneName : std::string();
}

engine::Task<> ContentSystem::SceneHandle::Completion() const {
  if (!state_) throw engine::InvalidOperation("Completion of an empty scene handle.");
  return state_->completion;
}

namespace {

const ContentCatalog::Entry& Lookup(const AssetReference& reference, ContentCatalog::Kind kind) {
  const auto* entry = ContentCatalog::Current().Find(reference.RuntimeKey);
  if (!entry || entry->kind != kind)
    throw engine::KeyNotFound(fmt::format("No {} under the key '{}' in the content catalogue.",
                                          kind == ContentCatalog::Kind::Scene  ? "scene"
                                          : kind == ContentCatalog::Kind::Data ? "data"
                                                                               : "template",
                                          reference.RuntimeKey));
  return *entry;
}

engine::Task<> LoadScene(std::string sceneName) {
  co_await engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

}  // namespace

engine::Task<engine::Template> ContentSystem::LoadTemplateAsync(AssetReference reference) {
  co_await engine::NextFrame();
  const auto& entry = Lookup(reference, ContentCatalog::Kind::Template);
  engine::Template found = engine::Templates::Find(entry.target);
  if (!found.IsValid())
    throw engine::KeyNotFound(fmt::format("The template '{}' of the key '{}' is not in this build.",
                                          entry.target, reference.RuntimeKey));
  co_return found;
}

engine::Task<std::shared_ptr<const engine::Json>> ContentSystem::LoadDataAsync(AssetReference reference) {
  co_await engine::NextFrame();
  const auto& entry = Lookup(reference, ContentCatalog::Kind::Data);
  const std::string path = engine::Application::AppDataPath() + "/content/" + entry.target;
  if (!engine::fs::FileExists(path))
    throw engine::KeyNotFound(fmt::format("The data file '{}' of the key '{}' is not in this build.",
                                          entry.target, reference.RuntimeKey));
  co_return std::make_shared<const engine::Json>(
      engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}));
}

ContentSystem::SceneHandle ContentSystem::LoadSceneAsync(const AssetReference& reference) {
  SceneHandle handle;
  handle.state_ = std::make_shared<SceneHandle::State>();
  try {
    const auto& entry = Lookup(reference, ContentCatalog::Kind::Scene);
    if (!engine::SceneManager::IsRegistered(entry.target))
      throw engine::KeyNotFound(fmt::format("The scene '{}' of the key '{}' is not in this build.",
                                            entry.target, reference.RuntimeKey));
    handle.state_->sceneName = entry.target;
    handle.state_->completion = LoadScene(entry.target);
  } catch (...) {
    handle.state_->valid = false;
    handle.state_->completion = engine::Task<>::FromException(std::current_exception());
  }
  return handle;
}

engine::Task<> ContentSystem::UnloadSceneAsync(SceneHandle handle) {
  if (!handle.IsValid()) co_return;
  handle.state_->valid = false;
  co_await engine::SceneManager::UnloadSceneAsync(handle.state_->sceneName);
}
