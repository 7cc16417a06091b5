#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct RewardContainer;

// The wheel's segments in table order: the prize of each, and the weights and edge marks of the draw.
class IFortuneWheelDataProvider {
 public:
  using Prizes = std::vector<std::shared_ptr<const RewardContainer>>;

  virtual ~IFortuneWheelDataProvider() = default;
  // One entry per segment, null where the segment has no prize.
  virtual const Prizes& SegmentPrizes() = 0;
  virtual std::int32_t SegmentsCount() const = 0;
  // The base weight, not below 0; 0 outside the table.
  virtual float GetWeight(std::int32_t segmentIndex) const = 0;
  // The increment as configured (it may be negative); 0 outside the table.
  virtual float GetWeightMod(std::int32_t segmentIndex) const = 0;
  virtual bool IsOnTheEdge(std::int32_t segmentIndex) const = 0;
};
