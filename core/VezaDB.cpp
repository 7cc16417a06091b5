/*
 * Builds the art database from a JSON file and answers look-ups in it. Load parses the text and
 * hands the tree to Read, which turns each section into a list through small helpers; their
 * exceptions travel up to Load, which rewraps them with the path. TryInit publishes the result,
 * after which the static look-ups go through inst(), while the const ones work on the object they
 * are called on. The sprite lists at the end share the same search by asset name.
 */
#include "core/VezaDB.h"

#include <exception>
#include <string>
#include <utility>

#include "core/ETileState.h"
#include "core/EItemType.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;

engine::Color ReadColor(const engine::Json& value) {
  // The length is checked before any element is indexed. Three numbers give an opaque colour: [1,
  // 0.5, 0] reads as (1, 0.5, 0, 1).
  if (!value.is_array() || value.size() < 3 || value.size() > 4)
    throw engine::FormatError("a colour is [r, g, b] or [r, g, b, a]");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
          value.size() > 3 ? value[3].get<float>() : 1.0f};
}

// A key is [time, value] or [time, value, inTangent, outTangent].
engine::AnimationCurve ReadCurve(const engine::Json& keys) {
  std::vector<engine::Keyframe> frames;
  for (const auto& key : keys) {
    if (!key.is_array() || (key.size() != 2 && key.size() != 4))
      throw engine::FormatError("a curve key is [time, value] or [time, value, in, out]");
    engine::Keyframe frame{key[0].get<float>(), key[1].get<float>()};
    // A two-element key leaves the tangents as the keyframe was created with them.
    if (key.size() == 4) {
      frame.inTangent = key[2].get<float>();
      frame.outTangent = key[3].get<float>();
    }
    frames.push_back(frame);
  }
  return engine::AnimationCurve(std::move(frames));
}

SpritePtr ReadSprite(const engine::Json& name) {
  const auto text = name.get<std::string>();
  // A blank name stops the load here instead of reaching the sprite library.
  if (text.empty()) throw engine::FormatError("a sprite name is empty");
  return engine::Sprites::Get(text);
}

template <typename E>
E ReadEnum(const engine::Json& value) {
  const auto text = value.get<std::string>();
  const auto parsed = engine::Enum::TryParse<E>(text);
  if (!parsed) throw engine::FormatError("unknown name " + text);
  return *parsed;
}

std::vector<SpritePtr> ReadSprites(const engine::Json& list) {
  std::vector<SpritePtr> out;
  for (const auto& name : list) out.push_back(ReadSprite(name));
  return out;
}

std::shared_ptr<VezaDB> Read(const engine::Json& root) {
  auto db = std::make_shared<VezaDB>();
  // An absent section reads as an empty list, but an entry that is present must have its fields,
  // since `at` throws on a missing one.
  for (const auto& entry : root.value("colors", engine::Json::array()))
    db->colors.push_back({entry.at("name").get<std::string>(), ReadColor(entry.at("value"))});
  for (const auto& entry : root.value("curves", engine::Json::array()))
    db->curves.push_back({entry.at("name").get<std::string>(), ReadCurve(entry.at("keys"))});
  for (const auto& entry : root.value("sprites", engine::Json::array()))
    db->sprites.push_back({entry.at("name").get<std::string>(), ReadSprite(entry.at("value"))});
  db->goodIcons = ReadSprites(root.value("goodIcons", engine::Json::array()));
  for (const auto& entry : root.value("tileStateVisuals", engine::Json::array())) {
    TileStateVisual visual;
    visual.state = ReadEnum<ETileState>(entry.at("state"));
    visual.mainColor = ReadColor(entry.at("mainColor"));
    visual.accentColor = ReadColor(entry.at("accentColor"));
    visual.material = engine::Material::Create("Standard", entry.at("material").get<std::string>());
    // Needs mainColor to be read already; moved above that line, it would tint the material with
    // the default colour.
    visual.material->SetColor(visual.mainColor);
    db->tileStateVisuals.push_back(std::move(visual));
  }
  for (const auto& entry : root.value("currencyButtonColor", engine::Json::array()))
    db->currencyButtonColor.emplace_back(ReadEnum<EItemType>(entry.at("key")), ReadColor(entry.at("value")));
  for (const auto& entry : root.value("abilityVisuals", engine::Json::array()))
    db->abilityVisuals.push_back({ReadSprite(entry.at("sprite")), ReadColor(entry.at("color"))});
  for (const auto& entry : root.value("localeFlags", engine::Json::array())) {
    const auto language = engine::ParseSystemLanguage(entry.at("key").get<std::string>());
    if (!language) throw engine::FormatError("unknown language " + entry.at("key").get<std::string>());
    db->localeFlags.emplace_back(*language, ReadSprite(entry.at("value")));
  }
  db->questIcons = ReadSprites(root.value("questIcons", engine::Json::array()));
  // Without the key the pointer stays null; with it, the name has to pass the same check as other
  // sprites.
  if (root.contains("testTransitionSprite")) db->testTransitionSprite = ReadSprite(root.at("testTransitionSprite"));
  return db;
}

// The view borrows the sprite's name, so use it only while the sprite is alive. A null sprite
// gives an empty view.
std::string_view AssetName(const SpritePtr& sprite) {
  return sprite ? std::string_view(sprite->name()) : std::string_view();
}

}  // namespace

