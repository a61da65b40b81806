/*
 * Builds the services as at startup and compares the player's record and the car prices with the
 * catalogue, then feeds the catalogue reader faulty entries and checks the message for each. The
 * world needs its preferences, device, analytics and sounds before the services are built.
 */
#include "content/startup/services.h"

#include <gmock/gmock.h>

#include "content/sounds/sound_library.h"
#include "content/startup/car_catalogue.h"
#include "core/record/data_manager.h"
#include "core/startup/remote_config_control.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"
#include "support/recorded_analytics.h"

namespace kb {
namespace {

TEST(Services, ANewPlayerOwnsTheFirstCarAndTheServicesOutliveTheScene) {
  World world;
  world.Add<Prefs>();
  world.Add<Device>();
  RecordedAnalytics::AddTo(world);
  DefineSounds(world.resources);
  world.Build(BuildServices);
  // An empty second scene: whatever is still there after it loads has outlived the scene that
  // built it.
  world.AddScene({.name = "Next", .build = [] {}});
  world.LoadScene("Next");
  world.Settle();

  EXPECT_TRUE(RemoteConfigControl::instance);
  ASSERT_TRUE(Data_Manager::Instance);
  const Data_Manager& manager = *Data_Manager::Instance;
  const std::vector<CatalogueCar> cars = ReadCarCatalogue();
  // One index serves the catalogue and the manager's lists, so their order must agree. A list that
  // is too short makes at() throw.
  for (size_t i = 0; i < cars.size(); ++i) {
    EXPECT_EQ(manager.data.list_unlock.items.at(i).unlock, i == 0);
    EXPECT_EQ(manager.data.data_car.at(i).color, cars[i].colour);
    EXPECT_EQ(manager.Data_Car.list_Data.at(i).priceCoin, cars[i].coins);
    EXPECT_EQ(manager.Data_Car.list_Data.at(i).priceAds, cars[i].videos);
  }
}

TEST(CarCatalogue, AFaultyEntryIsNamed) {
  const auto car = [](std::string_view id, int coins) {
    // Doubled braces are how fmt writes a single one, so this gives a JSON object with the id and
    // the coins filled in.
    return fmt::format(R"({{"id":"{}","name":"A","body":"saloon","colour":"#102030","coins":{},"videos":0}})",
                       id, coins);
  };
  const std::pair<std::string, const char*> cases[] = {{"", "at least one car"},
                                                       {car("10", 0), "three digits"},
                                                       {car("010", 0) + "," + car("010", 0), "earlier car"},
                                                       {car("010", -1), "coins"}};
  for (const auto& [cars, problem] : cases) {
    const AssetValue file = AssetValue::Parse(fmt::format(R"({{"cars":[{}]}})", cars), "catalogue.json");
    EXPECT_THAT([&] { ReadCarCatalogue(file); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace kb
