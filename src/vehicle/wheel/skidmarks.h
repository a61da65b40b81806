// The skid marks of a whole scene: a ring of sections, laid by any wheel, and one mesh made from them.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace kb {

/// Its object also carries the MeshRenderer, whose material gives the marks their colour.
class Vexa_Skidmarks30 : public Component {
 public:
  static constexpr int kNoMark = -1;

  int maxMarks = 1024;
  float markWidth = 0.275f;    ///< m
  float groundOffset = 0.02f;  ///< m

  /// Continues the strip that ends at `lastIndex`, or begins one for kNoMark, and returns its new end.
  /// A negative intensity lays nothing.
  int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  struct markSection {
    Vec3 pos{0}, normal{0};
    Vec3 posl{0}, posr{0};  ///< Its edges.
    float intensity = 0;
    int lastIndex = kNoMark;
  };

  markSection& Section(int index) { return skidmarks[index % skidmarks.size()]; }

  std::vector<markSection> skidmarks;
  int numMarks = 0;  ///< Ever laid.
  bool updated = false;
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace kb
