// Components that change one thing about every object below them.
#pragma once

#include "engine/scene/object.h"

namespace kb {

/// Acts once by itself, when created or at its first frame, unless it is to be called.
class TreeEditor : public Component {
 public:
  bool useStart = false;
  bool callManually = false;

  void OnCreate() override {
    if (!callManually && !useStart) Edit();
  }
  void OnFirstFrame() override {
    if (!callManually && useStart) Edit();
  }

 private:
  virtual void Edit() = 0;
};

/// A renderer's shadows can only be switched where they are cast: every lit surface receives them.
class MeshShadowEditor : public TreeEditor {
 public:
  bool editCastingShadows = false;
  bool castShadows = false;

  void EditRenderers();

 private:
  void Edit() override { EditRenderers(); }
};

class LayerEditor : public TreeEditor {
 public:
  explicit LayerEditor(int layerNo, bool manually = false) : layerNo(layerNo) { callManually = manually; }

  int layerNo;

  /// Its own object keeps its layer.
  void EditLayers() { SetLayersBelow(Owner()); }

 private:
  void Edit() override { EditLayers(); }
  void SetLayersBelow(Object& object) const;
};

}  // namespace kb
