/*
 * Reads a JSON list of banner entries and serves their sprites by map index through the remote
 * content service. A request goes through the lookup built from the list to a held banner that is
 * still alive, and otherwise joins or starts the load for that index. The load leaves its banner
 * among the holds, where the waiting request picks it up. Releasing raises the epoch, which tells
 * a load begun earlier to give its asset back instead of storing it.
 */
#include "worldmap/areas/AreaBannerDataProvider.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "content/ContentCatalog.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"

namespace {

std::shared_ptr<IRemoteAssetsManager> BannerAssets() {
  // Gives null without a locator or a service: a load then throws, while a drop just skips the
  // release.
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IRemoteAssetsManager>() : nullptr;
}

std::optional<AreaBannerReference> ReadBannerEntry(const engine::Json& entry) {
  // A null entry stays in the list as an empty slot, so later entries keep their positions and the
  // number in a log message matches the file.
  if (entry.is_null()) return std::nullopt;
  if (!entry.is_object()) throw engine::FormatError("an area banner entry is an object or null");
  AreaBannerReference banner;
  const auto* index = engine::json::Find(entry, "MapIndex");
  // The index is required and must be an integer, while a missing or null key is accepted here and
  // passed over when the lookup is built.
  if (!index || !index->is_number_integer()) throw engine::FormatError("an area banner entry without \"MapIndex\"");
  banner.MapIndex = index->get<int>();
  if (const auto* key = engine::json::Find(entry, "AssetReference"); key && !key->is_null()) {
    if (!key->is_string()) throw engine::FormatError("\"AssetReference\" is not a catalogue key");
    banner.AssetReference = AssetReference(key->get<std::string>());
  }
  return banner;
}

}  // namespace

std::shared_ptr<AreaBannerDataProvider> AreaBannerDataProvider::Load(const std::string& path) {
  try {
    const auto root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    if (!root.is_object()) throw engine::FormatError("the provider is an object");
    auto provider = std::make_shared<AreaBannerDataProvider>();
    if (const auto* name = engine::json::Find(root, "name"); name && name->is_string())
      provider->SetName(name->get<std::string>());
    // An absent or null list gives a provider without banners; a value of another type fails the
    // whole load.
    if (const auto* list = engine::json::Find(root, "_areaBanners"); list && !list->is_null()) {
      if (!list->is_array()) throw engine::FormatError("\"_areaBanners\" is not a list");
      for (const auto& entry : *list) provider->_areaBanners.push_back(ReadBannerEntry(entry));
    }
    return provider;
  } catch (const std::exception& e) {
    // Errors from reading, parsing and checking all leave as one FormatError that carries the path
    // and the full text of the cause.
    throw engine::FormatError(
        fmt::format("The area banner provider {} cannot be read: {}", path, engine::ExceptionFullText(e)));
  }
}

std::shared_ptr<AreaBannerDataProvider> AreaBannerDataProvider::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Load(path);
  } catch (const std::exception& e) {
    engine::Log::Error("[AreaBannerDataProvider] " + engine::ExceptionFullText(e));
    // The screens get a usable provider even after a failure; every request to it then logs a
    // warning and gives no sprite.
    return std::make_shared<AreaBannerDataProvider>();
  }
}

void AreaBannerDataProvider::EnsureBannerLookup(int mapIndex) {
  // An index already in the lookup is answered from it, so a changed entry is picked up only when
  // a request for an absent index causes a rebuild.
  if (_bannerLookup && _bannerLookup->contains(mapIndex)) return;
  _bannerLookup.emplace();
  const ContentCatalog& catalog = ContentCatalog::Current();
  // Entries are taken in list order and a later one overwrites an earlier one: if entries 1 and 4
  // both have map index 7, entry 4 is used.
  for (std::size_t i = 0; i < _areaBanners.size(); ++i) {
    const auto& entry = _areaBanners[i];
    if (!entry || entry->AssetReference.RuntimeKey.empty()) continue;
    // A key the catalogue lacks could only fail to load: the entry counts as missing.
    if (!catalog.Find(entry->AssetReference.RuntimeKey)) {
      engine::Log::Warning(fmt::format(
          "{}: Area banner entry {} for map index {} names \"{}\", which the content catalogue does not hold; "
          "it is skipped.",
          name(), i, entry->MapIndex, entry->AssetReference.RuntimeKey));
      continue;
    }
    (*_bannerLookup)[entry->MapIndex] = entry->AssetReference;
  }
}

