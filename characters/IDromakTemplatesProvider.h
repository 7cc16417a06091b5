#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/DromakInfoData.h"

using DromakTemplateList = std::vector<std::shared_ptr<const DromakInfoData>>;

// The character templates of the remote configuration.
class IDromakTemplatesProvider {
 public:
  virtual ~IDromakTemplatesProvider() = default;
  // The template of the id among all templates, or none; a miss is logged, except for the id -100.
  virtual std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t dromakID) const = 0;
  // The templates available now, friendly ones for false; none when there is no collection.
  virtual std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool isEnemy) const = 0;
  // The friendly templates available now (the same collection); none when there is no collection.
  virtual std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const = 0;
};
