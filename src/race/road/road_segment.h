// One length of the endless road, which is joined to the next by its entry and exit points.
#pragma once

#include "engine/scene/object.h"

namespace kb {
class MeshRenderer;
}

namespace kb::race {

class RoadSegment : public Component {
 public:
  Ref<MeshRenderer> firstRenderer;  ///< The piece of road that it begins with.
  Ref<MeshRenderer> lastRenderer;

  void SetWorldFirstPosition(Vec3 point) { Owner().SetPosition(point - offsetFirst); }
  Vec3 GetWorldFirstPosition() const { return Owner().Position() + offsetFirst; }
  Vec3 GetWorldLastPosition() const { return Owner().Position() + offsetLast; }

  void OnCreate() override;

 private:
  Vec3 offsetFirst{0};
  Vec3 offsetLast{0};
};

}  // namespace kb::race
