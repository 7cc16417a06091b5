#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/Event.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsMechanics.h"

// The one way new cards enter the roster: a card of a character not owned yet is stored as new, any other
// is a duplicate (shards of that character in shards mode, one more copy in count mode).
class IDromaksController {
 public:
  virtual ~IDromaksController() = default;
  // The cards of one call that were new characters, in list order; not raised when none was.
  virtual engine::Event<const std::vector<DromakCard>&>& NewDromaksAdded() = 0;
  // One per stored addition: a new card, or a duplicate counted as a copy.
  virtual engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakAdded() = 0;
  virtual const std::vector<DromakCard>& DromakCards() const = 0;
  virtual const std::vector<std::int32_t>& GangPreset() const = 0;
  virtual bool HasDromakCard(std::int32_t id) const = 0;
  // The owned card with the id through `card` (valid until the roster next changes); false without one.
  virtual bool TryGetDromakCard(std::int32_t id, const DromakCard*& card) const = 0;
  // Adds the cards in order: an absent card is logged and skipped, a card whose id is owned (also through
  // an earlier card of the same list) is a duplicate, any other is new.
  virtual void AddDromakCards(const std::vector<std::optional<DromakCard>>& cards, EMechanicDetail mechanic,
                              const std::string& objectId) = 0;
  virtual void AddDromakCard(const std::optional<DromakCard>& card, EMechanicDetail mechanic,
                             const std::string& objectId) = 0;
  // A missing id is logged and changes nothing.
  virtual void RemoveDromakCard(std::int32_t id) = 0;
};
