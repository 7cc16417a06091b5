/*
 * Builds event templates from a JSON list. LoadShipped reads the file, Parse walks its entries,
 * and Create finds the entry's kind in a fixed table of factories, runs that factory on the
 * settings and then sets the name. Settings that are missing or of the wrong type fall back to
 * defaults, while an unknown kind costs just its own entry.
 */
#include "board/events/GameEventTemplates.h"

#include <functional>
#include <map>

#include "board/events/GameEventKinds.h"
#include "board/events/GameEvent_ChangeFee.h"
#include "board/events/GameEvent_ChangeGoodsPrice.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IGoodsController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

namespace GameEventTemplates {

namespace {

// Only a JSON true counts: the number 1, the string "true" and a missing key all read as false.
bool Flag(const engine::Json& settings, const char* key) {
  const engine::Json* value = settings.is_object() ? engine::json::Find(settings, key) : nullptr;
  return value && value->is_boolean() && value->get<bool>();
}

// A missing key, a value that isn't a string and an empty string all come back as "", so callers
// can't tell them apart.
std::string Text(const engine::Json& settings, const char* key) {
  const engine::Json* value = settings.is_object() ? engine::json::Find(settings, key) : nullptr;
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

using Factory = std::function<std::shared_ptr<GameEventSO>(const engine::Json&)>;

// For kinds that take nothing from the settings, which are ignored.
template <class T>
Factory Plain() {
  return [](const engine::Json&) { return std::make_shared<T>(); };
}

// Built on the first call and shared from then on. Keys are matched exactly, case included, so the
// data must spell a kind as it stands here, "KioskforFree" for example.
const std::map<std::string, Factory>& Kinds() {
  static const std::map<std::string, Factory> kinds = {
      {"ChangeFee", [](const engine::Json&) { return std::make_shared<GameEvent_ChangeFee>(); }},
      {"ChangeGoodsPrice",
       [](const engine::Json& settings) {
         auto made = std::make_shared<GameEvent_ChangeGoodsPrice>();
         made->sellPrice = Flag(settings, "sellPrice");
         made->buyPrice = Flag(settings, "buyPrice");
         if (const std::string goods = Text(settings, "goodInfo"); !goods.empty()) {
           // The goods are looked up once, while the template is made, so the goods controller has
           // to be registered by then. Without it the template is still made, with null goods.
           auto* locator = ServiceLocator::Instance();
           const auto rows = locator ? locator->Get<IGoodsController>() : nullptr;
           made->_goodInfo = rows ? rows->GetGood(goods) : nullptr;
         }
         return made;
       }},
      {"CurrencyChange",
       [](const engine::Json& settings) {
         auto made = std::make_shared<GameEvent_CurrencyChange>();
         if (!engine::Enum::TryParse(Text(settings, "ItemType"), made->ItemType))
           engine::Log::Error("[GameEventTemplates] A currency template has no item type '" + Text(settings, "ItemType") +
                              "': it gives roubles");
         return made;
       }},
      {"AddEnemies", Plain<GameEvent_AddEnemies>()},
      {"RemoveEnemies", Plain<GameEvent_RemoveEnemies>()},
      {"BusinesForFree", Plain<GameEvent_BusinesForFree>()},
      {"KioskforFree", Plain<GameEvent_KioskforFree>()},
      {"GetGoods", Plain<GameEvent_GetGoods>()},
      {"GoodsChange", Plain<GameEvent_GoodsChange>()},
      {"MoveTo", Plain<GameEvent_MoveTo>()},
      {"MovesChange", Plain<GameEvent_MovesChange>()},
      {"PowerChange", Plain<GameEvent_PowerChange>()},
      {"SellAllGoods", Plain<GameEvent_SellAllGoods>()},
      {"UpgradeBusiness", Plain<GameEvent_UpgradeBusiness>()},
      {"UpgradeKiosk", Plain<GameEvent_UpgradeKiosk>()},
      {"UpgradeDromak", Plain<GameEvent_UpgradeDromak>()},
  };
  return kinds;
}

}  // namespace

std::shared_ptr<GameEventSO> Create(const std::string& kind, const std::string& name, const engine::Json& settings) {
  const auto found = Kinds().find(kind);
  if (found == Kinds().end()) {
    engine::Log::Error("[GameEventTemplates] Template '" + name + "' has an unknown kind '" + kind + "'");
    return nullptr;
  }
  auto made = found->second(settings);
  made->name = name;
  return made;
}

std::vector<std::shared_ptr<GameEventSO>> Parse(const engine::Json& list) {
  std::vector<std::shared_ptr<GameEventSO>> templates;
  // Anything but an array gives an empty list without a log.
  if (!list.is_array()) return templates;
  for (const engine::Json& entry : list) {
    // An entry without settings is still built, from a default JSON value. An entry that isn't an
    // object reads as kind "", which the table doesn't hold, so Create logs it and it is dropped.
    const engine::Json* settings = entry.is_object() ? engine::json::Find(entry, "settings") : nullptr;
    if (auto made = Create(Text(entry, "kind"), Text(entry, "name"), settings ? *settings : engine::Json()))
      templates.push_back(std::move(made));
  }
  return templates;
}

std::vector<std::shared_ptr<GameEventSO>> LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  // An exception from reading, parsing or a factory ends here and costs the whole list, not just
  // one entry.
  try {
    return Parse(engine::json::Parse(engine::fs::ReadAllText(path)));
  } catch (const std::exception& error) {
    engine::Log::Error("[GameEventTemplates] Can't read " + path + ": " + error.what());
    return {};
  }
}

}  // namespace GameEventTemplates
