#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "ui/IModalPopupController.h"

class ILocalization;
class ICurrencyVisualProvider;
class IEventVisualProvider;
class ModalPopupView;
namespace engine {
class Sprite;
}

// One queued request and the answer its caller awaits.
struct ModalPopupRequest {
  ModalPopupParams Data;
  EModalViewMode Mode = EModalViewMode::OnlyConfirmMode;
  EModalPopupSize Size = EModalPopupSize::OnlyDescription;
  engine::TaskCompletionSource<bool> CompletionSource;
};

// What a subview draws, every text already localized.
struct ModalPopupParamsView {
  std::string Description;
  std::string Confirmation;
  std::string Cancelation;
  std::string Title;
  std::shared_ptr<engine::Sprite> Sprite;
  // 0 unless set by UpdateModal.
  float Progress = 0;
  std::shared_ptr<const ItemCommonVisualData> AmountViewData;
  std::function<void(const std::string&)> linkAction;
  std::shared_ptr<const ItemCommonVisualData> Reward1ViewData;
  std::shared_ptr<const ItemCommonVisualData> Reward2ViewData;
  std::int32_t PurchaseCost = 0;
  bool IsPremiumLocked = false;
};

// The game-wide modal popup service over the one ModalPopupView: requests wait in order, one shows at a
// time, and each caller gets its answer once its popup has hidden. An answer belongs to the request on
// screen: once one starts, later presses are ignored until the next request shows.
class ModalPopupController final : public IModalPopupController, public engine::IDisposable {
 public:
  static constexpr const char* _cancelationKey = "PopupInfo/modal.no";
  static constexpr const char* _confirmationKey = "PopupInfo/modal.ok";

  using Inject = engine::di::Deps<ModalPopupView, ILocalization, engine::di::Lazy<ICurrencyVisualProvider>,
                                  engine::di::Lazy<IEventVisualProvider>>;
  using Interfaces = engine::di::Implements<IModalPopupController, engine::IDisposable>;

  ModalPopupController(std::shared_ptr<ModalPopupView> modalPopupView, std::shared_ptr<ILocalization> localization,
                       engine::di::Lazy<ICurrencyVisualProvider> currencyVisualProvider,
                       engine::di::Lazy<IEventVisualProvider> eventVisualProvider);
  ~ModalPopupController() override;

  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override;
  void UpdateModal(ModalPopupParams data) override;
  void ForceClose() override;
  void Dispose() override;

  // Requests waiting behind the one being prepared, shown or answered.
  std::size_t QueuedCount() const;
  bool IsShowing() const;

 private:
  struct State;
  static void TryShowNext(const std::shared_ptr<State>& self);
  static engine::Task<> ShowNextAsync(std::shared_ptr<State> self);
  static void Answer(const std::shared_ptr<State>& self, bool result);
  static engine::Task<> AnswerAsync(std::shared_ptr<State> self, bool result);
  static void CompleteAndReset(const std::shared_ptr<State>& self, bool result);

  // Shared with the flows nobody awaits, so none outlives what it reads.
  std::shared_ptr<State> state_;
};
