/*
 * Turns a description into objects, with new objects for each build.
 */
#include "engine/ui/element.h"

#include "engine/scene/world.h"

namespace kb::kit {

Object& Element::Build(Object& parent) const { return BuildOn(parent.AddChild(name)); }

Object& Element::Build() const { return BuildOn(NewObject(name)); }

Object& Element::BuildOn(Object& object) const {
  World::Current().Build([&] {
    // The widget and its children come first because a setting may look them up, as Dropdown's
    // does with its caption.
    Widget& widget = addWidget(object);
    for (const Element& child : children) child.Build(object);
    for (const auto& setting : settings) setting(widget);
  });
  return object;
}

}  // namespace kb::kit
