// A list of callbacks through which a lower layer tells a higher one that something happened.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace kb {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  /// Calls `handler` for as long as `listener` lives.
  void Connect(Referent& listener, Handler handler) {
    std::erase_if(connections, [](const Connection& connection) { return !connection.Alive(); });
    connections.push_back({&listener, true, std::move(handler)});
  }

  /// Calls `handler` for as long as the signal lives.
  void Connect(Handler handler) { connections.push_back({nullptr, false, std::move(handler)}); }

  void Clear() { connections.clear(); }

  void Emit(Args... args) const {
    const std::vector<Connection> current = connections;  // A handler may connect or clear.
    for (const Connection& connection : current) {
      if (connection.Alive()) Contained(connection.listener.Get(), [&] { connection.handler(args...); });
    }
  }

 private:
  struct Connection {
    Ref<Referent> listener;
    bool hasListener = false;
    Handler handler;

    bool Alive() const { return !hasListener || listener; }
  };

  std::vector<Connection> connections;
};

}  // namespace kb
