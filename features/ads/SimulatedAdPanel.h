#pragma once

#include <memory>
#include <string>

#include "core/ILocalization.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"

namespace sdk::ads {
class IFirstMediationSdk;
class LocalFirstMediationSdk;
}  // namespace sdk::ads

// In a window, the ad network that only simulates ads shows a panel in the ad's place while it runs: it
// says that the ad is simulated, names its format and placement and counts its configured length down,
// then closes. Without a window nothing is shown; the simulated ad still lasts its length.
class SimulatedAdPanel final : public engine::IDisposable {
 public:
  static constexpr const char* TitleKey = "Main/simulated_ad.title";
  static constexpr const char* ClosesInKey = "Main/simulated_ad.closes_in";

  using Inject = engine::di::Deps<engine::di::Optional<sdk::ads::IFirstMediationSdk>, engine::di::Lazy<ILocalization>>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  SimulatedAdPanel(std::shared_ptr<sdk::ads::IFirstMediationSdk> sdk, engine::di::Lazy<ILocalization> localization);
  ~SimulatedAdPanel() override;

  void Dispose() override;

  // Whether the panel is on screen now.
  bool IsShown() const { return _shown; }

 private:
  void OnShowChanged(bool showing);

  std::shared_ptr<sdk::ads::LocalFirstMediationSdk> _sdk;
  engine::di::Lazy<ILocalization> _localization;
  engine::SubscriptionToken _token = 0;
  bool _shown = false;
  int _opening = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
