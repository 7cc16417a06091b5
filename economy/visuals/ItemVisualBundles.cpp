/*
 * Turns the text of one content file into typed, read-only icon bundles, with a small reader
 * function for each bundle kind. Parse picks the reader by the bundle's "kind" text and stores the
 * result under the bundle's name together with its C++ type, which Find checks later. Errors are
 * contained in two layers: text that cannot be read or parsed gives an empty library, while a bad
 * bundle is logged and left out and its neighbours stay. The readers report trouble by throwing,
 * and Parse catches around each bundle. RegisterTemplates works on what is stored by then, so it
 * belongs after loading.
 */
#include "economy/visuals/ItemVisualBundles.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <vector>

#include "characters/DromakVisualDataBundle.h"
#include "economy/visuals/AbstractDromakIconBundle.h"
#include "economy/visuals/CurrencyIconBundle.h"
#include "economy/visuals/VisualSetBundles.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace {

// Raised for a bundle the build refuses; the message names what it got wrong.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads an enum member by its name. A missing key, a value that is not text and an unknown name
// all leave by exception, which refuses the whole bundle being read: a "size" of "Huge", if the
// enum has no such member, raises "'Huge' is no icon size". `what` serves that message only.
template <class E>
E Member(const engine::Json& entry, const char* key, const char* what) {
  const std::string text = entry.at(key).get<std::string>();
  E value{};
  if (!engine::Enum::TryParse(text, value)) throw Refused(fmt::format("'{0}' is no {1}", text, what));
  return value;
}

// A sprite is optional, unlike the enum members: a missing, non-text or empty name gives null and
// the entry is kept without a picture.
SpriteRef SpriteOf(const engine::Json& entry) {
  auto it = entry.find("sprite");
  if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
  return engine::Sprites::Get(it->get<std::string>());
}

// Builds two levels, sized icons inside item type presets. Nothing reaches the library until the
// reader returns, so a wrong size in the last icon also discards the presets already read.
std::shared_ptr<const CurrencyIconBundle> ReadCurrency(const std::string& name, const engine::Json& bundle) {
  std::vector<ItemVisualPreset> presets;
  for (const engine::Json& preset : bundle.at("presets")) {
    auto sized = std::make_shared<std::vector<ItemVisualSized>>();
    for (const engine::Json& icon : preset.at("icons"))
      sized->emplace_back(Member<EItemSize>(icon, "size", "icon size"), SpriteOf(icon));
    presets.emplace_back(Member<EItemType>(preset, "type", "item type"),
                         std::make_shared<ItemVisualSizedList>(std::move(sized)));
  }
  return std::make_shared<const CurrencyIconBundle>(name, std::move(presets));
}

// The id is required but the sprite is not, so an event can be listed with a null sprite.
std::shared_ptr<const EventIconBundle> ReadEvents(const std::string& name, const engine::Json& bundle) {
  std::vector<EventIconData> icons;
  for (const engine::Json& icon : bundle.at("icons"))
    icons.push_back({icon.at("id").get<std::string>(), SpriteOf(icon)});
  return std::make_shared<const EventIconBundle>(name, std::move(icons));
}

std::shared_ptr<const DromakVisualDataBundle> ReadCharacterIcons(const std::string& name,
                                                                 const engine::Json& bundle) {
  std::vector<DromakVisualDataReference> icons;
  for (const engine::Json& icon : bundle.at("icons")) {
    // An entry without a key text keeps an empty reference: asking for it logs the missing icon.
    auto key = icon.find("reference");
    icons.push_back({icon.at("id").get<std::string>(),
                     AssetReference(key != icon.end() && key->is_string() ? key->get<std::string>() : "")});
  }
  return std::make_shared<const DromakVisualDataBundle>(name, std::move(icons));
}

std::shared_ptr<const AbstractDromakIconBundle> ReadRandomCharacters(const std::string& name,
                                                                     const engine::Json& bundle) {
  std::vector<RandomDromakVisualData> visual;
  // The rarity and the name key are both required here; only the sprite may be absent.
  for (const engine::Json& entry : bundle.at("visual"))
    visual.push_back({Member<ERarity>(entry, "rarity", "rarity"), SpriteOf(entry),
                      entry.at("nameKey").get<std::string>()});
  return std::make_shared<const AbstractDromakIconBundle>(name, std::move(visual));
}

std::shared_ptr<std::vector<ItemVisualSized>> SizedIcons(const engine::Json& icons) {
  auto sized = std::make_shared<std::vector<ItemVisualSized>>();
  for (const engine::Json& icon : icons)
    sized->emplace_back(Member<EItemSize>(icon, "size", "icon size"), SpriteOf(icon));
  return sized;
}

