#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/pvp/IPvpPassTabUIController.h"
#include "features/passes/pvppass/IPvpPassController.h"
#include "features/passes/pvppass/ui/PvpPassTabData.h"
#include "features/passes/pvppass/ui/PvpPassTabView.h"
#include "startup/foundation/Initializables.h"

class IItemVisualProvider;
class ILocalization;
class ILootboxDataProvider;
struct BattlepassPremiumSelectionParams;
struct BattlepassPremiumUpgradeParams;
namespace sdk::store {
class IPaymentChannel;
}

// Fills the PvP screen's Pass page from the PvP pass and answers its clicks: a cell claims its reward, the
// claim-all button every reached one, the bonus block its bonus rewards, and the premium button opens the
// pass selection (or, with the regular pass, the upgrade) popup, one purchase flow at a time.
class PvpPassTabUIController final : public IPvpPassTabUIController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpPassController, engine::di::Lazy<IItemVisualProvider>,
                                  engine::di::Lazy<ILootboxDataProvider>, engine::di::Lazy<ILocalization>,
                                  engine::di::Lazy<engine::di::Optional<sdk::store::IPaymentChannel>>>;
  using Interfaces = engine::di::Implements<IPvpPassTabUIController, IInitializable, engine::IDisposable>;

  static constexpr const char* RegularPassTitleKey = "PvP/pvp.pass.title.standart";
  static constexpr const char* PassPlusTitleKey = "PvP/pvp.pass.title.premium";
  static constexpr const char* PassGrantedTitleKey = "PvP/pvp.pass.title.granted";
  static constexpr const char* PassDescriptionKey = "PvP/pvp.pass.benefit.access";
  static constexpr const char* BonusFormatKey = "PvP/pvp.pass.benefit.points";
  static constexpr const char* BoostFormatKey = "PvP/pvp.pass.benefit.points.increase";
  static constexpr const char* InfiniteRewardDescriptionKey = "PvP/pvp.pass.bonus.level.subtitle";

  PvpPassTabUIController(std::shared_ptr<IPvpPassController> pass, engine::di::Lazy<IItemVisualProvider> visuals,
                         engine::di::Lazy<ILootboxDataProvider> lootboxes, engine::di::Lazy<ILocalization> localization,
                         engine::di::Lazy<engine::di::Optional<sdk::store::IPaymentChannel>> prices);
  ~PvpPassTabUIController() override;

  void Attach(PvpPassTabView* view) override;
  void Detach() override;
  // Starts a redraw without waiting for it.
  void Redraw() override;

  void Initialize() override;
  void Dispose() override;

  // The redraw itself, for the tests to wait on.
  engine::Task<> RedrawAsync();
  const PvpPassTabData& Data() const { return _data; }
  bool IsPurchaseInProgress() const { return _purchaseInProgress; }

  BattlepassPremiumSelectionParams SelectionParams();
  BattlepassPremiumUpgradeParams UpgradeParams();

 private:
  void OnRewardClicked(std::int32_t level, std::int32_t line);
  void OnPremiumClicked();
  engine::Task<> RunPurchaseFlow();
  std::string Text(const char* key);
  std::string MultiLine(const char* key);
  std::string PriceOf(const ShopData& product);

  std::shared_ptr<IPvpPassController> _pass;
  engine::di::Lazy<IItemVisualProvider> _visuals;
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;
  engine::di::Lazy<ILocalization> _localization;
  engine::di::Lazy<engine::di::Optional<sdk::store::IPaymentChannel>> _prices;
  PvpPassTabData _data;
  engine::Ref<PvpPassTabView> _view;
  bool _purchaseInProgress = false;
  // Outlives the controller in the coroutine frames still waiting when it goes.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
