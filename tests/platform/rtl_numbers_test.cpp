/*
 * These tests pin the runtime's number and string helpers: integer and float parsing, shortest
 * float text, half-to-even rounding, math that raises exceptions, and the classic Copy, Pos and
 * Trim helpers. Float parsing and printing read the decimal separator from the program-wide
 * FormatSettings, so the tests that change it copy it first and restore it at the end. Each
 * table-driven loop tags a failure with the input that caused it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/SysUtils.h"

namespace {

// Accepted input is leading spaces (a tab is refused), an optional sign, then decimal digits or
// hex after $ or 0x. Trailing blanks, fractions and exponents fail. Hex takes the 32-bit pattern,
// so "$FFFFFFFF" gives -1, while decimal text past the int range fails.
TEST(RtlNumbers, StrToIntAcceptsIntegersOnly) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // clang-format off
    const Case cases[] = {
        {"0", true, 0},
        {"123", true, 123},
        {"-45", true, -45},
        {"+7", true, 7},
        {"  12", true, 12},
        {"007", true, 7},
        {"$1F", true, 31},
        {"0x10", true, 16},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"1e3", false, 0},
        {"abc", false, 0},
        {"$", false, 0},
        {"$G", false, 0},
        {"\t5", false, 0},
    };
  // clang-format on
  for (const auto& c : cases) {
    int v = -99;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
      // The throwing form must give the same value as the Try form for every text the Try form
      // accepts.
      EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    } else {
      try {
        StrToInt(c.text);
        ADD_FAILURE() << "no error for " << c.text;
      } catch (const EConvertError& e) {
        // Every case here is shorter than 60 characters, so the message quotes the text whole.
        EXPECT_EQ(e.Message(), "'" + std::string(c.text) + "' is not a valid integer value");
      }
    }
  }
}

// Blanks around the number, a bare leading or trailing separator, and exponents are accepted.
// "inf", "nan", an exponent that overflows, and a separator other than the current one are
// refused.
TEST(RtlNumbers, StrToFloatUsesProgramSeparator) {
  struct Case {
    char sep;
    const char* text;
    bool ok;
    long double value;
  };
  // clang-format off
    const Case cases[] = {
        {'.', "0.1", true, 0.1L},
        {'.', " -2.5 ", true, -2.5L},
        {'.', "1e3", true, 1000},
        {'.', "1.5E-2", true, 0.015L},
        {'.', ".5", true, 0.5L},
        {'.', "5.", true, 5},
        {'.', "+3", true, 3},
        {'.', "1,5", false, 0},
        {',', "1,5", true, 1.5L},
        {',', "1.5", false, 0},
        {'.', "", false, 0},
        {'.', ".", false, 0},
        {'.', "1e", false, 0},
        {'.', "1e+", false, 0},
        {'.', "inf", false, 0},
        {'.', "nan", false, 0},
        {'.', "1e99999", false, 0},
        {'.', "12abc", false, 0},
    };
  // clang-format on
  const TFormatSettings saved = FormatSettings;
  for (const auto& c : cases) {
    FormatSettings.DecimalSeparator = c.sep;
    long double v = 0;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << c.text << " with " << c.sep;
    if (c.ok) {
      // The tolerance of 1e-15 absorbs the binary error of values such as 0.1 and 0.015.
      EXPECT_NEAR(static_cast<double>(v), static_cast<double>(c.value), 1e-15) << c.text;
    }
  }
  // Restored by hand because this test uses no fixture, so later tests see the default separator.
  FormatSettings = saved;
}

// A long text (a whole line of a hostile file) is quoted by its first 60 characters only, so that
// the error box stays short; a text of 60 is quoted whole.
TEST(RtlNumbers, ConversionErrorsQuoteAShortExcerpt) {
  // sixty is exactly 60 characters and is quoted whole. longLine is 60 x's followed by 1 MiB of
  // y's; it is cut to its 60 x's and marked with "...".
  const std::string sixty = "z" + std::string(59, '7');
  const std::string longLine = std::string(60, 'x') + std::string(1 << 20, 'y');
  for (const auto& [text, quoted] : {std::pair<std::string, std::string>{sixty, "'" + sixty + "'"},
                                     {longLine, "'" + std::string(60, 'x') + "...'"}}) {
    try {
      StrToInt(text);
      ADD_FAILURE();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), quoted + " is not a valid integer value");
    }
  }
}

// Output has at most 15 significant digits. Exponent form is used from 1E15 up and below 1E-5. For
// example, 999999999999999.9 rounds at 15 digits to 1E15, and 0.1 + 0.2 prints 0.3 because its
// error lies past the 15th digit.
TEST(RtlNumbers, FloatToStrGivesShortestGeneralText) {
  struct Case {
    long double value;
    const char* text;
  };
  // clang-format off
    const Case cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {0.1, "0.1"},  // a double's binary error stays below 15 digits
        {0.1L, "0.1"},
        {123.456, "123.456"},
        {-0.5, "-0.5"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {100, "100"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {0.00001L, "0.00001"},
        {0.000001L, "1E-6"},
        {-1.5e-7L, "-1.5E-7"},
        {12.3, "12.3"},
        {0.1 + 0.2, "0.3"},
        {999999999999999.9L, "1E15"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStr(c.value), c.text) << static_cast<double>(c.value);

  const TFormatSettings saved = FormatSettings;
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(12.5), "12,5");
  FormatSettings = saved;
}

// A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0. Anything off the
// half, such as 2.5001, goes to the nearer integer.
TEST(RtlNumbers, RoundHalvesToEven) {
  struct Case {
    long double value;
    long long rounded;
  };
  // clang-format off
    const Case cases[] = {
        {2.5, 2},    {3.5, 4},     {-2.5, -2}, {-3.5, -4}, {0.5, 0},
        {-0.5, 0},   {1.5, 2},     {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
        {0, 0},      {1e15 + 0.5L, 1000000000000000LL},
        {12.5L * 1.0L, 12},
    };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(Round(c.value), c.rounded) << static_cast<double>(c.value);
  // Values outside the integer range, and NaN, raise EInvalidOp rather than returning a number.
  EXPECT_THROW(Round(1e30L), EInvalidOp);
  EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
}

// 1/0 raises EZeroDivide, but 0/0 raises EInvalidOp. Logarithms of zero, negatives and NaN raise
// EInvalidOp, and Sqrt(-1) raises an EMathError carrying the invalid-operation text.
TEST(RtlNumbers, CheckedMathRaisesWhereTheFpuDid) {
  EXPECT_EQ(SafeDiv(1, 4), 0.25L);
  try {
    SafeDiv(1, 0);
    ADD_FAILURE();
  } catch (const EZeroDivide& e) {
    EXPECT_EQ(e.Message(), "Floating point division by zero");
  }
  EXPECT_THROW(SafeDiv(0, 0), EInvalidOp);
  EXPECT_NEAR(static_cast<double>(SafeLn(1)), 0.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(SafeLog10(1000)), 3.0, 1e-15);
  EXPECT_EQ(Sqrt(0), 0);
  for (long double bad : {0.0L, -1.0L, std::numeric_limits<long double>::quiet_NaN()}) {
    EXPECT_THROW(SafeLn(bad), EInvalidOp);
    EXPECT_THROW(SafeLog10(bad), EInvalidOp);
  }
  try {
    Sqrt(-1);
    ADD_FAILURE();
  } catch (const EMathError& e) {
    EXPECT_EQ(e.Message(), "Invalid floating point operation");
  }
}

// Copy counts from 1. A start below 1 is treated as 1, a count past the end stops at the end, and
// a negative count or a start past the end gives "". Pos returns the 1-based index of the first
// match, or 0 when there is none or the needle is empty.
TEST(RtlStrings, CopyPosTrimBehaveLikeTheClassicRuntime) {
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
  EXPECT_EQ(Copy("abcdef", -5, 2), "ab");
  EXPECT_EQ(Copy("abcdef", 5, 100), "ef");
  EXPECT_EQ(Copy("abcdef", 7, 1), "");
  EXPECT_EQ(Copy("abcdef", 2, -1), "");
  EXPECT_EQ(Copy("abc", 2, 2147483647), "bc");
  EXPECT_EQ(Copy("", 1, 1), "");

  EXPECT_EQ(Pos("cd", "abcdcd"), 3);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);

  // Bytes from 0x80 up are characters, not blanks.
  EXPECT_EQ(Trim(" \t\x01 a b\r\n "), "a b");
  // Bytes from 0x80 up, such as 0xA0 and 0xE9, survive Trim even at either end.
  EXPECT_EQ(Trim("\xA0x\xE9"), "\xA0x\xE9");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(IntToStr(-12), "-12");
}

// Both backslash and slash split the folder from the name, and the folder part keeps its final
// separator.
TEST(RtlStrings, FileNameParts) {
  EXPECT_EQ(ExtractFilePath("c:\\dir\\f.set"), "c:\\dir\\");
  EXPECT_EQ(ExtractFilePath("/home/u/f.set"), "/home/u/");
  EXPECT_EQ(ExtractFileName("/home/u/f.set"), "f.set");
  EXPECT_EQ(ExtractFileName("f.set"), "f.set");
}

}  // namespace
