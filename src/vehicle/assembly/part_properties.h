// What the garage's catalogue knows of a rim, a tyre, a spoiler or a hood.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kb {

class PartProperties : public Component {
 public:
  PartProperties(std::string partNo, int price) : partNo(std::move(partNo)), price(price) {}

  std::string partNo;
  int price;
};

}  // namespace kb
