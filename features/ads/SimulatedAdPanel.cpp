/*
 * Opens and closes the shared message screen in step with the local ad SDK's show state. The
 * constructor subscribes to ShowStateChanged, and each start of an ad opens the screen and
 * launches a detached countdown. That countdown ends with the ad, with the panel, or when _opening
 * moves past the number it was given.
 */
#include "features/ads/SimulatedAdPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "ui/OverlayUI.h"
#include "ui/screens/MessageScreen.h"

namespace {

bool InWindow() {
  const engine::Player* player = engine::Player::Current();
  const engine::IPlatformBackend* backend = player ? player->Backend() : nullptr;
  return backend && !backend->IsHeadless();
}

// Counts the panel's text down while its opening is the current one and the ad runs.
engine::Task<> CountDown(std::shared_ptr<bool> alive, std::shared_ptr<sdk::ads::LocalFirstMediationSdk> sdk,
                         engine::Ref<MessageScreen> screen, std::string heading, std::string closesIn,
                         double seconds, const int* opening, int mine) {
  const double end = engine::Time::realtimeSinceStartupAsDouble() + seconds;
  // The order matters: opening points into the panel, so alive must be read first, and a false
  // value keeps the pointer from being followed.
  while (*alive && *opening == mine && sdk->IsShowing() && screen) {
    const double left = std::max(0.0, end - engine::Time::realtimeSinceStartupAsDouble());
    std::string line = closesIn;
    // Rounded up, so 2.4 s left reads as 3 and 0 appears only when the time is over.
    if (const auto at = line.find("{0}"); at != std::string::npos)
      line.replace(at, 3, std::to_string(static_cast<int>(std::ceil(left))));
    if (screen->messageText) screen->messageText->SetText(heading + "\n" + line);
    co_await engine::Delay(engine::WaitDuration(0.1), engine::TimeKind::Realtime);
  }
}

}  // namespace

SimulatedAdPanel::SimulatedAdPanel(std::shared_ptr<sdk::ads::IFirstMediationSdk> sdk,
                                   engine::di::Lazy<ILocalization> localization)
    : _sdk(std::dynamic_pointer_cast<sdk::ads::LocalFirstMediationSdk>(sdk)), _localization(std::move(localization)) {
  // The cast gives null for any other SDK, and the panel then never subscribes.
  if (_sdk)
    _token = _sdk->ShowStateChanged.Subscribe([this](const std::string&, bool showing) { OnShowChanged(showing); });
}

SimulatedAdPanel::~SimulatedAdPanel() { Dispose(); }

void SimulatedAdPanel::Dispose() {
  *_alive = false;
  if (_sdk && _token) _sdk->ShowStateChanged.Unsubscribe(_token);
  _token = 0;
  _sdk = nullptr;
}

void SimulatedAdPanel::OnShowChanged(bool showing) {
  MessageScreen* screen = OverlayUI::inst().messageScreen.get();
  if (!showing) {
    ++_opening;
    // The screen is shared, so it is closed only if this panel opened it.
    if (_shown && screen) screen->Show(false);
    _shown = false;
    return;
  }
  const auto& show = _sdk->CurrentShow();
  if (!show || !screen || !InWindow()) return;
  const auto localization = _localization.Value();
  std::string heading = show->format + (show->placement.empty() ? "" : " · " + show->placement);
  MessageArgs args;
  args.title = localization->Get(TitleKey);
  args.message = heading;
  screen->Open(args);
  screen->Show(true);
  _shown = true;
  // Closing raises the number too: the first ad runs as 1, its end makes it 2 and the next ad runs
  // as 3, so a countdown still asleep from the first stops when it wakes.
  const int opening = ++_opening;
  CountDown(_alive, _sdk, engine::Ref<MessageScreen>(screen), std::move(heading),
            localization->Get(ClosesInKey), show->seconds, &_opening, opening)
      .Forget();
}
