#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "ui/consent/IPolicyWindowController.h"

class ILocalization;
class IViewProvider;
class PolicyWindowView;

// Loads the policy window on the first request, keeps it for the controller's life and shows the asked
// document's texts in it. A view that does not load fails the request and changes nothing else.
class PolicyWindowController final : public IPolicyWindowController {
 public:
  static constexpr const char* PrivacyTitleKey = "Main/policy.header";
  static constexpr const char* PrivacyBodyKey = "Main/policy.information";
  static constexpr const char* TermsTitleKey = "Main/terms_of_use.header";
  static constexpr const char* TermsBodyKey = "Main/terms_of_use.information";

  using Inject = engine::di::Deps<IViewProvider, ILocalization>;
  using Interfaces = engine::di::Implements<IPolicyWindowController>;
  PolicyWindowController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<ILocalization> localization);

  engine::Task<> ShowPrivacyPolicyAsync() override;
  engine::Task<> ShowTermsOfUseAsync() override;

 private:
  engine::Task<> ShowAsync(const char* titleKey, const char* bodyKey);
  engine::Task<PolicyWindowView*> EnsureViewAsync();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<ILocalization> _localization;
  engine::Ref<PolicyWindowView> _view;
};
