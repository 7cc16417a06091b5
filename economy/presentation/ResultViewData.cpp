/*
 * Gives the two view data structs their hashing, text and, for the button, equality. Each hash
 * starts from the struct's type name and folds the fields in one by one through a shared mixing
 * helper. Styles are hashed by address, in line with their comparison by pointer.
 */
#include "economy/presentation/ResultViewData.h"

#include <functional>

#include "economy/visuals/MonetizationItemVisual.h"
#include "ui/ColorPresetBundle.h"

namespace {

// The result depends on the order of the calls, so swapping the up and down titles generally
// changes the hash. Unsigned overflow simply wraps.
void Combine(std::size_t& hash, std::size_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

// An absent member prints nothing; a style prints its type's name.
std::string StyleText(const std::shared_ptr<const ElementUIStylePreset>& style) {
  return style ? "ElementUIStylePreset" : "";
}

}  // namespace

std::size_t ResultViewData::GetHashCode() const {
  std::size_t hash = std::hash<std::string>{}("ResultViewData");
  Combine(hash, std::hash<std::string>{}(LocalizedUpTitle));
  Combine(hash, std::hash<std::string>{}(LocalizedDownTitle));
  Combine(hash, std::hash<const void*>{}(Style.get()));
  return hash;
}

std::string ResultViewData::ToString() const {
  return "ResultViewData { LocalizedUpTitle = " + LocalizedUpTitle + ", LocalizedDownTitle = " + LocalizedDownTitle +
         ", Style = " + StyleText(Style) + " }";
}

// Two separately built presets with the same colours make the buttons unequal, because the shared
// pointers are compared.
bool operator==(const ButtonViewData& a, const ButtonViewData& b) {
  return a.ButtonText == b.ButtonText && a.Style == b.Style &&
         VisualEquals(a.MonetizationItemVisual.get(), b.MonetizationItemVisual.get());
}

std::size_t ButtonViewData::GetHashCode() const {
  std::size_t hash = std::hash<std::string>{}("ButtonViewData");
  Combine(hash, std::hash<std::string>{}(ButtonText));
  Combine(hash, std::hash<const void*>{}(Style.get()));
  // An absent visual still takes a mixing step, with 0.
  Combine(hash, MonetizationItemVisual ? MonetizationItemVisual->GetHashCode() : 0);
  return hash;
}

std::string ButtonViewData::ToString() const {
  return "ButtonViewData { ButtonText = " + ButtonText + ", Style = " + StyleText(Style) +
         ", MonetizationItemVisual = " + (MonetizationItemVisual ? MonetizationItemVisual->ToString() : "") + " }";
}
