#pragma once

#include <algorithm>
#include <cstdint>

#include "core/MEvent.h"
#include "goals/PlayEvent.h"
#include "ui/IAuthorityController.h"

// Least form until authority lands: the value lives for the run, unbounded and not saved.
class AuthorityController final : public IAuthorityController {
 public:
  std::int32_t Authority() const override { return _authority; }
  void AddAuthority(std::int32_t value) override {
    const std::int64_t sum = static_cast<std::int64_t>(_authority) + value;
    // Saturates where a 32-bit sum would wrap around.
    _authority = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    PlayEvent_Collect collect;
    collect.entity = Collectable::Authority;
    collect.amount = value;
    MEvent::Trigger(collect);
  }

 private:
  std::int32_t _authority = 0;
};
