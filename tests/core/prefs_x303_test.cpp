/*
 * Pins down the text in which PrefsX303 stores values, and what it does with entries it cannot
 * read. Some tests set values through X and look at the stored bytes; others put bytes into prefs
 * under the same key and read them through X. An array entry is Base64 that begins with a type
 * byte, and its reader refuses another array's type. A change to the byte layout would make
 * existing entries unreadable, which is why it is tested literally as well as by round trips.
 */
#include "core/prefs/prefs_x303.h"

#include <gmock/gmock.h>

#include "core/prefs/base64.h"
#include "core_world.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using X = PrefsX303;
using PrefsX303Test = CoreWorld;

/// A stored bool array: its count, then `stored` bytes of `bits`.
Bytes BoolEntry(std::uint32_t count, std::size_t stored, std::uint8_t bits) {
  Bytes block{2};
  // The count goes in low byte first: 273 becomes 0x11, 0x01, 0, 0. It is written whatever
  // `stored` is, so an entry can claim more values than it holds.
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(count >> 8 * i));
  block.insert(block.end(), stored, bits);
  return block;
}

std::vector<bool> TrueThenFalse(std::size_t trues, std::size_t falses) {
  std::vector<bool> values(trues + falses);
  std::fill_n(values.begin(), trues, true);
  return values;
}

