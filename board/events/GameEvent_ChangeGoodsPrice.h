#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/events/GameEventSO.h"
#include "economy/currency/CurrencyContainer.h"

class GoodInfo;
using GoodInfoRef = std::shared_ptr<const GoodInfo>;

// While its lap event runs, the sell price (sellPrice) or the buy price (buyPrice) of each goods it names
// is multiplied by (1 + amount), the drawn change kept in the saved entry. Its arguments are indexes into
// the district's goods list; an empty first argument names a random goods in the text only, and an index
// beyond the list is skipped with a warning.
class GameEvent_ChangeGoodsPrice final : public GameEventKind<GameEvent_ChangeGoodsPrice> {
 public:
  bool sellPrice = false;
  bool buyPrice = false;
  // Optional goods of the template.
  GoodInfoRef _goodInfo;
  const GoodInfoRef& GoodInfo() const { return _goodInfo; }

  float amount() const;
  void setAmount(float value);
  CurrencyContainer ModifyPrice(const CurrencyContainer& price) const;

  // The goods the event names: a random one for an empty first argument, else those at the index
  // arguments (non-numbers and -1 skipped).
  std::vector<GoodInfoRef> Goods() const;

  void OnStart(bool showWindow) override;
  // False without a board.
  bool IsAvailable(GameEventInfoData& info) const override;
  // The names of its goods and the laps left of the running event of this row (the full duration when
  // none runs).
  std::string GetDescription() const override;
  // Whether a goods named by the index arguments has the id.
  bool ContainsArg(const std::string& goodsId) const override;
  // The name key of the template's goods, empty without one.
  std::string GetAdditionalLocalisation() const override;

 protected:
  std::shared_ptr<GameEventModel> CreateEventDataInner() const override;

 private:
  std::vector<GoodInfoRef> GoodsOfArgs() const;
  // An index beyond the list is told once per copy.
  mutable bool _warnedOutOfRange = false;
};
