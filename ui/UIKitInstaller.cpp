#include "ui/UIKitInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "ui/ColorPresetBundle.h"
#include "ui/SaveFailureNotice.h"

// Until the reward views take the bundle over, the UI kit binds it app-wide. The saves tell the player
// through the kit's message screen when writing fails and when it works again.
void UIKitInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(std::make_shared<ColorPresetBundle>(ColorPresetBundle::Load(presetsFile_)));
  container.BindInterfacesTo<SaveFailureNotice>().AsSingle();
}
