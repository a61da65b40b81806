/*
 * Stores one numbered car's build under keys without a player's name, runs the update and looks
 * for the same build under keys that begin with the name.
 */
#include "garage/update_game.h"

#include <gtest/gtest.h>

#include <set>

#include "core/prefs/prefs_x303.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

TEST(UpdateGame, CopiesEachNumberedCarsBuildUnderItsPlayersName) {
  World world;
  Prefs& prefs = world.Add<Prefs>();
  PrefsX303::SetStringArray("PlayerNames", {"Ann", "Bob"});
  // The number list has a single entry, so "040" becomes "0401" and "050" has no number to go with
  // it.
  PrefsX303::SetStringArray("AnnMyCarsID", {"040", "050"});
  PrefsX303::SetStringArray("AnnMyCarsNo", {"1"});
  prefs.SetString("0401CurrentRimID", "070");
  prefs.SetInt("0401StockECULevel", 3);
  prefs.SetFloat("0401CurrentCamber", 2.5f);
  prefs.SetString("0401CurrentSideWindowStickerID", "004");
  PrefsX303::SetColor("0401CurrentHoodColor", {1, 0, 0, 1});

  // A set, so a key read twice counts once. The copies begin with "Ann" and stay out of the count.
  std::set<std::string> keys;
  prefs.keyRead.Connect([&](std::string_view key) {
    if (key.starts_with("0401")) keys.emplace(key);
  });
  UpdateGame::UpdateCareerCurrentCarBug();

  EXPECT_EQ(std::ssize(keys), 20 + 25 + 40 + 21) << "texts, ints, floats and colours";
  EXPECT_EQ(prefs.GetString("Ann0401CurrentRimID"), "070");
  EXPECT_EQ(prefs.GetInt("Ann0401StockECULevel"), 3);
  EXPECT_EQ(prefs.GetFloat("Ann0401CurrentCamber"), 2.5f);
  EXPECT_EQ(PrefsX303::GetColor("Ann0401CurrentHoodColor"), (Color{1, 0, 0, 1}));
  // The sticker is not carried over: "004" becomes "000".
  EXPECT_EQ(prefs.GetString("Ann0401CurrentSideWindowStickerID"), "000");
  // The source has no such key. Reading 0 and not the fallback -1 shows that the copy was written
  // anyway.
  EXPECT_EQ(prefs.GetFloat("Ann0401StockTorque", -1), 0);
  EXPECT_FALSE(prefs.HasKey("Ann050CurrentRimID"));
}

}  // namespace
}  // namespace kb