TEST(Base64, PadsEachLengthAndRefusesOtherText) {
  // One byte left over after groups of three needs two padding signs, and two left over need one.
  // The bytes are chosen to bring out + and / too.
  const std::pair<Bytes, const char*> cases[] = {
      {{}, ""}, {{0xFF}, "/w=="}, {{0xFB, 0xF0}, "+/A="}, {{'c', 'a', 'r', 's'}, "Y2Fycw=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // These have a length that is no multiple of four, too much padding, padding before the end, or
  // a space.
  for (const char* text : {"A", "AAA", "A===", "AA=A", "AA A"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST_F(PrefsX303Test, TheStoredBytesAreFixed) {
  const auto stored = [&] { return FromBase64(prefs.GetString("k")); };
  X::SetIntArray("k", {1, -2});
  EXPECT_EQ(stored(), (Bytes{1, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
  X::SetColor("k", {1, 0, 0, 1});
  // A single colour is stored as a float array, type 0, with no count: four floats, low byte
  // first, where 0, 0, 0x80, 0x3F is 1.
  EXPECT_EQ(stored(), (Bytes{0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}));
  X::SetQuaternionArray("k", {Quat(1, 0, 0, 0)});
  // The constructor takes w first but the entry holds it last, so the 1 ends up in the final four
  // bytes.
  EXPECT_EQ(stored(), (Bytes{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}));
  X::SetBoolArray("k", {true, false, true});
  // The first value is the lowest bit: true, false, true gives 1 + 4 = 5, after a four-byte count
  // of 3.
  EXPECT_EQ(stored(), (Bytes{2, 3, 0, 0, 0, 5}));
  X::SetStringArray("k", {"ab", "", "c"});
  // The Base64 part holds the type and one length for each string; the texts follow the bar,
  // joined with nothing between them.
  EXPECT_EQ(prefs.GetString("k"), "AwIAAQ==|abc");
  // The two halves are those of the two's complement form, 0xFFFFFFFE each, so both read as -2 and
  // the high half is not -1.
  X::SetLong("k", -0x1'0000'0002);
  EXPECT_EQ(prefs.GetInt("k_lowBits"), -2);
  EXPECT_EQ(prefs.GetInt("k_highBits"), -2);
}

TEST_F(PrefsX303Test, ValuesComeBackAsTheyWereSet) {
  const auto check = [](auto set, auto get, auto values) {
    EXPECT_TRUE(set("k", values));
    EXPECT_TRUE(get("k", {}, 1) == values);
    // An empty array is a stored value, not an absent one: reading it must not give the one
    // default element asked for.
    EXPECT_TRUE(set("k", {}));
    EXPECT_TRUE(get("k", {}, 1).empty());
  };
  check(X::SetIntArray, X::GetIntArray, std::vector{1, -2});
  check(X::SetFloatArray, X::GetFloatArray, std::vector{0.1f, -2.0f});
  check(X::SetVector2Array, X::GetVector2Array, std::vector{Vec2(1, 2), Vec2(3, 4)});
  check(X::SetVector3Array, X::GetVector3Array, std::vector{Vec3(1, 2, 3), Vec3(4, 5, 6)});
  check(X::SetQuaternionArray, X::GetQuaternionArray, std::vector{Quat(1, 2, 3, 4)});
  check(X::SetColorArray, X::GetColorArray, std::vector{Color{1, 2, 3, 4}, kBlack});
  // Ten values need a second byte, of which only two bits are used.
  check(X::SetBoolArray, X::GetBoolArray, std::vector<bool>{0, 1, 1, 0, 0, 0, 0, 1, 1, 0});
  // A bar inside a string must not be taken for the one that ends the lengths.
  check(X::SetStringArray, X::GetStringArray, std::vector<std::string>{"a|b", "", "停车", "🚗", "é", ""});

  // 0x8000'0000 has a low half that is negative as an int. Extending its sign into the high half
  // on reading would spoil the value.
  for (const std::int64_t value : {INT64_C(-1), INT64_C(0x8000'0000), INT64_MIN, INT64_MAX}) {
    X::SetLong("k", value);
    EXPECT_EQ(X::GetLong("k", 7), value);
  }
  X::SetBool("k", false);
  EXPECT_FALSE(X::GetBool("k", true));
}

TEST_F(PrefsX303Test, DefaultsApplyOnlyToAbsentKeys) {
  EXPECT_TRUE(X::GetBool("k", true));
  EXPECT_EQ(X::GetLong("k", -5), -5);
  EXPECT_EQ(X::GetColor("k"), kClear);
  EXPECT_EQ(X::GetColor("k", kWhite), kWhite);
  EXPECT_EQ(X::GetQuaternion("k").w, 1);
  // The default is repeated as often as the size says, and a negative size counts as none.
  EXPECT_THAT(X::GetIntArray("k", 4, 2), ElementsAre(4, 4));
  EXPECT_TRUE(X::GetIntArray("k", 4, -1).empty());

  X::SetVector3("k", {1, 2, 3});
  // A longer entry serves a shorter type, which takes its leading floats. A colour needs four and
  // finds three, and since the key is present the answer is kClear, not the default passed in.
  EXPECT_EQ(X::GetVector2("k"), Vec2(1, 2));
  EXPECT_EQ(X::GetColor("k", kWhite), kClear);
}

TEST_F(PrefsX303Test, StringsAreMeasuredInUtf16) {
  X::SetStringArray("k", {"停🚗"});
  EXPECT_EQ(prefs.GetString("k"), ToBase64(Bytes{3, 3}) + "|停🚗");

  // The car takes two UTF-16 units, so this is 253 + 2 = 255, the most that a length byte can
  // hold, although it is 257 bytes in UTF-8. One more character is refused, and the entry stored
  // before stays as it was.
  const std::string longest = std::string(253, 'x') + "🚗";
  EXPECT_TRUE(X::SetStringArray("k", {longest}));
  EXPECT_THAT(Logged([&] { EXPECT_FALSE(X::SetStringArray("k", {longest + "x"})); }),
              HasSubstr("Strings cannot be longer than 255 characters when setting k"));
  EXPECT_THAT(X::GetStringArray("k"), ElementsAre(longest));
}

TEST_F(PrefsX303Test, BadEntriesReadAsEmptyAndSayWhy) {
  const auto ints = [] { return X::GetIntArray("k", 1, 1).size(); };
  const auto bools = [] { return X::GetBoolArray("k", true, 1).size(); };
  const auto strings = [] { return X::GetStringArray("k", "x", 1).size(); };
  const char* corrupt = "Corrupt preference file for k";
  // A bool count may run past the stored bits by at most 65,536. One byte covers 8 values, so 8 +
  // 65,537 is corrupt, and 12,500 bytes cover 100,000, so 100,000 + 65,537 is too. Among the
  // strings, lengths 2 and 2 ask for four units of a text of three, and length 1 would cut a
  // surrogate pair in half.
  const std::tuple<std::string, std::function<size_t()>, const char*> cases[] = {
      {"", ints, corrupt},
      {"not base64!!", ints, corrupt},
      {ToBase64(Bytes{1, 0, 0}), ints, corrupt},
      {ToBase64(Bytes{0, 0, 0, 0, 0}), ints, "k is not a Int32 array"},
      {ToBase64(Bytes{2, 0}), bools, corrupt},
      {ToBase64(Bytes{2, 0xFF, 0xFF, 0xFF, 0xFF, 1}), bools, corrupt},
      {ToBase64(BoolEntry(0x7FFF'FFFF, 1, 0xFF)), bools, corrupt},
      {ToBase64(BoolEntry(8 + 65'537, 1, 0xFF)), bools, corrupt},
      {ToBase64(BoolEntry(100'000 + 65'537, 12'500, 0xFF)), bools, corrupt},
      {ToBase64(Bytes{1, 0, 0, 0, 0}), bools, "k is not a boolean array"},
      {ToBase64(Bytes{3}), strings, corrupt},
      {"|abc", strings, corrupt},
      {ToBase64(Bytes{3, 2, 2}) + "|abc", strings, corrupt},
      {ToBase64(Bytes{3, 1}) + "|🚗", strings, corrupt},
      {ToBase64(Bytes{1, 1}) + "|a", strings, "k is not a string array"},
  };
  for (const auto& [text, count, line] : cases) {
    SCOPED_TRACE(text.substr(0, 16));
    prefs.SetString("k", text);
    // Each reader asks for one default element, so a size of 0 shows that a bad entry is not
    // treated as an absent key.
    EXPECT_THAT(Logged([&read = count] { EXPECT_EQ(read(), 0U); }), HasSubstr(line));
  }
}

TEST_F(PrefsX303Test, ABoolArrayIsAsLongAsItsStoredCount) {
  // Values beyond the stored bits read as false, and surplus bits or bytes are ignored. With count
  // 9 and the byte 0x81, the first and eighth values are true and the ninth, which has no bit, is
  // false. The long rows sit exactly on the allowance of 65,536 missing values.
  const std::pair<Bytes, std::vector<bool>> cases[] = {
      {{2, 9, 0, 0, 0, 0x81}, {1, 0, 0, 0, 0, 0, 0, 1, 0}},
      {{2, 12, 0, 0, 0}, std::vector<bool>(12)},
      {{2, 3, 0, 0, 0, 0xFF, 0xFF}, {1, 1, 1}},
      {{2, 0, 0, 0, 0, 0xFF}, {}},
      {{2, 0x11, 0x01, 0, 0, 0x02},
       [] {
         std::vector<bool> values(273);
         values[1] = true;
         return values;
       }()},
      {BoolEntry(8 + 65'536, 1, 0xFF), TrueThenFalse(8, 65'536)},
      {BoolEntry(100'000, 12'500, 0xFF), TrueThenFalse(100'000, 0)},
      {BoolEntry(100'000 + 65'536, 12'500, 0xFF), TrueThenFalse(100'000, 65'536)},
  };
  for (const auto& [bytes, values] : cases) {
    SCOPED_TRACE(ToBase64(bytes).substr(0, 12));
    prefs.SetString("k", ToBase64(bytes));
    EXPECT_EQ(Logged([&want = values] { EXPECT_EQ(X::GetBoolArray("k", true, 1), want); }), "");
  }
  // However long, what the writer stores comes back, down to the last bits of a part-filled byte.
  std::vector<bool> longest(100'003);
  // 100,003 is 12,500 full bytes and three bits. The last index, 100,002, is a multiple of three,
  // so the final bit is true and its loss would show.
  for (std::size_t i = 0; i < longest.size(); i += 3) longest[i] = true;
  X::SetBoolArray("k", longest);
  EXPECT_EQ(X::GetBoolArray("k"), longest);
}

TEST_F(PrefsX303Test, ShowArrayTypeNamesTheTypeByte) {
  // Even an empty array stores its type byte, which is enough to name it.
  X::SetVector3Array("k", {});
  EXPECT_THAT(Logged([] { X::ShowArrayType("k"); }), HasSubstr("k is a Vector3 array"));
  prefs.SetString("k", ToBase64(Bytes{8}));
  EXPECT_THAT(Logged([] { X::ShowArrayType("k"); }), HasSubstr("Corrupt"));
}

}  // namespace
}  // namespace kb
