/*
 * Turns catalogue references into templates, parsed data files and loaded scenes, and brings the
 * bundles they need into a local cache. A bundle request passes from ProvideBundle, which settles
 * refused, cached and already running cases, to FetchBundleAsync, which downloads, checks the
 * hash, stores the file and only then marks the operation succeeded. Waiters follow the shared
 * ContentOperation, not the fetch task. The id transform, exception handler and runtime properties
 * sit in one static, so they apply to every ContentSystem in the process.
 */
#include "content/ContentSystem.h"

#include <map>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "content/ContentCatalog.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/codec/Sha256.h"
#include "engine/task/Cancellation.h"
#include "sdk/http/Http.h"
#include "engine/Exception.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"

// Shared by the copies of a handle, so unloading through one copy makes the others invalid too.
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
  // This is not a coroutine, so an empty handle throws at the call itself; a load that was refused
  // still has a state and hands out its failed task.
  if (!state_) throw engine::InvalidOperation("Completion of an empty scene handle.");
  return state_->completion;
}

namespace {

const ContentCatalog::Entry& Lookup(const AssetReference& reference, ContentCatalog::Kind kind) {
  const auto* entry = ContentCatalog::Current().Find(reference.RuntimeKey);
  // A key of the wrong kind counts as missing: asking for a scene's key as a template throws
  // KeyNotFound. The reference returned points into the catalogue in force.
  if (!entry || entry->kind != kind)
    throw engine::KeyNotFound(fmt::format("No {} under the key '{}' in the content catalogue.",
                                          kind == ContentCatalog::Kind::Scene  ? "scene"
                                          : kind == ContentCatalog::Kind::Data ? "data"
                                                                               : "template",
                                          reference.RuntimeKey));
  return *entry;
}

// The name is taken by value so that the coroutine owns it while the load is under way, whatever
// happens to the catalogue entry it came from.
engine::Task<> LoadScene(std::string sceneName) {
  co_await engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

}  // namespace

engine::Task<engine::Template> ContentSystem::LoadTemplateFromBuildAsync(AssetReference reference) {
  co_await engine::NextFrame();
  // The lookup comes after the frame's wait, so it uses the catalogue in force at that time and
  // holds no entry across a suspension. Its errors reach the caller through the task.
  const auto& entry = Lookup(reference, ContentCatalog::Kind::Template);
  engine::Template found = engine::Templates::Find(entry.target);
  if (!found.IsValid())
    throw engine::KeyNotFound(fmt::format("The template '{}' of the key '{}' is not in this build.",
                                          entry.target, reference.RuntimeKey));
  co_return found;
}

engine::Task<std::shared_ptr<const engine::Json>> ContentSystem::LoadDataFromBuildAsync(AssetReference reference) {
  co_await engine::NextFrame();
  const auto& entry = Lookup(reference, ContentCatalog::Kind::Data);
  const std::string path = engine::Application::AppDataPath() + "/content/" + entry.target;
  if (!engine::fs::FileExists(path))
    throw engine::KeyNotFound(fmt::format("The data file '{}' of the key '{}' is not in this build.",
                                          entry.target, reference.RuntimeKey));
  // Comments are accepted in data files. The reader's error on malformed text passes out through
  // the task.
  co_return std::make_shared<const engine::Json>(
      engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}));
}

ContentSystem::SceneHandle ContentSystem::LoadSceneAsync(const AssetReference& reference) {
  SceneHandle handle;
  handle.state_ = std::make_shared<SceneHandle::State>();
  // Lookup and registration errors are caught and become a failed completion on an invalid handle,
  // so callers handle a bad key where they await the load.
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
  // Cleared before the wait, so a second unload of the same scene returns at once instead of
  // unloading twice. From here SceneName() answers empty, which is why the name is read from the
  // state directly.
  handle.state_->valid = false;
  co_await engine::SceneManager::UnloadSceneAsync(handle.state_->sceneName);
}

