// Services that lie outside the game, such as advertisements. The game knows only their interfaces; the
// platform provides each. All callbacks arrive on the main thread.
#pragma once

#include <memory>
#include <utility>

#include "engine/scene/system.h"

namespace kb {

class OutsideService {
 public:
  virtual ~OutsideService() = default;

  /// At the start of every frame: the moment to deliver callbacks.
  virtual void Update() {}
};

/// Add one to the world for each interface.
template <class Interface>
class Provided : public System {
 public:
  explicit Provided(std::unique_ptr<Interface> service) : provider(std::move(service)) {}

  void BeginFrame() override { provider->Update(); }

  const std::unique_ptr<Interface> provider;
};

/// The running world's provider of an interface.
template <class Interface>
Interface& Outside() {
  return *Service<Provided<Interface>>().provider;
}

}  // namespace kb
