#pragma once

#include "engine/di/Deps.h"
#include "features/offers/IOfferInteractionsStorage.h"

// Least form until OffersController exists. No offer was shown or bought: a purchase or a showing is not kept.
class OfferInteractionsStorage final : public IOfferInteractionsStorage {
 public:
  using Interfaces = engine::di::Implements<IOfferInteractionsStorage>;
  std::string OfferIdBuy() const override { return {}; }
  std::string OfferIdNonBuy() const override { return {}; }
  void SetOfferIdBuy(const std::string&) override {}
  void SetOfferIdNonBuy(const std::string&) override {}
};