namespace {

struct ContentHooks {
  ContentSystem::InternalIdTransform transform;
  ContentSystem::ExceptionHandler handler;
  std::map<std::string, std::string, std::less<>> properties;
};

// Built on first use, so a hook can be set before any ContentSystem exists.
ContentHooks& Hooks() {
  static ContentHooks hooks;
  return hooks;
}

// Whether the entry answers to the key: its own key or one of its labels.
bool AnswersTo(const ContentCatalog::Entry& entry, std::string_view key) {
  return entry.key == key || std::find(entry.labels.begin(), entry.labels.end(), key) != entry.labels.end();
}

// The file is named by its hash, not by the bundle's name: changed content gets a new path and is
// fetched anew, and two bundles with the same bytes share one file.
std::string BundleCachePath(const ContentCatalog::Bundle& bundle) {
  return ContentSystem::BundleCacheFolder() + "/" + bundle.sha256;
}

// The bytes arrived: they enter the cache only when they match the catalogue's hash.
void StoreFetchedBundle(const ContentCatalog::Bundle& bundle, const std::string& body) {
  if (engine::Sha256Hex(body) != bundle.sha256)
    throw engine::InvalidData(fmt::format(
        "The bundle '{}' does not match its SHA-256 in the catalogue; the download was deleted.", bundle.name));
  std::filesystem::create_directories(ContentSystem::BundleCacheFolder());
  std::string error;
  // The write must be atomic because IsBundleCached looks only for the file's existence; a
  // half-written file under this name would count as cached.
  if (!engine::WriteFileAtomically(BundleCachePath(bundle), body, &error))
    throw engine::IOError(fmt::format("The bundle '{}' could not be stored: {}", bundle.name, error));
}

// Runs detached from its caller, so it takes its arguments by value and keeps the operation and
// the cancellation source alive itself. The outcome is told through the operation and not by a
// throw.
engine::Task<> FetchBundleAsync(std::shared_ptr<sdk::http::IHttpClient> http, ContentCatalog::Bundle bundle,
                                std::string url, std::shared_ptr<ContentOperation> op,
                                std::shared_ptr<engine::CancellationTokenSource> stop) {
  std::exception_ptr failure;
  try {
    auto request = sdk::http::Request::Get(url);
    // The catalogue knows the bundle's size: a server that sends more is cut off there, not at the client's
    // general limit, so that no bundle fills the memory.
    if (bundle.size > 0) request.MaxBody(bundle.size);
    // Weak, so that a progress callback kept by the request does not keep the operation alive.
    std::weak_ptr<ContentOperation> watched = op;
    const std::int64_t size = bundle.size;
    request.onProgress = [watched, size](std::int64_t received, std::int64_t total) {
      // When the response gives no total, the catalogue's size stands in: 4096 bytes received of a
      // 20480 byte bundle then shows as 4096 of 20480.
      if (auto o = watched.lock()) o->SetProgress(received, total > 0 ? total : size);
    };
    engine::Task<sdk::http::Response> send = http->Send(std::move(request), stop->Token());
    const sdk::http::Response response = co_await send;
    // An error status must stop here, or its body would go on to the hash check and be reported as
    // a damaged bundle.
    if (!response.IsSuccess()) throw sdk::http::RequestError(response);
    StoreFetchedBundle(bundle, response.body);
    // Comes after the store, so whoever sees the operation succeed finds the file in the cache.
    op->Succeed();
    co_return;
  } catch (const engine::OperationCanceled&) {
    // The cancellation is replaced by one that names the bundle.
    failure = std::make_exception_ptr(
        engine::OperationCanceled(fmt::format("The fetch of the bundle '{}' was stopped.", bundle.name)));
  } catch (...) {
    failure = std::current_exception();
  }
  // Failed before it is reported, so the handler sees a finished operation with its error. When
  // the last release stopped the fetch, the handle it gets is no longer valid.
  op->Fail(failure);
  ContentSystem::ReportOperationException(ContentOperationHandle(op), failure);
}

}  // namespace

