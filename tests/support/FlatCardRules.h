#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "characters/CharacterRankUpProvider.h"
#include "characters/DromakCard.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakPowerCalculator.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/StatContainers.h"

namespace testing_support {

// Card rules where each template's power and eDPS are the same at every level, with no rank bonus, so a
// card's measures are what its template says. Bind more services on `container`, then Locate() puts them
// and the roster behind the service locator.
class FlatCardRules {
 public:
  class Templates final : public DromakTemplatesStub {
   public:
    std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
      const auto it = byId.find(id);
      return it == byId.end() ? nullptr : it->second;
    }
    std::map<std::int32_t, std::shared_ptr<DromakInfoData>> byId;
  };

  FlatCardRules() {
    calculator = std::make_unique<DromakPowerCalculator>(
        engine::di::Lazy<IDromakTemplatesProvider>([t = templates] { return t; }),
        std::make_shared<CharacterRankUpProvider>(std::make_shared<OneTableConfigs>(std::nullopt, std::string())),
        nullptr);
    container.Bind<IDromakTemplatesProvider>().FromInstance(templates);
    container.Bind<IDromaksStorage>().FromInstance(roster);
  }

  void Locate() { locator = std::make_unique<ServiceLocator>(container); }

  DromakInfoData& Template(std::int32_t id, std::int32_t power, std::int32_t eDPS) {
    auto info = std::make_shared<DromakInfoData>(id, ERarity::Common, std::vector<std::string>{});
    auto stats = std::make_shared<DromakStatList>();
    for (auto [type, value] : {std::pair{EStatType::Power, power}, {EStatType::EDPS, eDPS}}) {
      auto curve = std::make_shared<StatContainer<std::int32_t>>(type);
      curve->values.push_back({value});
      stats->push_back(curve);
    }
    info->stats = stats;
    templates->byId[id] = info;
    return *info;
  }

  // A card of a template made on the spot with these measures.
  DromakCard Card(std::int32_t id, std::int32_t power, std::int32_t eDPS, std::int32_t level = 1) {
    Template(id, power, eDPS);
    DromakCard card;
    card.ID = id;
    card.level = level;
    card.rank = 1;
    card.count = 1;
    return card;
  }

  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<DromaksStorageStub> roster = std::make_shared<DromaksStorageStub>();
  std::unique_ptr<DromakPowerCalculator> calculator;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
};

}  // namespace testing_support
