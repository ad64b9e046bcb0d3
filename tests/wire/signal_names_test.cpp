#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "wire/SignalNames.h"

namespace {

using StrFn = std::function<std::string(int)>;

struct Table {
  int number, count;
  StrFn str;
};

const Table kTables[] = {
    {1, kTable01Count, GetTable01Str},
    {2, kTable02Count, GetTable02Str},
    {3, kTable03Count, GetTable03Str},
};

std::string Padded(const std::string& name) { return name + std::string(16 - name.size(), ' '); }

struct StrCase {
  int table, code;
  const char* name;
};

TEST(SignalNames, CodeToName) {
  // clang-format off
  const StrCase cases[] = {
      {1, 0, "Zero ('0')"},      {1, 2, "InService"},        {1, 44, "SystemFail_tf"},
      {1, 45, "Timer_A"},        {1, 46, "! Timer_A"},       {1, 48, "! Timer_A (m/s)"},
      {1, 71, "DigFldInput_1"},  {1, 101, "PLC_Input_16"},   {1, 102, "StarterOutp_1"},
      {1, 108, "DC BrakingF"},   {1, 129, "MainTrip"},       {1, 130, "!MainTrip"},
      {2, 0, "Zero ('0')"},      {2, 1, "One ('1')"},        {2, 2, "DigFldInput_1"},
      {2, 16, "DigFldInput_15"}, {2, 17, "PLC_Input_1"},     {2, 32, "PLC_Input_16"},
      {3, 2, "InService"},       {3, 3, "Timer_A"},          {3, 6, "! Timer_A (m/s)"},
      {3, 12, "! RTClock"},      {3, 28, "! LogicFunc_6"},   {3, 29, "DigFldInput_1"},
      {3, 44, "PLC_Input_1"},    {3, 59, "PLC_Input_16"},
      // Beyond the table: the code's number.
      {1, 131, "131"},           {2, 33, "033"},             {3, 60, "060"},
      {3, 255, "255"},           {1, 255, "255"},
      // Only the low 8 bits of a code count.
      {1, 300, "SystemFail_tf"}, {2, 256 + 32, "PLC_Input_16"}, {1, -1, "255"},
  };
  // clang-format on
  for (const StrCase& c : cases) {
    SCOPED_TRACE("table " + std::to_string(c.table) + " code " + std::to_string(c.code));
    EXPECT_EQ(kTables[c.table - 1].str(c.code), Padded(c.name));
  }
}

// Every entry is 16 characters and names exactly its own code: a duplicate would read back as
// the code of its first place.
TEST(SignalNames, EveryEntryIsPaddedAndItsCodesOwn) {
  for (const Table& t : kTables) {
    std::set<std::string> seen;
    for (int code = 0; code < t.count; ++code) {
      SCOPED_TRACE("table " + std::to_string(t.number) + " code " + std::to_string(code));
      const std::string entry = t.str(code);
      ASSERT_EQ(entry.size(), 16u);
      EXPECT_NE(entry[0], ' ');
      EXPECT_TRUE(seen.insert(entry).second) << entry << " twice";
    }
  }
}

TEST(SignalNames, ComboItemsAreTheNamesInCodeOrder) {
  for (const Table& t : kTables) {
    SCOPED_TRACE("table " + std::to_string(t.number));
    const auto items = SignalComboItems(t.number);
    ASSERT_EQ(static_cast<int>(items.size()), t.count);
    for (int code = 0; code < t.count; ++code) {
      ASSERT_FALSE(items[code].empty());
      EXPECT_NE(items[code].back(), ' ');
      EXPECT_EQ(Padded(items[code]), t.str(code));
    }
  }
  EXPECT_TRUE(SignalComboItems(0).empty());
  EXPECT_TRUE(SignalComboItems(4).empty());
}

// The lookups by the names the report calls them by; a code past a table is its number, never
// the table's first name.
TEST(SignalNames, Lookups) {
  EXPECT_EQ(GetTable01Str(130), Padded("!MainTrip"));
  EXPECT_EQ(GetTable01Str(131), Padded("131"));
  EXPECT_EQ(GetTable02Str(33), Padded("033"));
  EXPECT_EQ(GetTable03Str(255), Padded("255"));
  EXPECT_EQ(GetTable03Str(256 + 3), Padded("Timer_A"));
}

}  // namespace
