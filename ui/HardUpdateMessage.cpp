// The store's forced-update message, declared by platform/HardUpdateControllers.h for the update
// controllers: it shows on the UI kit's overlay, so it is defined here and platform/ includes nothing of ui/.
#include <string>
#include <utility>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "platform/HardUpdateControllers.h"
#include "ui/OverlayUI.h"

namespace {
constexpr const char* kMessageKey = "Main/hard_update_text";
}

void ShowHardUpdateMessage(const std::string& storePageUrl) {
  std::string text = kMessageKey;
  if (auto* locator = ServiceLocator::Instance())
    if (auto localization = locator->Get<ILocalization>()) text = localization->Get(kMessageKey);
  QuickMessageScreenArgs args;
  args.text = std::move(text);
  args.type = QuickMessageType::Info;
  args.autoHide = false;
  args.buttonAction = [storePageUrl] { engine::Application::OpenURL(storePageUrl); };
  OverlayUI::inst().ShowQuickMessage(std::move(args));
}
