/*
 * Converts between text and numbers, rounds half to even, trims and slices strings in 1-based
 * style, and splits file names. The private ParseInt and ParseFloat do all parsing: StrToInt and
 * TryStrToInt share ParseInt, TryStrToFloat uses ParseFloat, and the throwing form quotes bad
 * input through Excerpt. ParseFloat and FloatToStr read the global FormatSettings on every call,
 * so a separator changed at run time applies to the next conversion. FileExists maps the path
 * through MapPath before it calls stat.
 */
#include "platform/rtl/SysUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cmath>

#include "platform/rtl/FloatText.h"
#include "platform/rtl/Paths.h"

// The one program-wide instance that the header declares extern. Its fields are read at each
// conversion and never cached.
TFormatSettings FormatSettings;

namespace {

// Every byte up to space counts as blank, including tab, CR, LF and NUL. The byte is compared
// unsigned, so Windows-1252 bytes of 128 and above are never blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Returns 0..15 for a digit of either case and -1 for any other byte, which makes ParseInt reject
// the text.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// On false, out is left as it was. Only spaces, not tabs, are skipped before the sign. After the
// sign, "$" or "0x"/"0X" selects hex.
bool ParseInt(const std::string& s, int& out) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < n && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // An empty text, a lone sign or a bare prefix such as "0x" fails here.
  if (i >= n) return false;
  unsigned long long value = 0;
  for (; i < n; ++i) {
    const int digit = hex ? HexValue(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (digit < 0) return false;
    value = value * (hex ? 16 : 10) + digit;
    // Checked after each digit, so the 64-bit total cannot overflow. Both bases stop at the 32-bit
    // pattern, so "4294967296" fails.
    if (value > 0xFFFFFFFFull) return false;
  }
  if (hex) {
    // Hex gives the 32-bit pattern: $FFFFFFFF is -1.
    int v = static_cast<int>(static_cast<unsigned>(value));
    // Negation is done in unsigned arithmetic, which wraps instead of overflowing: "-$1" gives the
    // pattern FFFFFFFF, which is -1, and "-$FFFFFFFF" gives 1.
    out = negative ? static_cast<int>(0u - static_cast<unsigned>(v)) : v;
    return true;
  }
  // Decimal input is held to the signed range: "-2147483648" is accepted, "2147483648" is not.
  if (negative ? value > 2147483648ull : value > 2147483647ull) return false;
  out = negative ? static_cast<int>(-static_cast<long long>(value)) : static_cast<int>(value);
  return true;
}

// Copies the number into text in C syntax, with the FormatSettings separator mapped to '.',
// because from_chars accepts only '.'. With separator ',', " -1,5e3 " becomes "1.5e3" and out
// becomes -1500.
bool ParseFloat(const std::string& s, long double& out) {
  const char sep = FormatSettings.DecimalSeparator;
  size_t i = 0, n = s.size();
  while (i < n && IsBlank(s[i])) ++i;
  while (n > i && IsBlank(s[n - 1])) --n;
  std::string text;  // normalised to C syntax for from_chars
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int mantissaDigits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') {
    text += s[i++];
    ++mantissaDigits;
  }
  if (i < n && s[i] == sep) {
    text += '.';
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      text += s[i++];
      ++mantissaDigits;
    }
  }
  // A digit on either side of the separator is enough: ",5" and "5," parse, a lone "," does not.
  if (mantissaDigits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    text += 'e';
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) text += s[i++];
    int expDigits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      text += s[i++];
      ++expDigits;
    }
    // An 'e' needs digits after it, so "1e" and "1e+" fail.
    if (expDigits == 0) return false;
  }
  // Anything left before the trailing blanks, such as a second separator or a letter, refuses the
  // whole text.
  if (i != n) return false;
  long double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Out of range (either way) is refused, like any other unreadable text.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  // text holds no sign, so the sign is applied here.
  out = negative ? -v : v;
  return true;
}

}  // namespace

// ---- integers ----------------------------------------------------------------

std::string IntToStr(long long v) { return std::to_string(v); }

// A 100-character text gives its first 60 characters plus "...", 63 in all. Texts of 60 characters
// or fewer come back unchanged.
std::string Excerpt(const std::string& s) {
  constexpr size_t kShown = 60;
  return s.size() > kShown ? s.substr(0, kShown) + "..." : s;
}

namespace {
std::string Quoted(const std::string& s) { return "'" + Excerpt(s) + "'"; }
}  // namespace

// The result is a long long, but ParseInt keeps its value in int range.
long long StrToInt(const std::string& s) {
  int v = 0;
  if (!ParseInt(s, v)) throw EConvertError(Quoted(s) + " is not a valid integer value");
  return v;
}

bool TryStrToInt(const std::string& s, int& out) { return ParseInt(s, out); }

// ---- reals -------------------------------------------------------------------

std::string FloatToStr(long double v) {
  return rtl_detail::FormatGeneral(v, 15, FormatSettings.DecimalSeparator);
}

bool TryStrToFloat(const std::string& s, long double& out) { return ParseFloat(s, out); }

namespace {
// The negated comparison also throws for NaN, because every comparison with NaN is false.
void CheckIntegerRange(long double v) {
  // 2^63 is exactly representable; everything at or above it does not fit.
  if (!(v > -9223372036854775808.0L - 1 && v < 9223372036854775808.0L))
    throw EInvalidOp("Invalid floating point operation");
}
}  // namespace

long long Round(long double v) {
  long double whole = std::trunc(v);
  const long double rest = v - whole;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0))
    whole += 1;
  else if (rest < -0.5L || (rest == -0.5L && std::fmod(whole, 2.0L) != 0))
    whole -= 1;
  // The range is checked after rounding, so a value that rounds up to 2^63 throws rather than
  // overflowing the cast.
  CheckIntegerRange(whole);
  return static_cast<long long>(whole);
}

// ---- strings -----------------------------------------------------------------

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

// Uses IsBlank, so tabs and line breaks are dropped as well as spaces.
std::string TrimLeft(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

std::string TrimRight(const std::string& s) {
  size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return s.substr(0, n);
}

// Copy("abcdef", 0, 3) clamps the start to the first character and gives "abc". Copy("abcdef", 5,
// 10) starts at offset 4 and is cut to "ef". A count of 0 or less, or a start past the end, gives
// "".
std::string Copy(const std::string& s, int index1, int count) {
  const long long len = static_cast<long long>(s.size());
  // Widened to long long so that index1 - 1 cannot overflow at INT_MIN.
  long long start = static_cast<long long>(index1) - 1;
  if (start < 0) start = 0;
  if (start >= len || count <= 0) return {};
  const long long n = std::min<long long>(count, len - start);
  return s.substr(static_cast<size_t>(start), static_cast<size_t>(n));
}

// Pos("c", "abc") is 3. The 0-based find result is shifted up by one, so 0 can mean "absent".
int Pos(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  const size_t p = s.find(sub);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// ---- files -------------------------------------------------------------------

bool FileExists(const std::string& path) {
  struct stat st {};
  // An empty path is refused before MapPath. Anything stat finds that is not a folder counts, a
  // device or pipe included.
  return !path.empty() && ::stat(MapPath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

namespace {
size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }
}  // namespace

// ExtractFilePath("c:\dir\a.txt") gives "c:\dir\"; a path with no separator gives "".
std::string ExtractFilePath(const std::string& path) {
  const size_t p = LastSeparator(path);
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

// A path ending in a separator, such as "a/b/", gives "".
std::string ExtractFileName(const std::string& path) {
  const size_t p = LastSeparator(path);
  return p == std::string::npos ? path : path.substr(p + 1);
}
