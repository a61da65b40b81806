// Keeps the projector of a car's shadow pointing straight down, turned with the car's heading.
#pragma once

#include "vehicle/controller/car_controller.h"

namespace kb {

class Vexa_ShadowRotConst30 : public Component {
 public:
  void OnFirstFrame() override { root = Owner().GetInParents<Vexa_CarControllerV30>(); }
  void OnFrame() override {
    if (root) Owner().SetEuler({90, root->Owner().Euler().y, 0});
  }

 private:
  Ref<Vexa_CarControllerV30> root;
};

}  // namespace kb
