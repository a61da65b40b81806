/*
 * Checks what the key-value store keeps, in memory and on disk: the kind of each value, sums that
 * stop at the ends of an int, deletions, the hold on a folder, and recovery from a damaged file.
 * Tests on disk write through a Prefs in an inner scope and read with a second one after it; the
 * scope matters, because destroying the first writes what is pending and frees the folder.
 */
#include "engine/storage/prefs.h"

#include <climits>
#include <cmath>

#include "temp_folder.h"

namespace kb {
namespace {

using PrefsTest = TempFolder;

// The overloads let std::visit choose the setter that matches the kind held in a PrefValue.
void SetAs(Prefs& prefs, std::string_view key, int value) { prefs.SetInt(key, value); }
void SetAs(Prefs& prefs, std::string_view key, float value) { prefs.SetFloat(key, value); }
void SetAs(Prefs& prefs, std::string_view key, const std::string& value) { prefs.SetString(key, value); }

TEST_F(PrefsTest, AKeyHoldsOneKindOfValue) {
  Prefs prefs;
  EXPECT_EQ(prefs.GetInt("a", 7), 7);
  EXPECT_FALSE(prefs.Find("a"));
  prefs.SetInt("a", 1);
  prefs.SetFloat("a", 1);
  EXPECT_EQ(prefs.Find("a"), PrefValue(1.0F));
  // The float took the place of the int, and GetInt falls back to its default instead of
  // converting 1.0.
  EXPECT_EQ(prefs.GetInt("a", 7), 7);
  EXPECT_EQ(prefs.GetString("a", "none"), "none");
  EXPECT_TRUE(prefs.Commit());
}

// A tally that junk has put at an end of an int stays there, rather than wrapping round.
TEST_F(PrefsTest, AddingToAnIntStopsAtItsEnds) {
  Prefs prefs;
  struct Case {
    std::optional<PrefValue> stored;
    int amount, sum;
  };
  // INT_MAX + 500 stays at INT_MAX, while INT_MIN + INT_MAX is in range and gives -1. A stored
  // float or text counts as 0, even "7", so adding 1 to it gives 1.
  const Case cases[] = {{std::nullopt, 3, 3},      {5, -10, -5},           {INT_MAX, 500, INT_MAX},
                        {INT_MAX - 1, 1, INT_MAX}, {INT_MIN, -1, INT_MIN}, {INT_MIN, INT_MAX, -1},
                        {PrefValue(2.5F), 4, 4},   {PrefValue("7"), 1, 1}};
  for (const auto& [stored, amount, sum] : cases) {
    prefs.DeleteAll();
    if (stored) std::visit([&](const auto& value) { SetAs(prefs, "tally", value); }, *stored);
    EXPECT_EQ(prefs.AddToInt("tally", amount), sum) << amount;
    EXPECT_EQ(prefs.Find("tally"), PrefValue(sum)) << amount;
  }
}

TEST_F(PrefsTest, ValuesComeBackExactlyAndOfTheSameKind) {
  // The length is given because the text holds a zero byte: four single bytes and two Chinese
  // characters of three bytes each make 10.
  const std::string awkward("'\0\xff 停车", 10);
  {
    Prefs prefs(folder / "not" / "there yet");
    prefs.SetInt("int", INT_MIN);
    prefs.SetFloat("tenth", 0.1F);
    // A whole number and the digits "010" below would change kind or lose a zero if values were
    // stored by their look.
    prefs.SetFloat("whole", 3);
    prefs.SetFloat("nan", NAN);
    prefs.SetString("digits", "010");
    prefs.SetString("", "");
    prefs.SetString(awkward, awkward);
  }
  const Prefs prefs(folder / "not" / "there yet");
  EXPECT_EQ(prefs.GetInt("int"), INT_MIN);
  EXPECT_EQ(prefs.GetFloat("tenth"), 0.1F);
  EXPECT_EQ(prefs.GetFloat("whole"), 3);
  // NaN is not equal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
  EXPECT_EQ(prefs.GetString("digits"), "010");
  EXPECT_EQ(prefs.GetString("", "absent"), "");
  EXPECT_EQ(prefs.GetString(awkward), awkward);
}

TEST_F(PrefsTest, DeletionsKeepTheirPlaceAmongOtherChanges) {
  {
    Prefs prefs(folder);
    prefs.SetInt("on disk", 1);
    prefs.Commit();
    prefs.SetInt("waiting", 1);
    prefs.EndFrame();
    prefs.SetInt("this frame", 1);
    // Has to remove values in three states: committed, waiting from an ended frame, and set in
    // this frame. What is set after it stays.
    prefs.DeleteAll();
    prefs.SetInt("kept", 1);
    prefs.SetInt("deleted", 1);
    prefs.Commit();
    // Comes after the last commit, so it reaches the disk only when the Prefs is destroyed.
    prefs.DeleteKey("deleted");
  }
  const Prefs prefs(folder);
  EXPECT_TRUE(prefs.HasKey("kept"));
  for (const char* key : {"on disk", "waiting", "this frame", "deleted"}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
  }
}

TEST_F(PrefsTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
  {
    const Prefs first(folder);
    EXPECT_THROW(Prefs{folder}, FolderInUse);
    // The same folder spelled another way must be recognised.
    EXPECT_THROW(Prefs{folder / "."}, FolderInUse);
  }
  EXPECT_NO_THROW(Prefs{folder});
}

TEST_F(PrefsTest, EachDamagedFileIsSetAsideUntouched) {
  {
    Prefs prefs(folder);
    for (int i = 0; i < 500; ++i) prefs.SetString(std::to_string(i), std::string(100, 'x'));
  }
  const std::string good = Bytes(file);
  // Too short, junk throughout, cut in half, and with the last 4096 bytes zeroed.
  const std::string damaged[] = {
      "x",
      std::string(5000, 'x'),
      good.substr(0, good.size() / 2),
      std::string(good).replace(good.size() - 4096, 4096, 4096, '\0'),
  };
  for (const std::string& bytes : damaged) {
    // The stream is a temporary, so the file is closed before Prefs opens it.
    std::ofstream(file, std::ios::binary) << bytes;
    {
      Prefs prefs(folder);
      EXPECT_FALSE(prefs.HasKey("0"));
      prefs.SetInt("fresh", 1);
    }
    EXPECT_EQ(Prefs(folder).GetInt("fresh"), 1);
  }
  int number = 0;
  for (const std::string& bytes : damaged) {
    // Numbers run from 1 in the order of the damage, so a later copy does not replace an earlier
    // one.
    const std::string aside = file.string() + ".damaged-" + std::to_string(++number);
    EXPECT_TRUE(Bytes(aside) == bytes) << aside;
  }
}

}  // namespace
}  // namespace kb
