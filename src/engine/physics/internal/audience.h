// Who hears of a collider's contacts and triggers.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace kb::physics {

enum class Hearers {
  kAll,   ///< Hidden ones too, so that whatever began with an enter can end with the exit.
  kLive,  ///< For news sent during a destruction, when others may have had their last call.
};

/// Calls `hook` on the components of the collider's object and of its body's.
template <class News>
void Tell(Collider& collider, Hearers hearers, void (Component::*hook)(News&),
          std::type_identity_t<News>& news) {
  const auto tell = [&](const Object& object) {
    // By index, because a handler may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
      Component& component = *object.Components()[i];
      if (hearers == Hearers::kAll || component.Live())
        Contained(&component, [&] { (component.*hook)(news); });
    }
  };
  const RigidBody* body = collider.Body();
  tell(collider.Owner());
  if (body && &body->Owner() != &collider.Owner()) tell(body->Owner());
}

}  // namespace kb::physics
