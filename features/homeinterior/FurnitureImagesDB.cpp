/*
 * Loads, caches and gives back the furniture sprite sets, one per furniture kind. A sprite request
 * first makes sure the kind's set is there: a usable cached set answers at once, otherwise the
 * caller joins the running load or starts one, and the finished load puts its set into the kind's
 * slot, where the waiting callers read it. The slots, the map of shared loads and the generation
 * counter have to change together, or a finished load would keep answering for a set that is gone.
 * Each set taken from the content service is matched by one release of the same key, except when
 * the set was destroyed with its asset.
 */
#include "features/homeinterior/FurnitureImagesDB.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"

namespace {

// Looked up at each use instead of being stored, so the database can exist before the service
// does. Callers have to handle null.
std::shared_ptr<IRemoteAssetsManager> FurnitureAssets() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IRemoteAssetsManager>() : nullptr;
}

std::string FurnitureKindName(EHomeInteriorType type) {
  return engine::Enum::ToString(type);
}

// A missing or null member gives a default reference, so a kind may be left out of the file. Any
// other type that is not a string throws, and Load adds the file's path to that error.
AssetReference ReadFurnitureReference(const engine::Json& root, const char* member) {
  const auto* value = engine::json::Find(root, member);
  if (!value || value->is_null()) return {};
  if (!value->is_string()) throw engine::FormatError(fmt::format("\"{}\" is not a catalogue key", member));
  return AssetReference(value->get<std::string>());
}

}  // namespace

template <typename Db>
auto FurnitureImagesDB::Slot(Db& db, EHomeInteriorType type) -> decltype(&db._rooms) {
  // A new furniture kind needs a case here and in GetReference, a line in the file-reading Load
  // and an entry in the list Release walks.
  switch (type) {
    case EHomeInteriorType::Room: return &db._rooms;
    case EHomeInteriorType::Bed: return &db._beds;
    case EHomeInteriorType::TV: return &db._vs;
    case EHomeInteriorType::Closet: return &db._closets;
    case EHomeInteriorType::Table: return &db._tables;
    case EHomeInteriorType::Fridge: return &db._fridges;
  }
  return nullptr;
}

std::shared_ptr<engine::Object> FurnitureImagesSprites::Read(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("a furniture sprite set is an object");
  auto set = std::make_shared<FurnitureImagesSprites>();
  // The name is optional, and one that is not a string is ignored; the kind below is required.
  if (const auto* name = engine::json::Find(content, "name"); name && name->is_string())
    set->SetName(name->get<std::string>());
  const auto* kind = engine::json::Find(content, "FurnitureType");
  const auto parsed = kind && kind->is_string() ? engine::Enum::TryParse<EHomeInteriorType>(kind->get<std::string>())
                                                : std::nullopt;
  if (!parsed) throw engine::InvalidData("a furniture sprite set without a known \"FurnitureType\"");
  set->FurnitureType = *parsed;
  const auto* sprites = engine::json::Find(content, "_sprites");
  if (!sprites || sprites->is_null()) {
    // The member starts as an empty list, so it has to be reset to tell "no list" from "empty
    // list". GetSprite logs the first as an error and the second as a warning.
    set->_sprites.reset();
    return set;
  }
  if (!sprites->is_array()) throw engine::InvalidData("\"_sprites\" is not a list");
  for (const auto& entry : *sprites) {
    // A null entry keeps its place, because a sprite's position in the list is its level index;
    // skipping it would shift all later levels down by one.
    if (entry.is_null())
      set->_sprites->push_back(nullptr);
    else if (entry.is_string() && !entry.get<std::string>().empty())
      set->_sprites->push_back(engine::Sprites::Get(entry.get<std::string>()));
    else
      throw engine::InvalidData("a furniture sprite is a sprite name or null");
  }
  return set;
}

std::shared_ptr<engine::Sprite> FurnitureImagesSprites::GetSprite(int level) const {
  const std::string kind = FurnitureKindName(FurnitureType);
  if (!_sprites) {
    engine::Log::Error(fmt::format("FurnitureImagesDB: Sprite data is null for id {}!", kind));
    return nullptr;
  }
  if (_sprites->empty()) {
    engine::Log::Warning(fmt::format("FurnitureImagesDB: Sprite data is empty for id {}!", kind));
    return nullptr;
  }
  if (level < -1) {
    engine::Log::Warning(fmt::format("FurnitureImagesDB: Level is less than -1 for id {}! Using 0 instead.", kind));
    level = 0;
  }
  const int count = static_cast<int>(_sprites->size());
  // With three sprites, index 1 stays 1 and index 5 becomes 2. An index of -1 passes through
  // unchanged and ends at the warning below, while -4 was already turned into 0 above.
  const int index = level < count ? level : count - 1;
  if (index >= 0) {
    const auto& sprite = (*_sprites)[static_cast<std::size_t>(index)];
    // A shared pointer can outlive the engine object behind it, so a sprite that is no longer
    // alive counts as missing.
    if (sprite && sprite->IsAlive()) return sprite;
  }
  engine::Log::Warning(fmt::format("FurnitureImagesDB: Sprite not found for id {} and level {}!", kind, index));
  return nullptr;
}

