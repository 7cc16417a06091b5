#pragma once

#include <string>

#include "core/ESpecialOfferType.h"
#include "engine/rx/Observable.h"

// One special offer (the starter pack or the premium pack).
class ISpecialOfferController {
 public:
  virtual ~ISpecialOfferController() = default;
  // The kind this controller handles.
  virtual ESpecialOfferType SpecialOfferType() const = 0;
  // Activates the offer for the player: stores its info and starts what it needs.
  virtual void Add() = 0;
  // Opens the offer's popup; the fight screen passes true to stop the time while it shows.
  virtual void Show(bool stopTime) = 0;
  // Takes the active offer back.
  virtual void Confiscate() = 0;
  // Whether the offer's HUD widget and popup stay hidden.
  virtual bool ShouldHideOffer() = 0;
  // Raised with the controller's kind after the offer changed.
  virtual engine::rx::Observable<ESpecialOfferType> OnUpdated() = 0;
  // The offer's time left as display text; empty for an offer without a countdown.
  virtual std::string Timer() = 0;
};
