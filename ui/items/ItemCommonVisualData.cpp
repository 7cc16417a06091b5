/*
 * Builds the base part of a record from a nested item, refusing a null one.
 */
#include "ui/items/ItemCommonVisualData.h"

#include "engine/Exception.h"

namespace {

// Called in the base initializer, which runs before the members, so a null item throws before
// Amount and Icons dereference it.
const ItemCommonVisualData& Required(const std::shared_ptr<const ItemCommonVisualData>& nested,
                                     const char* paramName) {
  if (!nested) throw engine::ArgumentNull(paramName);
  return *nested;
}

}  // namespace

ItemCommonVisualData::ItemCommonVisualData(const std::shared_ptr<const ItemCommonVisualData>& nested,
                                           const char* paramName, EItemType itemType)
    : VisualRecord(Required(nested, paramName).LocalizedName, itemType),
      Amount(nested->Amount),
      Icons(nested->Icons) {}
