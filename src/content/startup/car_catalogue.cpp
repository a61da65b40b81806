/*
 * Turns the parsed catalogue into a list of cars in file order, checking ids and prices on the
 * way. A fault is reported through the very value that holds it, which is how the error can name
 * the field.
 */
#include "content/startup/car_catalogue.h"

#include <algorithm>

namespace kb {
namespace {

std::string ReadId(const AssetValue& value, const std::vector<CatalogueCar>& earlier) {
  std::string id = value.Text();
  if (id.size() != 3 || id.find_first_not_of("0123456789") != std::string::npos) {
    value.Fail("must be three digits");
  }
  if (std::ranges::count(earlier, id, &CatalogueCar::id) > 0) value.Fail("belongs to an earlier car");
  return id;
}

int ReadPrice(const AssetValue& value) {
  if (value.Int() < 0) value.Fail("must not be negative");
  return value.Int();
}

}  // namespace

std::vector<CatalogueCar> ReadCarCatalogue(const AssetValue& file) {
  std::vector<CatalogueCar> cars;
  for (const AssetValue& car : file["cars"].Items()) {
    // The id is read before push_back adds the car, so `cars` holds only earlier ones and a car
    // cannot clash with itself.
    cars.push_back({.id = ReadId(car["id"], cars),
                    .name = car["name"].Text(),
                    .body = car["body"].Text(),
                    .colour = car["colour"].AsColor(),
                    .coins = ReadPrice(car["coins"]),
                    .videos = ReadPrice(car["videos"])});
  }
  if (cars.empty()) file["cars"].Fail("must hold at least one car");
  return cars;
}

}  // namespace kb
