/*
 * Resolves the item's shown name by its id; without a text service the result is the name prefix
 * followed by the id.
 */
#include "features/homeinterior/FurnitureInfo.h"

#include "core/ServiceLocator.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "ui/IHomeInteriorLocalizationProvider.h"

std::string FurnitureInfo::localizedName() const {
  if (const auto texts = LocatedService<IHomeInteriorLocalizationProvider>()) return texts->GetFurnitureName(furnitureID);
  return HomeInteriorLocalizationProvider::FurnitureNamePrefix + std::to_string(furnitureID);
}
