#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"

using DromakTemplateList = std::vector<std::shared_ptr<const DromakInfoData>>;
using DromakTemplateMap = std::map<std::int32_t, std::shared_ptr<const DromakInfoData>>;

// The character templates of the remote configuration and which of them are available now. Every
// question first rebuilds the available caches when the district changed since they were built. The lists
// handed out are the live caches: read them only; a rebuild replaces them with new ones.
class IDromakTemplatesProvider {
 public:
  virtual ~IDromakTemplatesProvider() = default;
  // The side's available templates of the rarity and class, in table order; never null.
  virtual std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(ERarity rarity, EDromakClass dromakClass,
                                                                        bool isEnemy) const = 0;
  // One template per entry of the gang preset: a random available one not picked before in the call, or
  // the fixed id's template.
  virtual DromakTemplateList GetAvailableDromaks(const std::string& gangPresetId, bool isEnemy) const = 0;
  // Every candidate of every entry of the preset; a template may repeat.
  virtual DromakTemplateList GetAllAvailableDromaks(const std::string& gangPresetId, bool isEnemy) const = 0;
  virtual std::shared_ptr<const DromakTemplateList> EnemyAvailableDromaks() const = 0;
  // Never holds the reference template (-100).
  virtual std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const = 0;
  virtual std::shared_ptr<const DromakTemplateMap> AllAvailableDromaks() const = 0;
  // The presets in order, with one set of picked ids for the whole call.
  virtual DromakTemplateList GetAvailableDromaks(const std::vector<std::string>& gangPresetIds,
                                                 bool isEnemy) const = 0;
  // The enemy or the friendly available list; never null.
  virtual std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool isEnemy) const = 0;
  // The friendly available templates, then the enemy ones.
  virtual DromakTemplateList GetAvailableDromaks() const = 0;
  // The available template of the id, else one built on demand from the enemy table, else from the
  // friendly one (it stays available until the next rebuild); none is logged, except for -100.
  virtual std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t dromakID) const = 0;
  // FindAnyDromakTemplate of each id in order, null where there is none.
  virtual DromakTemplateList FindAllDromakTemplate(const std::vector<std::int32_t>& dromakIDs) const = 0;
  // The lowest level whose Power reaches `power` (1 below 1; the last level, with a warning, above the
  // curve); 0 without a template or Power curve.
  virtual std::int32_t GetLevelFromPower(std::int32_t templateId, std::int32_t power) const = 0;
  // The template's Power at the level; 0 without a template or Power curve.
  virtual std::int32_t GetStatPowerAtLevel(std::int32_t templateId, std::int32_t level) const = 0;
  // The skins of every available template, enemies first; duplicates stay.
  virtual const std::vector<std::string>& GetSkinsPlayerNeed() const = 0;
};
