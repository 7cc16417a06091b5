#pragma once

#include <string>
#include <utility>

// One opening of the piggy bank screen: which offer, and "manual" (from the widget) or "auto" (from the
// popup queue).
class PiggyBankPopupShowArgs {
 public:
  PiggyBankPopupShowArgs(std::string offerId, std::string mechanicDetail)
      : _offerId(std::move(offerId)), _mechanicDetail(std::move(mechanicDetail)) {}
  const std::string& OfferId() const { return _offerId; }
  const std::string& MechanicDetail() const { return _mechanicDetail; }

 private:
  std::string _offerId;
  std::string _mechanicDetail;
};
