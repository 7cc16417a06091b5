/*
 * Builds the raid's stage screens on one canvas and tracks which of them are open. Most calls
 * first go through EnsureBuilt, which does the building once and fills the map that showing,
 * closing and finding look into. A second map holds the open flags: ShowScreen raises a flag, and
 * CloseScreen or the screen's own close event lowers it. ShowScreenAndWaitClose polls that flag,
 * and ResetScreens drops everything so that the next request builds anew.
 */
#include "features/raids/RaidStageScreensLeastForm.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidStageScreenTemplates.h"
#include "ui/UINodes.h"

namespace {

// Over the board HUD and its windows.
constexpr int kRaidScreensSortingOrder = 150;

}  // namespace

// The root is kept across scene loads, so no scene change removes it; it has to be destroyed here,
// and the screens under it go with it.
RaidStageScreensLeastForm::~RaidStageScreensLeastForm() {
  if (_root) engine::Object::Destroy(*_root);
}

// Const because the const queries build on demand too, which is why the root and the screen map
// are mutable. The root doubles as the "already built" mark.
void RaidStageScreensLeastForm::EnsureBuilt() const {
  if (_root) return;
  engine::GameObject& root = engine::GameObject::CreateUI("RaidScreens");
  engine::Object::DontDestroyOnLoad(root);
  ui_nodes::ScreenCanvas(root, kRaidScreensSortingOrder);
  _root = &root;
  _screens.clear();
  const std::pair<ERaidScreenType, const char*> built[] = {
      {ERaidScreenType::BeforeFightScreen, RaidStageScreenTemplates::BeforeFight},
      {ERaidScreenType::FightScreen, RaidStageScreenTemplates::Fight},
      {ERaidScreenType::PerksScreen, RaidStageScreenTemplates::Perks},
      {ERaidScreenType::PerksSelectionScreen, RaidStageScreenTemplates::PerksSelection},
      {ERaidScreenType::EnemyInfoScreen, RaidStageScreenTemplates::EnemyInfo},
      {ERaidScreenType::PerksForAdScreen, RaidStageScreenTemplates::PerksForAd},
      {ERaidScreenType::ReviveScreen, RaidStageScreenTemplates::Revive},
      {ERaidScreenType::HealForAdScreen, RaidStageScreenTemplates::HealForAd},
      {ERaidScreenType::CompleteRaidScreen, RaidStageScreenTemplates::Complete},
  };
  // The close callback changes the open flags and raises the event, neither of which is mutable,
  // so it needs a non-const pointer.
  auto* self = const_cast<RaidStageScreensLeastForm*>(this);
  for (const auto& [type, key] : built) {
    const engine::Template found = engine::Templates::Find(key);
    // A type without a template stays out of the map: ShowScreen then logs a warning and
    // FindScreen returns none, while the other screens still work.
    if (!found.IsValid()) continue;
    auto* screen = engine::Instantiate(found, &root.transform()).GetComponent<UIScreen>();
    if (!screen) continue;
    _screens[type] = screen;
    const ERaidScreenType id = type;
    screen->OnEvent.Subscribe(self, [self, id](const ScreenEvent& e) {
      if (e.type != ScreenEventType::AfterClose) return;
      // Lowered before the event goes out, so a listener that asks HasOpenScreens no longer counts
      // this screen.
      self->_openScreens[id] = false;
      self->_onScreenClosed.Raise(id);
    });
  }
  const engine::Template endFight = engine::Templates::Find(RaidStageScreenTemplates::EndFight);
  if (endFight.IsValid())
    _endFight = engine::Instantiate(endFight, &root.transform()).GetComponent<EndRaidFightScreen>();
}

// Asking is enough to trigger the build. The end-of-fight view does not count, as it is kept
// outside the map.
bool RaidStageScreensLeastForm::IsReady() const {
  EnsureBuilt();
  return !_screens.empty();
}

bool RaidStageScreensLeastForm::HasOpenScreens() const {
  for (const auto& [type, open] : _openScreens)
    if (open) return true;
  return false;
}

engine::Ref<EndRaidFightScreen> RaidStageScreensLeastForm::EndFightScreen() const {
  EnsureBuilt();
  return _endFight;
}

engine::Ref<engine::Transform> RaidStageScreensLeastForm::RaidUiRoot() const {
  EnsureBuilt();
  return _root ? engine::Ref<engine::Transform>(&_root->transform()) : engine::Ref<engine::Transform>();
}

void RaidStageScreensLeastForm::ShowScreen(ERaidScreenType type) {
  EnsureBuilt();
  const auto found = _screens.find(type);
  if (found == _screens.end() || !found->second) {
    engine::Log::Warning("[RaidScreenController] Screen " + engine::Enum::ToString(type) + " not found!");
    return;
  }
  found->second->Show(true);
  _openScreens[type] = true;
}

void RaidStageScreensLeastForm::CloseScreen(ERaidScreenType type) {
  EnsureBuilt();
  const auto found = _screens.find(type);
  if (found == _screens.end() || !found->second) return;
  found->second->Show(false);
  // Lowered at once, without waiting for the screen's AfterClose event, so a pending
  // ShowScreenAndWaitClose may end before OnScreenClosed is raised.
  _openScreens[type] = false;
}

// A type that has no screen gets no flag, and a missing flag counts as closed, so the wait ends
// instead of hanging. ResetScreens ends a pending wait the same way.
engine::Task<> RaidStageScreensLeastForm::ShowScreenAndWaitClose(ERaidScreenType type) {
  ShowScreen(type);
  engine::Task<> closed = engine::WaitUntil([this, type] {
                            const auto found = _openScreens.find(type);
                            return found == _openScreens.end() || !found->second;
                          }).AsTask();
  co_await closed;
}

engine::Ref<UIScreen> RaidStageScreensLeastForm::FindScreen(ERaidScreenType type) const {
  EnsureBuilt();
  const auto found = _screens.find(type);
  return found == _screens.end() ? engine::Ref<UIScreen>() : found->second;
}

void RaidStageScreensLeastForm::ResetScreens() {
  if (_root) engine::Object::Destroy(*_root);
  _root = nullptr;
  _endFight = nullptr;
  _screens.clear();
  _openScreens.clear();
}