// Decides whether EnsureLoadedAsync may keep a cached set: one live sprite is enough, even when
// other levels are missing.
bool FurnitureImagesSprites::HasAnyValidSprite() const {
  return _sprites && std::any_of(_sprites->begin(), _sprites->end(),
                                 [](const auto& sprite) { return sprite && sprite->IsAlive(); });
}

// Errors from reading, parsing or a wrong member type all leave as one FormatError that carries
// the path and the original text.
std::shared_ptr<FurnitureImagesDB> FurnitureImagesDB::Load(const std::string& path) {
  try {
    const auto root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    auto db = std::make_shared<FurnitureImagesDB>();
    db->_roomsRef = ReadFurnitureReference(root, "_roomsRef");
    db->_bedsRef = ReadFurnitureReference(root, "_bedsRef");
    db->_vsRef = ReadFurnitureReference(root, "_vsRef");
    db->_closetsRef = ReadFurnitureReference(root, "_closetsRef");
    db->_tablesRef = ReadFurnitureReference(root, "_tablesRef");
    db->_fridgesRef = ReadFurnitureReference(root, "_fridgesRef");
    return db;
  } catch (const std::exception& e) {
    throw engine::FormatError(fmt::format("The furniture image database {} cannot be read: {}", path,
                                          engine::ExceptionFullText(e)));
  }
}

std::shared_ptr<FurnitureImagesDB> FurnitureImagesDB::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Load(path);
  } catch (const std::exception& e) {
    engine::Log::Error("[FurnitureImagesDB] " + engine::ExceptionFullText(e));
    // Callers get a database object even after a failure, so they need no null check.
    return std::make_shared<FurnitureImagesDB>();
  }
}

// An error thrown by the load passes through to the caller, while a load that ends without a set
// gives no sprite.
engine::Task<std::shared_ptr<engine::Sprite>> FurnitureImagesDB::GetSprite(EHomeInteriorType furnitureType,
                                                                            int level) {
  engine::Task<std::shared_ptr<FurnitureImagesSprites>> ensure = EnsureLoadedAsync(furnitureType);
  const std::shared_ptr<FurnitureImagesSprites> set = co_await ensure;
  co_return set ? set->GetSprite(level) : nullptr;
}

engine::Task<bool> FurnitureImagesDB::PreloadAsync(std::optional<std::vector<EHomeInteriorType>> furnitureTypes) {
  if (!furnitureTypes) co_return true;
  std::vector<EHomeInteriorType> kinds;
  // Drops repeats and keeps the order of first appearance: Bed, TV, Bed becomes Bed, TV.
  for (const EHomeInteriorType kind : *furnitureTypes)
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  bool loaded = true;
  for (const EHomeInteriorType kind : kinds) {
    engine::Task<std::shared_ptr<FurnitureImagesSprites>> ensure = EnsureLoadedAsync(kind);
    // A kind without a set only turns the result false, and the remaining kinds are still loaded.
    // An empty list gives true.
    if (!co_await ensure) loaded = false;
  }
  co_return loaded;
}

void FurnitureImagesDB::Release() {
  // Wraps instead of overflowing: only equality with a remembered generation matters.
  _epoch = static_cast<std::int32_t>(static_cast<std::uint32_t>(_epoch) + 1u);
  for (const EHomeInteriorType type : {EHomeInteriorType::Room, EHomeInteriorType::Closet, EHomeInteriorType::Bed,
                                       EHomeInteriorType::Table, EHomeInteriorType::TV, EHomeInteriorType::Fridge}) {
    // Forgetting the load makes the next request start a new one instead of joining one from the
    // ended generation. Callers already waiting hold their own pointer to the task.
    _loading.erase(type);
    // The dereference relies on the list above naming only kinds that Slot knows.
    auto& slot = *Slot(*this, type);
    // A set destroyed with its asset has nothing left to give back.
    if (!slot || !slot->IsAlive()) {
      slot.reset();
      continue;
    }
    ReleaseEntry(type, slot, GetReference(type));
  }
}

