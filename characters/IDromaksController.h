#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/Event.h"
#include "platform/AnalyticsMechanics.h"

// The one way new cards enter the roster.
class IDromaksController {
 public:
  virtual ~IDromaksController() = default;
  // The cards of one call that were new characters, in list order.
  virtual engine::Event<const std::vector<DromakCard>&>& NewDromaksAdded() = 0;
  virtual bool HasDromakCard(std::int32_t id) const = 0;
  // Adds the cards in order: an absent card is logged and skipped, a card of an owned character is a
  // duplicate, any other is added as new.
  virtual void AddDromakCards(const std::vector<std::optional<DromakCard>>& cards, EMechanicDetail mechanic,
                              const std::string& objectId) = 0;
};
