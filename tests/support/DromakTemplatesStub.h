/*
 * Answers every template query with an empty result. Queries that return a shared pointer to a
 * list or map give one empty object created with the stub, so callers can dereference it without a
 * null check, while the look-up of a single template gives null. The look-up by several ids is
 * built on the single one, so a fake that overrides FindAnyDromakTemplate changes both.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/IDromakTemplatesProvider.h"

namespace testing_support {

// A templates provider that has no template: fakes override what their test reads.
class DromakTemplatesStub : public IDromakTemplatesProvider {
 public:
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(ERarity, EDromakClass, bool) const override {
    return none_;
  }
  DromakTemplateList GetAvailableDromaks(const std::string&, bool) const override { return {}; }
  DromakTemplateList GetAllAvailableDromaks(const std::string&, bool) const override { return {}; }
  std::shared_ptr<const DromakTemplateList> EnemyAvailableDromaks() const override { return none_; }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return none_; }
  std::shared_ptr<const DromakTemplateMap> AllAvailableDromaks() const override { return noMap_; }
  DromakTemplateList GetAvailableDromaks(const std::vector<std::string>&, bool) const override { return {}; }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return none_; }
  DromakTemplateList GetAvailableDromaks() const override { return {}; }
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t) const override { return nullptr; }
  // The result has one entry for each id, in the same order, and unknown ids are not dropped: {3,
  // 7} gives two null pointers here, so its size does not tell how many templates were found.
  DromakTemplateList FindAllDromakTemplate(const std::vector<std::int32_t>& ids) const override {
    DromakTemplateList out;
    for (std::int32_t id : ids) out.push_back(FindAnyDromakTemplate(id));
    return out;
  }
  std::int32_t GetLevelFromPower(std::int32_t, std::int32_t) const override { return 0; }
  std::int32_t GetStatPowerAtLevel(std::int32_t, std::int32_t) const override { return 0; }
  const std::vector<std::string>& GetSkinsPlayerNeed() const override { return skins_; }

 private:
  std::shared_ptr<const DromakTemplateList> none_ = std::make_shared<const DromakTemplateList>();
  std::shared_ptr<const DromakTemplateMap> noMap_ = std::make_shared<const DromakTemplateMap>();
  std::vector<std::string> skins_;
};

}  // namespace testing_support