std::shared_ptr<VezaDB> VezaDB::Load(const std::string& path) {
  try {
    if (!engine::fs::FileExists(path)) throw engine::FileNotFound("no such file");
    return Read(engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}));
  } catch (const std::exception& e) {
    // A missing file, broken JSON and a refused entry all leave as InvalidData, so callers can
    // tell them apart only by the text.
    throw engine::InvalidData("[VezaDB] " + path + " is unreadable: " + e.what());
  }
}

std::string VezaDB::DefaultPath() {
  return engine::Application::AppDataPath() + "/content/" + FileName;
}

void VezaDB::TryInit(std::shared_ptr<VezaDB> db) {
  if (_inst.lock()) return;
  // Only a weak pointer is kept, so the caller must hold on to `db`: once its last owner lets go,
  // inst() answers null and a later call may publish another.
  _inst = db;
}

engine::Color VezaDB::Color(std::string_view name) {
  // The local shared pointer keeps the database alive during the search. Having no database and
  // having no such name end in the same error.
  if (const auto db = inst())
    for (const auto& entry : db->colors)
      if (entry.name == name) return entry.value;
  engine::Log::Error("Can't find color '" + std::string(name) + "'");
  return ErrorColor;
}

engine::AnimationCurve VezaDB::Curve(std::string_view name) {
  if (const auto db = inst())
    for (const auto& entry : db->curves)
      if (entry.name == name) return entry.value;
  engine::Log::Error("Can't find curve '" + std::string(name) + "'");
  return engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

std::shared_ptr<engine::Sprite> VezaDB::Sprite(std::string_view name) {
  if (const auto db = inst())
    for (const auto& entry : db->sprites)
      if (entry.name == name) return entry.value;
  // Unlike Color and Curve, a miss logs nothing, so null is the caller's only sign of it.
  return nullptr;
}

const TileStateVisual* VezaDB::GetTileStateVisual(ETileState state) {
  // The result points into the database's own list, and the local owner ends on return. It stays
  // valid only while someone else holds the database and the list is not changed.
  if (const auto db = inst())
    for (const auto& visual : db->tileStateVisuals)
      if (visual.state == state) return &visual;
  return nullptr;
}

std::shared_ptr<engine::Sprite> VezaDB::GetLocaleFlag(engine::SystemLanguage language) {
  const auto db = inst();
  if (!db) {
    engine::Log::Error("LocaleFlags instance is null");
    return nullptr;
  }
  if (db->localeFlags.empty()) {
    engine::Log::Error("LocaleFlags list is empty");
    return nullptr;
  }
  for (const auto& [key, flag] : db->localeFlags)
    if (key == language) return flag;
  // The order of the list matters: with flags for English then Russian, a request for French gets
  // the English one.
  return db->localeFlags.front().value;
}

engine::Color VezaDB::GetCurrencyButtonColor(EItemType type) const {
  for (const auto& [key, colour] : currencyButtonColor)
    if (key == type) return colour;
  // The shipped list is never empty; an empty one answers the miss colour rather than reading past it.
  return currencyButtonColor.empty() ? ErrorColor : currencyButtonColor.front().value;
}

const AbilityVisual* VezaDB::GetAbilityVisual(std::string_view abilityID) const {
  // The null test is needed because AssetName turns a null sprite into an empty name, which would
  // otherwise match an empty id.
  for (const auto& visual : abilityVisuals)
    if (visual.sprite && AssetName(visual.sprite) == abilityID) return &visual;
  return nullptr;
}

std::shared_ptr<engine::Sprite> VezaDB::TaskIcon(std::string_view kindName) const {
  for (const auto& icon : questIcons)
    if (icon && AssetName(icon) == kindName) return icon;
  // The first icon doubles as the fallback, so reordering the list changes what kinds without
  // their own icon show.
  return questIcons.empty() ? nullptr : questIcons.front();
}

std::shared_ptr<engine::Sprite> SpriteListDB::Find(std::string_view spriteName) const {
  for (const auto& sprite : sprites)
    if (sprite && AssetName(sprite) == spriteName) return sprite;
  return nullptr;
}

// Taking the name by value gives the coroutine its own copy, so it does not depend on the caller's
// string.
engine::Task<std::shared_ptr<engine::Sprite>> AchievementImagesDB::GetBadge(std::string spriteName) const {
  for (const auto& badge : badges)
    if (badge && AssetName(badge) == spriteName) co_return badge;
  engine::Log::Error("Badge not found for " + spriteName);
  co_return nullptr;
}

std::shared_ptr<engine::Object> AchievementImagesDB::Read(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("the achievement badges are an object");
  const auto* badges = engine::json::Find(content, "badges");
  if (!badges || !badges->is_array()) throw engine::InvalidData("the achievement badges have no \"badges\" list");
  auto database = std::make_shared<AchievementImagesDB>("achievement_images_db");
  for (const auto& entry : *badges) {
    // One bad entry refuses the whole database rather than being skipped, so a returned database
    // has one badge slot per listed name, in file order.
    if (!entry.is_string() || entry.get<std::string>().empty())
      throw engine::InvalidData("an achievement badge is a sprite name");
    database->badges.push_back(engine::Sprites::Get(entry.get<std::string>()));
  }
  return database;
}
