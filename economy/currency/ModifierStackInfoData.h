#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Enum.h"

DROMAK_ENUM(EModifierStackType, std::int32_t, None = 0, TileUpgradeCost = 1, FeeIncome = 2, GoodsPrice = 3,
            ExpGain = 4, AttackIncome = 5)

// The directions a goods-price key covers; 3 is both.
DROMAK_FLAGS_ENUM(ETransactionType, std::int32_t, None = 0, Buy = 1, Sell = 2)

// The key of a modifier stack. Every kind but goods prices has one stack for all its keys.
class ModifierStackInfoData {
 public:
  virtual ~ModifierStackInfoData() = default;

  // True for a key of the same type.
  virtual bool Equals(const ModifierStackInfoData* obj) const;
  // The hash of the type's number.
  virtual std::size_t GetHashCode() const;
  // The type's member name.
  virtual std::string ToString() const;
  virtual EModifierStackType type() const { return EModifierStackType::None; }
  std::string localizedDesc() const { return LocalizedDesc(); }
  // The localized description of the type, through the service locator's localization provider.
  virtual std::string LocalizedDesc() const;
};

class MSI_TileUpgradeCost final : public ModifierStackInfoData {
 public:
  EModifierStackType type() const override { return EModifierStackType::TileUpgradeCost; }
};

class MSI_FeeIncome final : public ModifierStackInfoData {
 public:
  EModifierStackType type() const override { return EModifierStackType::FeeIncome; }
};

class MSI_ExpGain final : public ModifierStackInfoData {
 public:
  EModifierStackType type() const override { return EModifierStackType::ExpGain; }
};

class MSI_AttackIncome final : public ModifierStackInfoData {
 public:
  EModifierStackType type() const override { return EModifierStackType::AttackIncome; }
};

// A goods-price key: the directions and the goods (one id, or several joined by ",") it covers.
class MSI_GoodsPrice final : public ModifierStackInfoData {
 public:
  ETransactionType transaction = ETransactionType::None;
  std::string goodsID;

  MSI_GoodsPrice() = default;
  MSI_GoodsPrice(ETransactionType transaction_, std::string goodsID_)
      : transaction(transaction_), goodsID(std::move(goodsID_)) {}

  EModifierStackType type() const override { return EModifierStackType::GoodsPrice; }
  // True when `obj` is a goods key whose directions are all among this key's and whose ids all occur among
  // this key's ids (the ids compared whole, after splitting at ",").
  bool Equals(const ModifierStackInfoData* obj) const override;
  // The type's name, the directions' names and the ids, separated by spaces.
  std::string ToString() const override;
  std::string LocalizedDesc() const override;

  // Whether every ","-separated part of `requested` (untrimmed, empty parts kept) is a part of
  // `existing`.
  static bool IdsInclude(std::string_view existing, std::string_view requested);
};
