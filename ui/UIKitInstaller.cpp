#include "ui/UIKitInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "ui/ColorPresetBundle.h"

// Until the reward views take the bundle over, the UI kit binds it app-wide.
void UIKitInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(std::make_shared<ColorPresetBundle>(ColorPresetBundle::Load(presetsFile_)));
}
