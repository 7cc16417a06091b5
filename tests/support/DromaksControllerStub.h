#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/IDromaksController.h"

namespace testing_support {

// A roster controller for test fakes: it shows the cards and gang preset it is given, owns no card, takes
// no changes, and raises its events only when a test raises them.
class DromaksControllerStub final : public IDromaksController {
 public:
  engine::Event<const std::vector<DromakCard>&>& NewDromaksAdded() override { return added; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakAdded() override { return details; }
  const std::vector<DromakCard>& DromakCards() const override { return cards; }
  const std::vector<std::int32_t>& GangPreset() const override { return gang; }
  bool HasDromakCard(std::int32_t) const override { return false; }
  bool TryGetDromakCard(std::int32_t, const DromakCard*&) const override { return false; }
  void AddDromakCards(const std::vector<std::optional<DromakCard>>&, EMechanicDetail, const std::string&) override {}
  void AddDromakCard(const std::optional<DromakCard>&, EMechanicDetail, const std::string&) override {}
  void RemoveDromakCard(std::int32_t) override {}

  std::vector<DromakCard> cards;
  std::vector<std::int32_t> gang;
  engine::Event<const std::vector<DromakCard>&> added;
  engine::Event<const Analytics::Data::DromaksDetails&> details;
};

}  // namespace testing_support
