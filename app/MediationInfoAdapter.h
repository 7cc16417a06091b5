/*
 * Declares the adapter through which code that knows only the analytics enumeration reads the
 * network of the ads controller.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/offers/IAdsController.h"
#include "platform/IMediationInfoProvider.h"


// The mediation network of the ads controller; undefined without one.
class MediationInfoAdapter final : public IMediationInfoProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IAdsController>>;
  using Interfaces = engine::di::Implements<IMediationInfoProvider>;
  explicit MediationInfoAdapter(std::shared_ptr<IAdsController> ads);

  Analytics::Shared::EMediationSource MediationSource() const override;

 private:
  // May be null, as the dependency is declared Optional; MediationSource() checks it on each call.
  std::shared_ptr<IAdsController> _ads;
};
