#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/IBoardHud.h"
#include "characters/DromakCard.h"
#include "config/IUniversalConditionsController.h"
#include "core/ERarity.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/di/Deps.h"
#include "features/fuse/DromakCardSelectionData.h"
#include "features/fuse/IDromakFuseController.h"
#include "features/fuse/IDromakFuseDataProvider.h"

class CurrencyContainer;
class IDromaksController;
class IModalPopupController;

// The selection rules both fusion modes share: records per card in the order given, the points they add up
// to, the target rarity, the greedy fill and the price of the missing points. A mode says what a usable
// copy is and how the exchange runs.
class DromakFuseSelection : public IDromakFuseController {
 public:
  bool IsFuseUnlockConditionCompleted() override;
  std::string GetFuseUnlockConditionId() override;
  bool HasCardsAvailableForFuse() override;
  std::vector<DromakCard> GetCardsWithShards(const std::vector<DromakCard>& allCards) override;
  const DromakFuseData* GetPointsForRarity(ERarity rarity) override;
  void InitializeSelection(const std::vector<DromakCard>& availableCards) override;
  void ChangeRarity(ERarity rarity) override;
  bool TrySelectCard(const DromakCard& card) override;
  bool TryDeselectCard(const DromakCard& card) override;
  void AutoSelectCards() override;
  void ResetSelection() override;
  DromakFuseSelectedCards GetSelectedCards() override;
  std::int32_t GetSelectedCount(const DromakCard& card) override;
  std::int32_t GetAvailableCountForSelection(const DromakCard& card) override;
  std::int32_t GetCurrentPoints() override { return _currentChousenPoints; }
  ERarity GetCurrentRarity() override { return _currentSelectedRarity; }
  float CalculatePaymentPrice() override;
  std::int32_t CalculateMissingPoints() override;

 protected:
  // The states of the fusion's trace lines: the selection changed; an exchange began, granted its result,
  // stopped on an error or a lack of dollars, or was turned down at the payment question.
  static constexpr const char* QaFuseSelect = "select";
  static constexpr const char* QaFuseStart = "start";
  static constexpr const char* QaFuseDone = "done";
  static constexpr const char* QaFuseFailed = "failed";
  static constexpr const char* QaFuseDeclined = "declined";

  DromakFuseSelection(const char* logName, std::shared_ptr<IDromakFuseDataProvider> data,
                      std::shared_ptr<IUniversalConditionsController> conditions,
                      std::shared_ptr<IDromaksController> dromaks, std::shared_ptr<IModalPopupController> modal,
                      engine::di::Lazy<engine::di::Optional<IBoardHud>> hud);

  // The points of the selection meet the target's price, or fall short by a number that may be bought.
  bool PointsStillPayable();
  // The price check before a payment: false (with the not-enough popup) when the player lacks the dollars.
  bool CanPayOrOfferShop(const CurrencyContainer& price);
  // The payment question for `price` dollars; true on consent.
  engine::Task<bool> AskToPay(std::int32_t price);
  static void PayForPoints(const CurrencyContainer& price);
  // Claims the reward with the fusion's context, the reward popup following.
  static CurrencyOpArgs FuseArgs();
  // Nothing chosen, as ResetSelection, without its trace line: the exchange clears what it used.
  void ClearSelection();
  // Switch-only. A "fuse" trace line of the step with the target, the points, the price and the selection.
  void TraceFuse(const char* state);

  const char* _logName;
  std::shared_ptr<IDromakFuseDataProvider> _data;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IDromaksController> _dromaks;
  std::shared_ptr<IModalPopupController> _modal;
  engine::di::Lazy<engine::di::Optional<IBoardHud>> _hud;

 private:
  struct Record {
    DromakCard card;
    DromakCardSelectionData data;
  };
  Record* Find(const DromakCard& card);
  void RecalculatePoints();

  std::vector<Record> _cardSelectionData;
  std::int32_t _currentChousenPoints = 0;
  ERarity _currentSelectedRarity = ERarity::Legendary;
};
