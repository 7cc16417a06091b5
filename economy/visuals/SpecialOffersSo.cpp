/*
 * Turns a JSON settings file, comments allowed, into a list of icon entries in file order, the
 * order GetSpecialOfferIcon searches. Load answers an object in every handled case, with an empty
 * list when the file cannot be read or parsed.
 */
#include "economy/visuals/SpecialOffersSo.h"

#include <exception>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

std::shared_ptr<SpecialOffersSo> SpecialOffersSo::Load(const std::string& path) {
  auto settings = std::make_shared<SpecialOffersSo>();
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    const engine::Json* entries = root.is_object() ? engine::json::Find(root, "_specialOfferIconInfos") : nullptr;
    // A readable file without the array gives empty settings and no log line.
    if (!entries || !entries->is_array()) return settings;
    for (const engine::Json& entry : *entries) {
      const engine::Json* type = entry.is_object() ? engine::json::Find(entry, "Type") : nullptr;
      const engine::Json* icon = entry.is_object() ? engine::json::Find(entry, "Icon") : nullptr;
      SpecialOfferIconInfo info;
      // The checks run left to right, so `get` is reached only for a string: {"Type": 3} is
      // skipped without throwing.
      if (!type || !type->is_string() || !engine::Enum::TryParse(type->get<std::string>(), info.Type) || !icon ||
          !icon->is_string()) {
        engine::Log::Warning("[SpecialOffersSo] An icon entry of " + path + " is unreadable: " +
                             engine::json::Write(entry));
        continue;
      }
      info.Icon = AssetReference(icon->get<std::string>());
      settings->_specialOfferIconInfos.push_back(std::move(info));
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[SpecialOffersSo] " + path + " is unreadable: " + e.what());
  }
  return settings;
}