engine::Task<std::shared_ptr<engine::Sprite>> AreaBannerDataProvider::GetAreaBannerSprite(int mapIndex) {
  // Keeps the provider alive while this coroutine is suspended, even if the caller lets go of it.
  const auto self = shared_from_this();
  EnsureBannerLookup(mapIndex);
  const auto found = _bannerLookup->find(mapIndex);
  if (found == _bannerLookup->end()) {
    engine::Log::Warning(fmt::format("{}: Area banner for map index {} doesn't exist.", name(), mapIndex));
    co_return nullptr;
  }
  const ::AssetReference reference = found->second;
  if (const auto held = _holds.find(mapIndex); held != _holds.end()) {
    // A hold of an entry edited since, or of an asset destroyed under it, is given up for a fresh load.
    if (held->second.reference == reference && held->second.banner && held->second.banner->IsAlive())
      co_return held->second.banner->sprite;
    Drop(mapIndex);
  }
  auto loading = _loading.find(mapIndex);
  if (loading == _loading.end())
    loading = _loading.emplace(mapIndex, std::make_shared<engine::Task<>>(LoadBanner(mapIndex, reference))).first;
  // The local pointer keeps the task alive during the wait, since ReleaseBanners may clear the map
  // meanwhile.
  const std::shared_ptr<engine::Task<>> load = loading->second;
  // The error text is kept until after the catch, so that the finished task leaves the map on
  // success and failure alike.
  std::string failure;
  try {
    co_await *load;
  } catch (const std::exception& e) {
    failure = engine::ExceptionFullText(e);
  }
  // Only this request's own task is removed. If index 3 was loading, was released and was then
  // requested again, the map holds the second task, which the first waiter must leave in place.
  if (auto now = _loading.find(mapIndex); now != _loading.end() && now->second == load) _loading.erase(now);
  if (!failure.empty()) {
    engine::Log::Error(
        fmt::format("{}: Exception loading area banner for map index {}. {}", name(), mapIndex, failure));
    co_return nullptr;
  }
  // A load can end without an error and still leave no hold, when the asset is missing, is of
  // another kind or arrives after a release.
  const auto held = _holds.find(mapIndex);
  co_return held != _holds.end() && held->second.banner ? held->second.banner->sprite : nullptr;
}

engine::Task<> AreaBannerDataProvider::LoadBanner(int mapIndex, ::AssetReference reference) {
  const auto self = shared_from_this();
  // Taken before the wait: a load that starts at epoch 0 and resumes after one release finds 1,
  // and gives its asset back.
  const std::uint32_t epoch = _epoch;
  const std::shared_ptr<IRemoteAssetsManager> assets = BannerAssets();
  // Caught in GetAreaBannerSprite, which logs it and gives no sprite.
  if (!assets) throw engine::InvalidOperation("there is no content service to load it");
  engine::Task<std::shared_ptr<engine::Object>> load = assets->LoadDataAsync(reference, false, &AreaBannerSprite::Read);
  const std::shared_ptr<engine::Object> asset = co_await load;
  auto banner = std::dynamic_pointer_cast<AreaBannerSprite>(asset);
  // The key's asset is of another kind: keep no count of it.
  if (asset && !banner) assets->ReleaseAsset(reference);
  if (!banner) co_return;
  if (epoch != _epoch) {
    assets->ReleaseAsset(reference);
    co_return;
  }
  _holds[mapIndex] = Hold{std::move(reference), std::move(banner)};
}

void AreaBannerDataProvider::Drop(int mapIndex) {
  const auto held = _holds.find(mapIndex);
  if (held == _holds.end()) return;
  // Copied out because the erase below destroys the hold, and the release still needs the
  // reference.
  const ::AssetReference reference = held->second.reference;
  const bool alive = held->second.banner && held->second.banner->IsAlive();
  _holds.erase(held);
  // An asset destroyed under the hold has no count left to give back.
  if (alive)
    if (auto assets = BannerAssets()) assets->ReleaseAsset(reference);
}

void AreaBannerDataProvider::ReleaseBanners() {
  // Raised before the holds are dropped, so loads begun earlier count as outdated. Clearing the
  // tasks as well makes the next request start its own load instead of joining one whose banner
  // will be given back.
  ++_epoch;
  _loading.clear();
  while (!_holds.empty()) Drop(_holds.begin()->first);
}

// A load still in flight does not count as a hold.
bool AreaBannerDataProvider::HoldsBanner(int mapIndex) const { return _holds.contains(mapIndex); }
