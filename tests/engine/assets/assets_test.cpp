/*
 * Checks that unusable JSON raises an AssetError whose message begins with the file name and, once
 * the text parses, the path to the field.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

namespace kb {
namespace {

TEST(Assets, ABadFileIsAnErrorNamingTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"cars": [{"mass": 1400, "paint": "#12345G"}]})", "cars.json: cars[0].paint must be a colour"},
      {R"({"cars": [{"mass": "heavy"}]})", "cars.json: cars[0].mass must be a number"},
      {R"({"cars": [{"mass": 5}]})", "cars.json: cars[0].mass must be from 500 to 3000"},
      {R"({"cars": [{}]})", "cars.json: cars[0].mass is missing"},
      {R"({"cars": 3})", "cars.json: cars must be a list"},
      {R"({"cars": [)", "cars.json: "},
  };
  for (const auto& test : cases) {
    // Parsing, listing and reading a field can each throw, so all of them happen inside the
    // callable. Mass is read before paint, so rows without a paint still fail on their mass.
    const auto read = [&] {
      for (const AssetValue& car : AssetValue::Parse(test.first, "cars.json")["cars"].Items()) {
        car["mass"].Float(500, 3000);
        car["paint"].AsColor();
      }
    };
    EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::StartsWith(test.second)));
  }
}

}  // namespace
}  // namespace kb