ContentSystem::ContentSystem(std::shared_ptr<sdk::http::IHttpClient> http) : http_(std::move(http)) {}

std::string ContentSystem::BundleCacheFolder() {
  return engine::Application::PersistentDataPath() + "/bundles";
}

bool ContentSystem::IsBundleCached(const ContentCatalog::Bundle& bundle) {
  return bundle.IsBuiltIn() || engine::fs::FileExists(BundleCachePath(bundle));
}

void ContentSystem::SetInternalIdTransform(InternalIdTransform transform) {
  Hooks().transform = std::move(transform);
}

std::string ContentSystem::TransformInternalId(const ResourceLocation& location) {
  // Without properties the id goes on as it stands, braces included, and no copy of the location
  // is made.
  if (Hooks().properties.empty()) return Hooks().transform ? Hooks().transform(location) : location.InternalId;
  ResourceLocation evaluated = location;
  evaluated.InternalId = EvaluateRuntimeProperties(location.InternalId);
  // The transform sees the id with its properties already filled in, so it never has to deal with
  // a name that is set.
  return Hooks().transform ? Hooks().transform(evaluated) : evaluated.InternalId;
}

void ContentSystem::SetRuntimeProperty(const std::string& name, std::string value) {
  Hooks().properties.insert_or_assign(name, std::move(value));
}

std::optional<std::string> ContentSystem::RuntimeProperty(std::string_view name) {
  const auto found = Hooks().properties.find(name);
  if (found == Hooks().properties.end()) return std::nullopt;
  return found->second;
}

// Copies the text piece by piece, replacing each known name in braces. With V set to "hd",
// "a/{V}/b" becomes "a/hd/b". Inserted values are not scanned again, so a value holding braces is
// not expanded further.
std::string ContentSystem::EvaluateRuntimeProperties(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    // With no opening brace, close takes the same npos, so the one test below ends the loop for a
    // missing brace of either sort.
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto found = Hooks().properties.find(name);
    // An unknown name stays as written, braces included.
    out.append(found != Hooks().properties.end() ? std::string_view(found->second) : text.substr(open, close - open + 1));
    at = close + 1;
  }
  // The rest after the last closed pair; an opening brace that is never closed is kept here as
  // plain text.
  out.append(text.substr(std::min(at, text.size())));
  return out;
}

void ContentSystem::Testing::ClearRuntimeProperties() { Hooks().properties.clear(); }

void ContentSystem::SetExceptionHandler(ExceptionHandler handler) {
  Hooks().handler = std::move(handler);
}

void ContentSystem::ReportOperationException(const ContentOperationHandle& handle, std::exception_ptr error) {
  // Without a handler the report is dropped; the error stays readable on the operation.
  if (Hooks().handler) Hooks().handler(handle, std::move(error));
}

engine::Task<std::optional<std::vector<ResourceLocation>>> ContentSystem::LoadResourceLocationsAsync(
    std::string key) {
  // The catalogue is read from storage, as any load.
  co_await engine::NextFrame();
  const auto& catalog = ContentCatalog::Current();
  std::vector<ResourceLocation> locations;
  for (const auto& entry : catalog.Entries()) {
    if (!AnswersTo(entry, key)) continue;
    ResourceLocation location{entry.key, entry.target,
                              entry.kind == ContentCatalog::Kind::Scene  ? "Scene"
                              : entry.kind == ContentCatalog::Kind::Data ? "Data"
                                                                         : "Template",
                              {}};
    for (const auto& name : entry.bundles) {
      // A bundle the catalogue does not have is still listed, with an empty URL, so this call
      // succeeds and the failure comes when the bundle is requested.
      const auto* bundle = catalog.FindBundle(name);
      location.Dependencies.push_back(
          {name, bundle ? bundle->url : std::string(), ResourceLocation::AssetBundleType, {}});
    }
    locations.push_back(std::move(location));
  }
  co_return locations;
}

