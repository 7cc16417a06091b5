#pragma once

// One special offer (the starter pack or the premium pack).
class ISpecialOfferController {
 public:
  virtual ~ISpecialOfferController() = default;
  // Activates the offer for the player.
  virtual void Add() = 0;
};
