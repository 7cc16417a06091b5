/*
 * Serves banner and fight location sprites for the current district, loading them through the
 * remote assets manager when asked. The getters first await an Ensure method, which compares the
 * cached district (and, for banners, the language) with the current one and starts a static load
 * coroutine on a mismatch. Language changes and finished map loads run the banner check as well.
 * The load coroutines hold the shared cell _self instead of this and read it again after each
 * wait; epoch counters tell them whether to keep an asset or give it back.
 */
#include "content/MapVisualProvider.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

MapVisualProvider::MapVisualProvider(std::shared_ptr<MapAssetPackReferenceBundle> mapAssetPacks,
                                     std::shared_ptr<MapAdditionalArtsBundle> additionalArts,
                                     std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                                     engine::di::Lazy<IDistrictContentContext> districts,
                                     std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<IAddressablesMapLoadController> mapLoad)
    : _mapAssetPacks(std::move(mapAssetPacks)),
      _additionalArts(std::move(additionalArts)),
      _remoteAssets(std::move(remoteAssets)),
      _districts(std::move(districts)),
      _localization(std::move(localization)),
      _mapLoad(std::move(mapLoad)) {}

MapVisualProvider::~MapVisualProvider() {
  *_self = nullptr;
  // With the cell cleared first, a load still waiting finds null when it resumes and gives its
  // asset back instead of writing here.
  Dispose();
}

// Both subscriptions pass this, so Dispose has to remove the same two pairs before the object goes
// away.
void MapVisualProvider::Initialize() {
  _localization->OnLanguageChange().Subscribe(this, &MapVisualProvider::OnLanguageChanged);
  _mapLoad->OnMapLoaded.Subscribe(this, &MapVisualProvider::OnMapGroupsLoaded);
}

void MapVisualProvider::Dispose() {
  if (_localization) _localization->OnLanguageChange().Unsubscribe(this, &MapVisualProvider::OnLanguageChanged);
  if (_mapLoad) _mapLoad->OnMapLoaded.Unsubscribe(this, &MapVisualProvider::OnMapGroupsLoaded);
}

void MapVisualProvider::OnLanguageChanged() {
  engine::Task<> update = EnsureMapAssetsAreUpToDate();
  update.Forget();
}

// The index of the loaded map is ignored, as the check reads the current district itself. A
// finished map load also retries a banner pack that is still absent.
void MapVisualProvider::OnMapGroupsLoaded(std::int32_t) {
  engine::Task<> update = EnsureMapAssetsAreUpToDate();
  update.Forget();
}

engine::Task<> MapVisualProvider::EnsureMapAssetsAreUpToDate() {
  const std::int32_t district = _districts.Value()->DistrictIndex();
  const std::int32_t language = _districts.Value()->Locale();
  // The pack must be present too: a load that yields none leaves it null, so the next request
  // tries again for the same district and language.
  if (district == _cachedDistrict && language == _cachedLanguage && _localizedBannerAssetPack)
    return engine::CompletedTask();
  // Stored before the load starts, because LoadLocalizedBanners picks its reference by these two
  // fields.
  _cachedDistrict = district;
  _cachedLanguage = language;
  return LoadLocalizedBanners(_self);
}

engine::Task<> MapVisualProvider::LoadLocalizedBanners(Self self) {
  MapVisualProvider* provider = *self;
  // Each load takes a new number, so of two overlapping loads only the later one still matches
  // after its wait; the earlier one gives its pack back.
  const std::int32_t epoch = ++provider->_bannersEpoch;
  const AssetReference reference = provider->_mapAssetPacks->GetBannerAssetPack(provider->_cachedLanguage,
                                                                                provider->_cachedDistrict);
  const std::optional<AssetReference> previous = provider->_loadedBannerRef;
  const std::shared_ptr<IRemoteAssetsManager> assets = provider->_remoteAssets;
  engine::Task<std::shared_ptr<engine::Object>> load =
      assets->LoadDataAsync(reference, false, &LocalizedBannerAssetPack::Read);
  const std::shared_ptr<engine::Object> asset = co_await load;
  auto pack = std::dynamic_pointer_cast<LocalizedBannerAssetPack>(asset);
  // An asset of another kind under the key: keep no count of it.
  if (asset && !pack) assets->ReleaseAsset(reference);
  provider = *self;
  if (!provider || epoch != provider->_bannersEpoch) {
    if (pack) assets->ReleaseAsset(reference);
    co_return;
  }
  provider->_localizedBannerAssetPack = pack;
  provider->_loadedBannerRef = pack ? std::optional<AssetReference>(reference) : std::nullopt;
  // The old pack goes back only once the new one is in place. If both references are equal, two
  // loads are matched by one release, which leaves one hold.
  if (previous) assets->ReleaseAsset(*previous);
}

engine::Task<std::shared_ptr<engine::Sprite>> MapVisualProvider::GetMapSprite() {
  engine::Task<> update = EnsureMapAssetsAreUpToDate();
  co_await update;
  co_return _mapSprite;
}

engine::Task<std::shared_ptr<engine::Sprite>> MapVisualProvider::GetMapSpriteMini() {
  engine::Task<> update = EnsureMapAssetsAreUpToDate();
  co_await update;
  co_return _mapSpriteMini;
}

