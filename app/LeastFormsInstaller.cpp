#include "app/LeastFormsInstaller.h"

#include "engine/di/Container.h"

namespace app {

void LeastFormsInstaller::InstallBindings(engine::di::Container&) {}

}  // namespace app