engine::Task<std::shared_ptr<FurnitureImagesSprites>> FurnitureImagesDB::EnsureLoadedAsync(EHomeInteriorType type) {
  // Keeps the database alive while this coroutine is suspended, even if its owner lets go.
  const auto self = shared_from_this();
  if (auto* slot = Slot(*this, type); slot && *slot) {
    if (!(*slot)->IsAlive()) {
      // The set died with its asset, so only the pointer is dropped. The finished load must go as
      // well, or the request would await it again and find the slot empty.
      slot->reset();
      _loading.erase(type);
    } else if (!(*slot)->HasAnyValidSprite()) {
      // Loaded anew on this request, so a set fixed since is picked up.
      ReleaseEntry(type, *slot, GetReference(type));
      _loading.erase(type);
    } else {
      co_return *slot;
    }
  }
  auto found = _loading.find(type);
  // The first caller starts the load and later ones find it in the map, so simultaneous requests
  // for one kind cause one load.
  if (found == _loading.end()) found = _loading.emplace(type, std::make_shared<engine::Task<>>(Load(type))).first;
  // A copy of the pointer, because Release can erase the map entry while this caller waits.
  const std::shared_ptr<engine::Task<>> load = found->second;
  std::exception_ptr failure;
  try {
    co_await *load;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A failed load left in the map would be joined by later requests; once it is forgotten, the
    // next request loads anew. The current caller still gets the error.
    ForgetLoad(type, load);
    std::rethrow_exception(failure);
  }
  // Read from the slot because the load itself returns nothing. If a release came in between, the
  // slot is empty unless a newer load has filled it.
  std::shared_ptr<FurnitureImagesSprites> set = GetFurnitureImagesSprites(type);
  if (!set) ForgetLoad(type, load);
  co_return set;
}

engine::Task<> FurnitureImagesDB::Load(EHomeInteriorType type) {
  const auto self = shared_from_this();
  // Remembered before the wait to recognise a release in between: a load begun at generation 4
  // that finds 5 on arrival gives its set back instead of caching it.
  const std::int32_t epoch = _epoch;
  // Copied once, so the key that is released is the key that was loaded, even if the public member
  // changes during the wait.
  const AssetReference reference = GetReference(type);
  const std::shared_ptr<IRemoteAssetsManager> assets = FurnitureAssets();
  // Without the content service nothing can load: the kind answers none and is asked for again later.
  if (!assets) co_return;
  engine::Task<std::shared_ptr<engine::Object>> load =
      assets->LoadDataAsync(reference, false, &FurnitureImagesSprites::Read);
  const std::shared_ptr<engine::Object> asset = co_await load;
  auto loaded = std::dynamic_pointer_cast<FurnitureImagesSprites>(asset);
  // The key's asset is of another kind: keep no count of it.
  if (asset && !loaded) assets->ReleaseAsset(reference);
  if (_epoch == epoch) {
    // Also stores an empty result; EnsureLoadedAsync then finds no set and forgets the load.
    SetFurnitureImagesSprites(type, std::move(loaded));
    co_return;
  }
  if (loaded) assets->ReleaseAsset(reference);
}

void FurnitureImagesDB::ReleaseEntry(EHomeInteriorType, std::shared_ptr<FurnitureImagesSprites>& slot,
                                     const AssetReference& reference) {
  // `slot` refers to the cache member itself, so this empties the cache, and the database's own
  // pointer is gone before the asset is given back. Without the content service only the slot is
  // cleared.
  slot.reset();
  if (auto assets = FurnitureAssets()) assets->ReleaseAsset(reference);
}

void FurnitureImagesDB::ForgetLoad(EHomeInteriorType type, const std::shared_ptr<engine::Task<>>& load) {
  // Two callers may share a load that fails. The first removes it, a new request may start
  // another, and the second then finds a different pointer and leaves the new load alone.
  if (auto found = _loading.find(type); found != _loading.end() && found->second == load) _loading.erase(found);
}

AssetReference FurnitureImagesDB::GetReference(EHomeInteriorType type) const {
  switch (type) {
    case EHomeInteriorType::Room: return _roomsRef;
    case EHomeInteriorType::Bed: return _bedsRef;
    case EHomeInteriorType::TV: return _vsRef;
    case EHomeInteriorType::Closet: return _closetsRef;
    case EHomeInteriorType::Table: return _tablesRef;
    case EHomeInteriorType::Fridge: return _fridgesRef;
  }
  return {};
}

std::shared_ptr<FurnitureImagesSprites> FurnitureImagesDB::GetFurnitureImagesSprites(EHomeInteriorType type) const {
  const auto* slot = Slot(*this, type);
  return slot ? *slot : nullptr;
}

void FurnitureImagesDB::SetFurnitureImagesSprites(EHomeInteriorType type, std::shared_ptr<FurnitureImagesSprites> set) {
  // Only replaces the pointer. Nothing is given back to the content service for a set that was
  // there before.
  if (auto* slot = Slot(*this, type)) *slot = std::move(set);
}
