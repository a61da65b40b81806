/*
 * Finds a prop's maker by kind in one table, merged from the families on first use; for a kind
 * listed twice the earlier family wins.
 */
#include "art/world/props/catalogue.h"

namespace kb::outdoors {

PropMaker FindProp(std::string_view kind) {
  static const PropKinds kinds = [] {
    PropKinds all;
    for (const auto family :
         {Plants, StreetProps, CityLandmarks, PortProps, AirportProps, FarmProps, StuntProps})
      all.merge(family());
    return all;
  }();
  const auto found = kinds.find(kind);
  return found == kinds.end() ? nullptr : found->second;
}

}  // namespace kb::outdoors
