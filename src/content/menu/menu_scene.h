// The scene that the splash leads to. So far it holds only the title over the seafront.
#pragma once

namespace kb {

void BuildMenuScene();

}  // namespace kb