std::shared_ptr<const RarityIconBundle> ReadRarityIcons(const engine::Json& bundle) {
  std::vector<RarityIconDataItem> items;
  for (const engine::Json& item : bundle.at("items")) {
    RarityIconDataItem entry{Member<EItemType>(item, "type", "item type"), {}};
    for (const engine::Json& icon : item.at("icons"))
      entry.RarityIcons.push_back({Member<ERarity>(icon, "rarity", "rarity"), SpriteOf(icon)});
    items.push_back(std::move(entry));
  }
  return std::make_shared<const RarityIconBundle>(std::move(items));
}

// As lenient as SpriteOf, but with the key chosen by the caller, because a lootbox look has
// separate closed and opened pictures.
SpriteRef NamedSprite(const engine::Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
  return engine::Sprites::Get(it->get<std::string>());
}

std::shared_ptr<const LootboxIconBundle> ReadLootboxIcons(const engine::Json& bundle) {
  std::vector<std::shared_ptr<const LootboxVisualSizedData>> looks;
  // "icons" may be left out here and then counts as an empty list, whereas the currency and offer
  // readers demand it.
  for (const engine::Json& look : bundle.at("lootboxes"))
    looks.push_back(std::make_shared<const LootboxVisualSizedData>(
        look.at("id").get<std::string>(), NamedSprite(look, "closed"), NamedSprite(look, "opened"),
        SizedIcons(look.value("icons", engine::Json::array()))));
  return std::make_shared<const LootboxIconBundle>(std::move(looks));
}

std::shared_ptr<const OfferIconBundle> ReadOfferIcons(const engine::Json& bundle) {
  std::vector<OfferIconSprites> offers;
  for (const engine::Json& offer : bundle.at("offers"))
    offers.emplace_back(std::make_shared<ItemVisualSizedList>(SizedIcons(offer.at("icons"))),
                        offer.at("key").get<std::string>());
  return std::make_shared<const OfferIconBundle>(std::move(offers));
}

}  // namespace

std::shared_ptr<ItemVisualBundles> ItemVisualBundles::Load(const std::string& path) {
  std::string text;
  try {
    text = engine::fs::ReadAllText(path);
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[ItemVisualBundles] Cannot read {0}: {1}", path, engine::ExceptionFullText(e)));
    return std::make_shared<ItemVisualBundles>();
  }
  return Parse(text, path);
}

std::shared_ptr<ItemVisualBundles> ItemVisualBundles::Parse(const std::string& text,
                                                            const std::string& source) {
  // Created before parsing so that the failure path below can return it empty; callers never get
  // null.
  auto library = std::make_shared<ItemVisualBundles>();
  engine::Json root;
  try {
    root = engine::json::Parse(text, {.allowComments = true});
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[ItemVisualBundles] Cannot read {0}: {1}", source, engine::ExceptionFullText(e)));
    return library;
  }
  // References are read apart from the bundles, and values that are not text are skipped without a
  // log line. A reference to a bundle refused further down therefore stays in the map.
  if (auto refs = root.find("references"); refs != root.end() && refs->is_object())
    for (const auto& [field, key] : refs->items())
      if (key.is_string()) library->references[field] = key.get<std::string>();
  // A file without "bundles" adds none and logs nothing. When two bundles share a name the later
  // one replaces the earlier, even if their kinds differ, since Add overwrites by name alone.
  for (const engine::Json& bundle : root.value("bundles", engine::Json::array())) {
    // Read before the try block because the catch needs it for the log line.
    const std::string name = bundle.value("name", std::string());
    try {
      const std::string kind = bundle.at("kind").get<std::string>();
      // Add deduces the stored type from the reader's return type. A bundle from ReadCurrency is
      // thus found by Find<CurrencyIconBundle>, and asking for the same name as another type gives
      // null.
      if (kind == "CurrencyIconBundle")
        library->Add(name, ReadCurrency(name, bundle));
      else if (kind == "EventIconBundle")
        library->Add(name, ReadEvents(name, bundle));
      else if (kind == "DromakVisualDataBundle")
        library->Add(name, ReadCharacterIcons(name, bundle));
      else if (kind == "AbstractDromakIconBundle")
        library->Add(name, ReadRandomCharacters(name, bundle));
      else if (kind == "RarityIconBundle")
        library->Add(name, ReadRarityIcons(bundle));
      else if (kind == "LootboxIconBundle")
        library->Add(name, ReadLootboxIcons(bundle));
      else if (kind == "OfferIconBundle")
        library->Add(name, ReadOfferIcons(bundle));
      else
        throw Refused(fmt::format("'{0}' is no bundle kind", kind));
    } catch (const std::exception& e) {
      engine::Log::Error(fmt::format("[ItemVisualBundles] The bundle '{0}' of {1} is refused: {2}.", name,
                                     source, e.what()));
    }
  }
  return library;
}

// The templates carry only a name: their build function leaves the game object untouched, and the
// data stays in bundles_ for Find. Bundles added after this call get no template from it.
void ItemVisualBundles::RegisterTemplates() const {
  for (const auto& [name, bundle] : bundles_)
    engine::Templates::Register(name, engine::Template(name, [](engine::GameObject&) {}));
}