engine::Task<std::shared_ptr<engine::Sprite>> MapVisualProvider::GetBannerSprite(std::int32_t bannerId,
                                                                                 EItemType type) {
  engine::Task<> update = EnsureMapAssetsAreUpToDate();
  co_await update;
  const std::shared_ptr<LocalizedBannerAssetPack> pack = _localizedBannerAssetPack;
  if (!pack) co_return nullptr;
  const std::vector<std::shared_ptr<engine::Sprite>>* list = nullptr;
  const char* listName = "";
  switch (type) {
    case EItemType::Business:
      list = &pack->businessIcons, listName = "businessIcons";
      break;
    case EItemType::Store:
      list = &pack->warehouseIcons, listName = "warehouseIcons";
      break;
    case EItemType::Kiosk:
      list = &pack->kioskIcons, listName = "kioskIcons";
      break;
    default:
      co_return nullptr;
  }
  // Checked against the list of the requested type: with 5 kiosk icons, ids 0 to 4 pass, while 5
  // is logged and gives null. An absent pack or another item type gives null without a log entry.
  if (bannerId < 0 || bannerId >= static_cast<std::int32_t>(list->size())) {
    engine::Log::Error(fmt::format("Banner id {0} is out of range for {1}", bannerId, listName));
    co_return nullptr;
  }
  co_return (*list)[static_cast<std::size_t>(bannerId)];
}

engine::Task<> MapVisualProvider::EnsureFightLocationsUpToDate() {
  const std::int32_t district = _districts.Value()->DistrictIndex();
  // An empty list does not count as loaded, so a district without fight locations runs the load
  // again on later requests, which then asks the manager for nothing.
  if (district == _fightLocationsDistrict && !_fightLocations.empty()) return engine::CompletedTask();
  // A request while the first load of the same district runs joins it rather than starting it again.
  if (district == _fightLocationsDistrict && _fightLocationsLoad && !_fightLocationsLoad->IsCompleted() &&
      _fightLocationsLoadEpoch == _fightLocationsEpoch)
    return *_fightLocationsLoad;
  _fightLocationsDistrict = district;
  _fightLocationsLoadEpoch = _fightLocationsEpoch;
  _fightLocationsLoad = LoadFightLocations(_self, district);
  return *_fightLocationsLoad;
}

engine::Task<> MapVisualProvider::LoadFightLocations(Self self, std::int32_t district) {
  MapVisualProvider* provider = *self;
  const std::int32_t epoch = provider->_fightLocationsEpoch;
  // A copy, so the loop does not depend on the bundle's record across its waits. It stays empty
  // for a district without a record.
  std::vector<AssetReference> references;
  if (const MapAdditionalArt* art = provider->_additionalArts->GetFightLocations(district))
    references = art->FightLocations;
  const std::shared_ptr<IRemoteAssetsManager> assets = provider->_remoteAssets;
  // Unlike the banner pack, the held sprites go back before the new ones are requested.
  for (const AssetReference& held : provider->_loadedFightLocationRefs) assets->ReleaseAsset(held);
  provider->_loadedFightLocationRefs.clear();
  provider->_fightLocations.clear();
  for (const AssetReference& reference : references) {
    engine::Task<std::shared_ptr<engine::Object>> load = assets->LoadDataAsync(reference, false, &SpriteAsset::Read);
    const std::shared_ptr<engine::Object> asset = co_await load;
    const auto sprite = std::dynamic_pointer_cast<SpriteAsset>(asset);
    if (asset && !sprite) assets->ReleaseAsset(reference);
    provider = *self;
    // This epoch moves only in ReleaseFightLocations, so a mismatch means the list was released
    // during the wait.
    if (!provider || provider->_fightLocationsEpoch != epoch) {
      if (sprite) assets->ReleaseAsset(reference);
      co_return;
    }
    // A failed entry stays as none, so that indexes keep matching the references.
    provider->_fightLocations.push_back(sprite ? sprite->sprite : nullptr);
    // Failed entries are not held: if the second of 3 references fails, _fightLocations has 3
    // entries with null in the middle, and 2 references are held.
    if (sprite) provider->_loadedFightLocationRefs.push_back(reference);
  }
}

engine::Task<std::shared_ptr<engine::Sprite>> MapVisualProvider::GetFightLocationSprite(std::int32_t index) {
  engine::Task<> update = EnsureFightLocationsUpToDate();
  co_await update;
  // Covers an empty list as well. An index within range can still give null, for an entry that
  // failed to load.
  if (index < 0 || index >= static_cast<std::int32_t>(_fightLocations.size())) co_return nullptr;
  co_return _fightLocations[static_cast<std::size_t>(index)];
}

engine::Task<std::shared_ptr<engine::Sprite>> MapVisualProvider::GetRandomFightLocationSprite() {
  engine::Task<> update = EnsureFightLocationsUpToDate();
  co_await update;
  if (_fightLocations.empty()) co_return nullptr;
  // Relies on Range leaving out its upper bound: with 3 entries the index must be 0, 1 or 2.
  co_return _fightLocations[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(_fightLocations.size())))];
}

engine::Task<std::int32_t> MapVisualProvider::GetRandomFightLocationIndex() {
  engine::Task<> update = EnsureFightLocationsUpToDate();
  co_await update;
  // An empty list also answers 0, for which GetFightLocationSprite then gives null if the list is
  // still empty.
  if (_fightLocations.empty()) co_return 0;
  co_return engine::Random::Range(0, static_cast<int>(_fightLocations.size()));
}

void MapVisualProvider::ReleaseFightLocations() {
  // Makes a load that is still waiting give its next sprite back and stop, instead of refilling
  // the cleared list.
  ++_fightLocationsEpoch;
  for (const AssetReference& reference : _loadedFightLocationRefs) _remoteAssets->ReleaseAsset(reference);
  _loadedFightLocationRefs.clear();
  _fightLocations.clear();
  // Forgets the district, so that the next request starts a new load even if the district is the
  // same.
  _fightLocationsDistrict = -1;
}
