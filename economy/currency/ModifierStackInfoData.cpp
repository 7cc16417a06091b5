#include "economy/currency/ModifierStackInfoData.h"

#include <functional>
#include <memory>

#include "core/ServiceLocator.h"
#include "economy/currency/IModifierStacksLocalizationProvider.h"
#include "engine/Exception.h"

namespace {

std::shared_ptr<IModifierStacksLocalizationProvider> Localization() {
  ServiceLocator* locator = ServiceLocator::Instance();
  auto provider = locator ? locator->Get<IModifierStacksLocalizationProvider>() : nullptr;
  if (!provider) throw engine::InvalidOperation("No modifier stacks localization provider is bound.");
  return provider;
}

// Calls `part` for every ","-separated part of `text` until it answers false; answers whether none did.
template <class Part>
bool EveryPart(std::string_view text, Part part) {
  while (true) {
    const std::size_t comma = text.find(',');
    if (!part(text.substr(0, comma))) return false;
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

bool ModifierStackInfoData::Equals(const ModifierStackInfoData* obj) const {
  return obj && obj->type() == type();
}

std::size_t ModifierStackInfoData::GetHashCode() const {
  return std::hash<std::int32_t>()(static_cast<std::int32_t>(type()));
}

std::string ModifierStackInfoData::ToString() const {
  return engine::Enum::ToString(type());
}

std::string ModifierStackInfoData::LocalizedDesc() const {
  return Localization()->GetModifierDescLocalized(type());
}

bool MSI_GoodsPrice::IdsInclude(std::string_view existing, std::string_view requested) {
  // Held ids are told apart by length first and then compared from their last character, where ids of
  // one family ("good_1_407", "good_1_408") differ; price look-ups search the stacks of many goods.
  return EveryPart(requested, [existing](std::string_view wanted) {
    const std::size_t size = wanted.size();
    std::size_t at = 0;
    while (true) {
      const std::size_t comma = existing.find(',', at);
      const std::size_t end = comma == std::string_view::npos ? existing.size() : comma;
      if (end - at == size) {
        std::size_t left = size;
        while (left > 0 && existing[at + left - 1] == wanted[left - 1]) --left;
        if (left == 0) return true;
      }
      if (comma == std::string_view::npos) return false;
      at = comma + 1;
    }
  });
}

bool MSI_GoodsPrice::Equals(const ModifierStackInfoData* obj) const {
  if (!obj) return false;
  if (obj->type() != type()) return false;
  if (obj == this) return true;
  const auto* other = dynamic_cast<const MSI_GoodsPrice*>(obj);
  if (!other) throw engine::InvalidCast("A goods-price key compares only with goods-price keys.");
  const auto mine = static_cast<std::int32_t>(transaction);
  const auto theirs = static_cast<std::int32_t>(other->transaction);
  if ((mine & ~theirs) != 0) return false;
  // Whole ids, not a substring of the joined text: "G1" is not among "G10,G2".
  return IdsInclude(goodsID, other->goodsID);
}

std::string MSI_GoodsPrice::ToString() const {
  return ModifierStackInfoData::ToString() + " " + engine::Enum::ToString(transaction) + " " + goodsID;
}

std::string MSI_GoodsPrice::LocalizedDesc() const {
  return Localization()->GetModifierDescLocalized(type(), transaction);
}
