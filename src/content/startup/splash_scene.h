// The game's first screen: the title over the seafront, a progress bar and the version.
#pragma once

namespace kb {

void BuildSplashScene();

}  // namespace kb
