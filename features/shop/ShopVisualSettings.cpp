/*
 * Builds a ShopVisualSettings object from JSON content, checking shapes and resolving names as it
 * goes. The small helpers set the policy for one field: absent or null counts as empty, a wrong
 * type throws InvalidData, and a named template must be registered. Read applies them field by
 * field and returns the object at the end, so a failure leaves the caller with an exception and no
 * half-filled settings.
 */
#include "features/shop/ShopVisualSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"

namespace shop_visual_settings {

// A missing field and an explicit null both give an empty string, so callers can't tell them
// apart; a number such as 5 throws.
std::string Text(const engine::Json& content, std::string_view field) {
  const auto* value = engine::json::Find(content, field);
  if (!value || value->is_null()) return {};
  if (!value->is_string()) throw engine::InvalidData("\"" + std::string(field) + "\" is not a text");
  return value->get<std::string>();
}

// Returns a reference, so the fallback array is static: a local one would be gone before the
// caller's loop began. Otherwise the reference points into content, which must outlive its use.
const engine::Json& List(const engine::Json& content, std::string_view field) {
  static const engine::Json empty = engine::Json::array();
  const auto* value = engine::json::Find(content, field);
  if (!value || value->is_null()) return empty;
  if (!value->is_array()) throw engine::InvalidData("\"" + std::string(field) + "\" is not a list");
  return *value;
}

// Failing here reports a misspelled name while the asset is read, not later when a card is needed.
engine::Template RegisteredTemplate(const std::string& name) {
  engine::Template found = engine::Templates::Find(name);
  if (!found.IsValid()) throw engine::InvalidData("the shop template \"" + name + "\" is not registered");
  return found;
}

// Absence is allowed and gives a default template, but a name that is present must resolve.
engine::Template TemplateField(const engine::Json& content, std::string_view field) {
  const std::string name = Text(content, field);
  return name.empty() ? engine::Template{} : RegisteredTemplate(name);
}

}  // namespace shop_visual_settings


// Returns the base type to fit the loader's reader callback; ShopVisualSettingsProvider casts it
// back.
std::shared_ptr<engine::Object> ShopVisualSettings::Read(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("the shop's visual settings are an object");
  auto settings = std::make_shared<ShopVisualSettings>();
  settings->SetName(shop_visual_settings::Text(content, "name"));
  settings->_shopScreenView = shop_visual_settings::Text(content, "_shopScreenView");
  settings->_notEnoughPopupView = shop_visual_settings::Text(content, "_notEnoughPopupView");
  for (const auto& image : shop_visual_settings::List(content, "_shopProductsImages")) {
    // The type test must come first, since get<std::string>() throws the JSON library's own
    // exception on a value that isn't a string.
    if (!image.is_string() || image.get<std::string>().empty())
      throw engine::InvalidData("a product picture is a sprite name");
    settings->_shopProductsImages.push_back(engine::Sprites::Get(image.get<std::string>()));
  }
  for (const auto& view : shop_visual_settings::List(content, "_shopProductViews")) {
    if (!view.is_object()) throw engine::InvalidData("a product card is an object with \"template\" and \"cellSize\"");
    ShopProductViewPrefab prefab;
    // Goes straight to the registry, so a card without "template" is looked up under an empty name
    // and does not get the leniency of TemplateField.
    prefab.Template = shop_visual_settings::RegisteredTemplate(shop_visual_settings::Text(view, "template"));
    const auto* cells = engine::json::Find(view, "cellSize");
    // Absent means 1, which also lets the card serve as the default product card. An explicit null
    // or 2.0 is present but not an integer, so both throw.
    if (cells && !cells->is_number_integer()) throw engine::InvalidData("\"cellSize\" is not a whole number");
    prefab.CellSize = cells ? cells->get<std::int32_t>() : 1;
    settings->_shopProductViews.push_back(std::move(prefab));
  }
  settings->_shopCategorySectionPrefab = shop_visual_settings::TemplateField(content, "_shopCategorySectionPrefab");
  settings->_shopProductsLinePrefab = shop_visual_settings::TemplateField(content, "_shopProductsLinePrefab");
  // Order matters: GetOfferPrefab uses the first entry when an offer names no card.
  for (const auto& view : shop_visual_settings::List(content, "_shopOfferViews")) {
    if (!view.is_string()) throw engine::InvalidData("an offer card is a template name");
    settings->_shopOfferViews.push_back(shop_visual_settings::RegisteredTemplate(view.get<std::string>()));
  }
  for (const auto& icon : shop_visual_settings::List(content, "_currencySprites")) {
    if (!icon.is_object()) throw engine::InvalidData("a price icon is an object with \"CurrencyType\" and \"Icon\"");
    const auto type = engine::Enum::TryParse<EItemType>(shop_visual_settings::Text(icon, "CurrencyType"));
    if (!type) throw engine::InvalidData("a price icon without a known \"CurrencyType\"");
    const std::string sprite = shop_visual_settings::Text(icon, "Icon");
    // An empty "Icon" still adds an entry with a null sprite, so GetPriceSprite finds the currency
    // and returns null without logging an error.
    settings->_currencySprites.push_back(
        ShopCurrencyTypeIconData{*type, sprite.empty() ? nullptr : engine::Sprites::Get(sprite)});
  }
  return settings;
}