// Adds up the uncached bundles behind the keys. One unknown or refused bundle fails the whole
// query, while a key that nothing answers to adds 0.
engine::Task<std::int64_t> ContentSystem::GetDownloadSizeAsync(std::vector<std::string> keys) {
  const auto& catalog = ContentCatalog::Current();
  std::set<std::string, std::less<>> counted;
  std::int64_t bytes = 0;
  for (const auto& entry : catalog.Entries()) {
    if (std::none_of(keys.begin(), keys.end(), [&](const std::string& k) { return AnswersTo(entry, k); })) continue;
    for (const auto& name : entry.bundles) {
      // A bundle counts once however many entries need it: two entries sharing one of 20480 bytes
      // give 20480, not 40960.
      if (!counted.insert(name).second) continue;
      const auto* bundle = catalog.FindBundle(name);
      if (!bundle) throw engine::KeyNotFound(fmt::format("No bundle '{}' in the content catalogue.", name));
      if (!bundle->refusal.empty())
        throw engine::InvalidData(fmt::format("The bundle '{}' is refused: {}.", name, bundle->refusal));
      if (!IsBundleCached(*bundle)) bytes += bundle->size;
    }
  }
  co_return bytes;
}

// Problems come back as a failed handle that has also been reported, so the caller has one path
// for errors. The returned handle carries a hold that the caller gives back with Release.
ContentOperationHandle ContentSystem::ProvideBundle(const ResourceLocation& location) {
  const std::string debugName = "bundle " + location.PrimaryKey;
  const auto* bundle = ContentCatalog::Current().FindBundle(location.PrimaryKey);
  std::exception_ptr refused;
  if (!bundle)
    refused = std::make_exception_ptr(
        engine::KeyNotFound(fmt::format("No bundle '{}' in the content catalogue.", location.PrimaryKey)));
  else if (!bundle->refusal.empty())
    refused = std::make_exception_ptr(
        engine::InvalidData(fmt::format("The bundle '{}' is refused: {}.", bundle->name, bundle->refusal)));
  if (refused) {
    auto failed = ContentOperationHandle::Failed(debugName, refused);
    ReportOperationException(failed, refused);
    return failed;
  }
  // Runs ahead of the cache check, so the transform is called for cached bundles too.
  const std::string url = TransformInternalId(location);
  if (IsBundleCached(*bundle)) return ContentOperationHandle::Succeeded(debugName);
  // Entries are not erased when a fetch ends, so one found here may be gone, released or done, and
  // is then passed over and replaced below. Joining a live fetch takes another hold: with two
  // holders, one Release leaves the download running. A failed fetch counts as done, so asking
  // again starts a new one.
  if (auto it = fetching_.find(bundle->name); it != fetching_.end())
    if (auto running = it->second.lock(); running && ContentOperationHandle(running).IsValid() &&
                                          !ContentOperationHandle(running).IsDone())
      return ContentOperationHandle(running).Acquire();
  // Checked this late so that built-in and cached bundles can still be had without a client.
  if (!http_) {
    auto offline = ContentOperationHandle::Failed(
        debugName, std::make_exception_ptr(engine::InvalidOperation(
                       fmt::format("The bundle '{}' cannot be fetched: no network here.", bundle->name))));
    ReportOperationException(offline, offline.OperationException());
    return offline;
  }
  auto op = std::make_shared<ContentOperation>(debugName);
  // Sets the total before any bytes arrive, so a progress display starts at 0 of the full size.
  op->SetProgress(0, bundle->size);
  auto stop = std::make_shared<engine::CancellationTokenSource>();
  // The last Release cancels the request through this source, which the fetch shares.
  op->onReleased_ = [stop] { stop->Cancel(); };
  fetching_.insert_or_assign(bundle->name, op);
  // Passes a copy of the bundle, so the fetch does not depend on the catalogue staying in place.
  FetchBundleAsync(http_, *bundle, url, op, stop).Forget();
  // No Acquire here: a new operation starts with one reference, and that one is the caller's.
  return ContentOperationHandle(op);
}
