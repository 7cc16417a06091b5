#include "ui/UIKitInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "ui/ColorPresetBundle.h"
#include "ui/SaveFailureNotice.h"

// The UI kit binds the colour presets app-wide, for its widgets and the reward views. The saves tell the
// player through the kit's message screen when writing fails and when it works again.
void UIKitInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(std::make_shared<ColorPresetBundle>(ColorPresetBundle::Load(presetsFile_)));
  container.BindInterfacesTo<SaveFailureNotice>().AsSingle();
}
