#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/ModifierStackInfoData.h"

// One factor of a stack, such as 1.15 for a 15 % bonus. Compared by identity: two modifiers of equal
// value are two modifiers.
class Modifier {
 public:
  explicit Modifier(float value_) : value(value_) {}
  float value;
};

// The modifiers registered under one key; its value is their product.
class ModifierStack {
 public:
  explicit ModifierStack(std::shared_ptr<const ModifierStackInfoData> _info) : info(std::move(_info)) {}
  virtual ~ModifierStack() = default;

  std::shared_ptr<const ModifierStackInfoData> info;
  std::vector<std::shared_ptr<Modifier>> stack;

  // Appends the modifier; the stack itself does not look for duplicates.
  void AddModifier(std::shared_ptr<Modifier> modifier) { stack.push_back(std::move(modifier)); }
  // Removes its first occurrence.
  void RemoveModifier(const std::shared_ptr<Modifier>& modifier);
  bool HasModifier(const std::shared_ptr<Modifier>& modifier) const;
  // The product of the values in list order, in single precision, from 1.
  float GetValue() const;
  // "Info: {0} Value: {1} Count: {2}".
  virtual std::string ToString() const;
};

// The registry of every stack, in creation order, for the whole run; nothing is saved, and the features
// that register modifiers rebuild it each run.
class ModifierStacksManager {
 public:
  static std::vector<std::shared_ptr<ModifierStack>>& modifierStacks();

  // The stack that serves the key: among those whose key includes it the one with the longest goods ids
  // (other kinds count 0), the earliest registered among equals; a new stack for the key, registered, when
  // none does.
  static std::shared_ptr<ModifierStack> GetModifierStack(std::shared_ptr<const ModifierStackInfoData> info);
  // Adds the modifier to the key's stack unless that stack holds it already.
  static void AddModifier(std::shared_ptr<const ModifierStackInfoData> info,
                          std::shared_ptr<Modifier> modifier);
  // Like every look-up, it may register a stack.
  static bool HasModifier(std::shared_ptr<const ModifierStackInfoData> info,
                          const std::shared_ptr<Modifier>& modifier);
  // Whether a stack keyed by `existing` serves `requested`: the same type, and for goods prices every
  // requested direction and id among the existing key's.
  static bool InfoIncludes(const ModifierStackInfoData& existing, const ModifierStackInfoData& requested);
};

// Key texts of the configuration.
class ModifierExtensions {
 public:
  // A type name or number gives that type's key (a goods key made so covers no direction and no id); else
  // the text is read as a goods key. Null, with an error logged, when it is neither.
  static std::shared_ptr<ModifierStackInfoData> ParseToModiferStackInfo(std::string_view modifierTypeString);
  // "GoodsPrice:Sell:G1,G2": the direction names (joined by "," to combine them) and the ids are the
  // second and third ":" parts. Null, with an error logged, below three parts; a direction that is no
  // member name throws.
  static std::shared_ptr<MSI_GoodsPrice> ToGoodsStackInfo(std::string_view stringInfo);
};
