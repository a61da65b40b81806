// The description of a piece of a screen, from which objects and widgets are built. kit.h makes them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tweens.h"

namespace kb::kit {

class Element;
using Elements = std::vector<Element>;

/// A widget of any type, with its settings and its children.
class Element {
 public:
  /// Makes the objects, under `parent`. It can be built any number of times.
  Object& Build(Object& parent) const;
  /// Makes them at the top of the current scene, as befits a screen.
  Object& Build() const;

 protected:
  Element(std::string name, Widget& (*addWidget)(Object&)) : name(std::move(name)), addWidget(addWidget) {}

  std::string name;
  Elements children;
  std::vector<std::function<void(Widget&)>> settings;  ///< Applied in order, once the children exist.
  Widget& (*addWidget)(Object&);

 private:
  Object& BuildOn(Object& object) const;
};

/// An element whose widget is a T. Its settings chain; one that a T does not have fails to compile.
template <typename T>
class Node : public Element {
 public:
  explicit Node(std::string name = "Widget")
      : Element(std::move(name), [](Object& object) -> Widget& { return object.Add<T>(); }) {}

  /// One whose widget is a subclass that callers need not know.
  template <std::derived_from<T> Actual>
  static Node Of(std::string name) {
    Node node(std::move(name));
    node.addWidget = [](Object& object) -> Widget& { return object.Add<Actual>(); };
    return node;
  }

  /// Anything that has no setting of its own: `.With([](Image& image) { image.softness = 8; })`.
  template <typename Function>
  Node&& With(Function function) {
    settings.push_back(
        [function = std::move(function)](Widget& widget) { function(static_cast<T&>(widget)); });
    return std::move(*this);
  }
  /// Sets any field: `.Set(&Image::fillFrom, FillFrom::kClockwise)`.
  template <typename Field, typename Owner>
  Node&& Set(Field Owner::*field, const std::type_identity_t<Field>& value) {
    return With([field, value](T& widget) { widget.*field = value; });
  }

  // The object.
  Node&& Name(std::string text) {
    name = std::move(text);
    return std::move(*this);
  }
  /// Points a handle at the widget, its object or another component of it, when it is built.
  template <typename Target>
  Node&& Bind(Ref<Target>& handle) {
    return With([&handle](T& widget) {
      if constexpr (std::is_same_v<Target, Object>) {
        handle = &widget.Owner();
      } else {
        handle = widget.Owner().template Get<Target>();
      }
    });
  }
  Node&& Hidden(bool hidden = true) {
    return With([hidden](T& widget) { widget.Owner().SetActive(!hidden); });
  }
  Node&& Children(Elements more) {
    for (Element& child : more) children.push_back(std::move(child));
    return std::move(*this);
  }

  // Its place. Either length may be kFit or kFill.
  Node&& Size(float width, float height) { return Set(&Widget::size, {width, height}); }
  Node&& Width(float width) {
    return With([width](T& widget) { widget.size.x = width; });
  }
  Node&& Height(float height) {
    return With([height](T& widget) { widget.size.y = height; });
  }
  Node&& Fill() { return Size(kFill, kFill); }
  Node&& Grow(float share = 1) { return Set(&Widget::grow, share); }
  Node&& At(Vec2 point, Vec2 offset = Vec2{0}) {
    return Set(&Widget::anchor, point).Offset(offset.x, offset.y);
  }
  Node&& Offset(float x, float y) { return Set(&Widget::offset, {x, y}); }
  Node&& Floating() { return Set(&Widget::floating, true); }
  Node&& Rotation(float degrees) { return Set(&Widget::rotation, degrees); }
  Node&& Alpha(float alpha) { return Set(&Widget::alpha, alpha); }

  // Its entrance: played in real time, whenever it is shown.
  Node&& FadeIn(float from = 0) { return Enter<AlphaTween>(from, 1.0f); }
  /// From this far away to the offset it has been given.
  Node&& SlideIn(Vec2 from) {
    return With(
        [from](T& widget) { AddEntrance<PositionTween>(widget, widget.offset + from, widget.offset); });
  }
  Node&& PopIn() { return Enter<ScaleTween>(Vec2{0.92f}, Vec2{1}); }

  // Its children's places.
  Node&& Gap(float gap) { return Set(&Widget::gap, gap); }
  Node&& Padding(float all) { return Padding(all, all); }
  Node&& Padding(float sides, float topAndBottom) { return Set(&Widget::padding, {sides, topAndBottom}); }
  Node&& Align(Vec2 point) { return Set(&Widget::align, point); }

  // Labels and images.
  Node&& Tint(Color color) { return Set(&T::color, color); }
  Node&& Gradient(Color top, Color bottom) { return Tint(top).Set(&T::bottomColor, bottom); }
  Node&& Radius(float radius) { return Set(&T::cornerRadius, radius); }
  Node&& Border(float width, Color color) { return Set(&T::borderWidth, width).Set(&T::borderColor, color); }
  Node&& Centred() {
    return With([](T& label) { label.style.align = TextAlign::kCentre; });
  }
  /// Breaks a label's lines at this width, or with kFill at its parent's.
  Node&& Wrap(float width = kFill) {
    return Width(width).With([](T& label) { label.style.wrap = true; });
  }

  // Controls. A handler takes the event's arguments; `Calling` makes one from a component's method.
  Node&& OnClick(const std::string& handlerName, Handlers<>::Function handler) {
    return On(&T::onClick, handlerName, std::move(handler));
  }
  Node&& OnPress(const std::string& handlerName, Handlers<bool>::Function handler) {
    return On(&T::onPress, handlerName, std::move(handler));
  }
  /// A slider's, a toggle's or a dropdown's.
  template <typename Function>
  Node&& OnChange(const std::string& handlerName, Function handler) {
    return On(&T::onValueChanged, handlerName, std::move(handler));
  }
  /// Any event: `.On(&Control::onDrag, "Orbit.OnDrag", Calling(orbit, &Orbit::OnDrag))`.
  template <typename Event, typename Function>
  Node&& On(Event event, const std::string& handlerName, Function handler) {
    return With([event, handlerName, handler = std::move(handler)](T& control) {
      (control.*event).Add(handlerName, handler);
    });
  }
  Node&& Key(KeyRole role) {
    return With([role](T& control) { control.keys.push_back({.role = role}); });
  }
  Node&& Disabled(bool disabled = true) { return Set(&T::interactable, !disabled); }
  Node&& Selected(bool selected = true) { return Set(&T::selected, selected); }
  Node&& Locked(bool locked = true) { return Set(&T::locked, locked); }

 private:
  template <typename Tween, typename Value>
  Node&& Enter(Value from, Value to) {
    return With([from, to](T& widget) { AddEntrance<Tween>(widget, from, to); });
  }

  template <typename Tween, typename Value>
  static void AddEntrance(Widget& widget, Value from, Value to) {
    Object& object = widget.Owner();
    object.Add<Tween>(from, to, Clock::kReal).duration = theme::kTransitionTime;
    if (!object.Get<Entrance>()) object.Add<Entrance>();
  }
};

}  // namespace kb::kit
