#include "vehicle/settings.h"

#include "engine/scene/world.h"

namespace kb {

// Without the resource, cars run on the defaults: silent and without effects.
Vexa_Settings30& Vexa_Settings30::Instance() {
  Resources& resources = World::Current().resources;
  if (!resources.Has(kResourcePath)) {
    resources.Define<Vexa_Settings30>(kResourcePath, [] { return std::make_shared<Vexa_Settings30>(); });
  }
  return *resources.Load<Vexa_Settings30>(kResourcePath);
}

}  // namespace kb
