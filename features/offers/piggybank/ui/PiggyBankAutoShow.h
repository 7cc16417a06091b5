/*
 * Declares the popup queue entry and the strings that tie it to the configuration. The queue reads
 * the identity and the two events, sets a type, then asks for a show; the Request methods raise
 * the same events by hand. The chosen type stays in force until the next SetType, and the alive
 * flag ties running shows to the life of the object.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "features/offers/piggybank/ui/EAutoShowType.h"
#include "ui/popupqueue/IAutoShowController.h"

class IDemandLoader;
class IPiggyBankAvailabilityProvider;
class IPiggyBankUiController;
class IViewProvider;

// The piggy bank's entry in the popup queue: one entry serves the milestone and sale types, and a show
// answers true only once the screen has closed again.
class PiggyBankAutoShow final : public IFeatureAutoShowTrigger, public ITypedAutoShowController {
 public:
  static constexpr const char* FeatureIdConst = "PiggyBank";
  // These three strings are the keys that FromConfigType and ToConfigType translate, so a changed
  // one must match the configuration that names it.
  static constexpr const char* ConfigTypeMilestone1Reached = "piggy_bank_milestone_1_reached";
  static constexpr const char* ConfigTypeMilestone2Reached = "piggy_bank_milestone_2_reached";
  static constexpr const char* ConfigTypeSaleIsAvailable = "piggy_bank_sale_is_available";
  static constexpr const char* AutoMechanicDetail = "auto";
  // Content that must be ready before the view is asked for.
  static constexpr const char* PiggyBankDemandLabels[] = {"feature_piggybank", "feature_monetization"};

  using Inject = engine::di::Deps<IPiggyBankUiController, IViewProvider, IDemandLoader, IPiggyBankAvailabilityProvider>;
  using Interfaces =
      engine::di::Implements<IFeatureAutoShowTrigger, IAutoShowController, ITypedAutoShowController, engine::IDisposable>;

  PiggyBankAutoShow(std::shared_ptr<IPiggyBankUiController> ui, std::shared_ptr<IViewProvider> viewProvider,
                    std::shared_ptr<IDemandLoader> demandLoader,
                    std::shared_ptr<IPiggyBankAvailabilityProvider> availability);
  ~PiggyBankAutoShow() override;

  static EAutoShowType FromConfigType(std::string_view type);
  // The inverse of FromConfigType for the three named types; None has no string of its own.
  static std::string ToConfigType(EAutoShowType type);

  engine::Event<const std::string&>& OnFeatureAutoShowRequested() override { return _onFeatureAutoShowRequested; }
  std::string FeatureId() const override { return FeatureIdConst; }
  std::string Type() const override { return {}; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  engine::Task<bool> ShowAutoAsync() override;
  void Dispose() override;
  // Call it before ShowAutoAsync. An unknown string resets the type to None and does not keep the
  // earlier one.
  void SetType(const std::string& type) override { _currentType = FromConfigType(type); }

  void RequestOnStartAutoShow() { _onBecameAvailable.Raise(std::string()); }
  // Passes the string on unchecked, whereas the enum overload can send only the known types.
  void RequestFeatureTriggerAutoShow(const std::string& type) { _onFeatureAutoShowRequested.Raise(type); }
  void RequestFeatureTriggerAutoShow(EAutoShowType type) { _onFeatureAutoShowRequested.Raise(ToConfigType(type)); }
  EAutoShowType CurrentType() const { return _currentType; }

 private:
  // Static, so that each use of the object goes through self and stands out; after a wait, self
  // may be used only while alive has not expired.
  static engine::Task<bool> ShowAutoCoreAsync(std::weak_ptr<bool> alive, PiggyBankAutoShow* self);

  std::shared_ptr<IPiggyBankUiController> _ui;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::rx::Disposable _availabilitySubscription;
  engine::Event<const std::string&> _onFeatureAutoShowRequested;
  engine::Event<const std::string&> _onBecameAvailable;
  EAutoShowType _currentType = EAutoShowType::None;
  // The value is never read: holding the pointer is the signal, so no other strong copy may be
  // kept.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Makes a second Dispose do nothing, as when the destructor follows an explicit call.
  bool _disposed = false;
};
