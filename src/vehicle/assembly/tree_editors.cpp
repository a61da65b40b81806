/*
 * Applies each edit down the tree, shadow casting over a gathered list of renderers and layers by
 * recursion.
 */
#include "vehicle/assembly/tree_editors.h"

#include "engine/render/mesh_renderer.h"

namespace kb {

void MeshShadowEditor::EditRenderers() {
  if (!editCastingShadows) return;
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>())
    renderer->castsShadows = castShadows;
}

void LayerEditor::SetLayersBelow(Object& object) const {
  for (Object* child : object.Children()) {
    child->layer = layerNo;
    // An object without children ends the descent.
    SetLayersBelow(*child);
  }
}

}  // namespace kb
