#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The analytics payloads of balance changes. The texts are the change's direction ("Get" or "Spent")
// and its mechanic texts (CurrencyOpArgs::MechanicNameText and MechanicDetailText).
class CurrencyDetails {
 public:
  std::optional<std::string> GetSpent;
  std::optional<std::string> MechanicName;
  std::optional<std::string> MechanicDetail;
  std::optional<std::string> ObjectName;
};

class RublesDetails : public CurrencyDetails {
 public:
  // The delta and the balance after it.
  std::int32_t RublesCurrent = 0;
  std::int32_t RublesBalance = 0;
  std::int32_t ObjectLevel = 0;
};

class USDDetails : public CurrencyDetails {
 public:
  std::int32_t UsdCurrent = 0;
  std::int32_t UsdBalance = 0;
};

class SeedsDetails : public CurrencyDetails {
 public:
  std::int32_t SeedsCurrent = 0;
  std::int32_t SeedsBalance = 0;
  std::int32_t UnitRarity = 0;
  std::int32_t UnitRank = 0;
  std::int32_t UnitLevel = 0;
};

class TicketsDetails : public CurrencyDetails {
 public:
  std::int32_t TicketsCurrent = 0;
  std::int32_t TicketsBalance = 0;
};
