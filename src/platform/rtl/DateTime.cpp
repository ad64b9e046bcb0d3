/*
 * Converts between calendar dates and times and TDateTime, a double whose whole part counts days
 * from 1899-12-30 and whose fraction is the time of day. Split is the gate for every decode: a
 * non-finite or out-of-range value decodes to all zeros. FormatDateTime fills a Parts from Split,
 * DecodeDate and DecodeTime, then AppendFormat walks the format string, recursing into the
 * FormatSettings formats. Now returns a provider's time when SetNowProvider has installed one,
 * else the local system clock.
 */
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr long long kMsPerDay = 86400000;
// TDateTime range: 0001-01-01 .. 9999-12-31.
constexpr long long kMinDay = -693593;
constexpr long long kMaxDay = 2958465;

const char* const kShortMonth[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonth[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
const char* const kShortDay[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDay[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1..12. TryEncodeDate checks it before calling, and the `||` short-circuit
// keeps an invalid month from indexing kDays.
int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Counts the year from March, so January and February belong to the previous year and the leap
  // day falls last. For 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080, and
  // 4*146097+135080-719468 gives 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of DaysFromCivil. Adding 719468 moves day 0 to 0000-03-01, the start of a 400-year era.
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Negative, since 1899-12-30 comes before 1970. A TDateTime day plus this offset gives days since
// 1970.
const long long kEpochOffset = DaysFromCivil(1899, 12, 30);  // day 0 of TDateTime

// Calendar day number and milliseconds of the day. For dates before 1899-12-30
// the value is negative and its fraction still counts forward from midnight
// (-1.25 is 1899-12-29 06:00).
bool Split(TDateTime dt, long long& day, long long& ms) {
  // The range test allows a day's slack, because rounding below can still carry into the next day.
  // The exact day bounds are checked after that carry.
  if (!std::isfinite(dt) || dt < kMinDay - 1 || dt > kMaxDay + 1) return false;
  const double whole = std::trunc(dt);
  day = static_cast<long long>(whole);
  // fabs makes a negative value's fraction count forward from midnight. For -1.25, whole is -1 and
  // ms is 0.25*86400000, which is 21600000 (06:00).
  ms = std::llround(std::fabs(dt - whole) * kMsPerDay);
  // A fraction just under 1 can round to a whole day, for example 0.9999999999. That becomes the
  // next day at 0 ms.
  if (ms >= kMsPerDay) {
    ++day;
    ms -= kMsPerDay;
  }
  return day >= kMinDay && day <= kMaxDay;
}

// Now copies the provider under this lock and calls it after releasing the lock. A provider may
// therefore call SetNowProvider without deadlocking.
std::mutex gNowMutex;
std::function<TDateTime()> gNowProvider;

TDateTime SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  // Local wall time, not UTC.
  localtime_r(&t, &local);
  const long long ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // A leap second of 60 is clamped, because EncodeTime would throw on it.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                    static_cast<int>(ms < 0 ? 0 : ms));
}

// Pads with leading zeros and never truncates: Number(5, 2) gives "05" and Number(2024, 2) gives
// "2024".
std::string Number(long long v, int minDigits) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < minDigits) s.insert(0, minDigits - s.size(), '0');
  return s;
}

// When Split fails the fields stay zero. Names are then left out, and c prints no time because
// midnight stays true.
struct Parts {
  unsigned short y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
  int dayOfWeek = 0;  // 0 = Sunday
  bool midnight = true;
};

void AppendFormat(std::string& out, const std::string& fmt, const Parts& p, int depth) {
  // Nested formats (c, ddddd, t, tt inside the settings' own formats) stop at
  // two levels so that a format naming itself cannot recurse forever.
  if (depth >= 2) return;
  const size_t n = fmt.size();
  char lastToken = ' ';
  size_t i = 0;
  while (i < n) {
    const char starter = fmt[i];
    // Letters match in either case. An M run after an H run means minutes. lastToken skips
    // non-letters, so "hh:mm" is minutes, while in "hh dd/mm" the D comes between and mm is the
    // month.
    char token = starter >= 'a' && starter <= 'z' ? static_cast<char>(starter - 32) : starter;
    if (token >= 'A' && token <= 'Z') {
      if (token == 'M' && lastToken == 'H') token = 'N';
      lastToken = token;
    }
    // Consumes the run of the same character with the same case and returns its length. "yyyy"
    // gives 4.
    auto count = [&]() {
      int c = 0;
      while (i < n && fmt[i] == starter) {
        ++c;
        ++i;
      }
      return c;
    };
    switch (token) {
      case 'Y': {
        const int c = count();
        // One or two y print two digits. Three or more print four digits, so "yyy" of 2024 gives
        // "2024".
        out += c <= 2 ? Number(p.y % 100, 2) : Number(p.y, 4);
        break;
      }
      case 'M': {
        const int c = count();
        // m is unpadded and mm zero-padded. mmm gives the short name and mmmm or more the long
        // name, but only for months 1..12.
        if (c <= 2)
          out += Number(p.mo, c);
        else if (p.mo >= 1 && p.mo <= 12)
          out += c == 3 ? kShortMonth[p.mo - 1] : kLongMonth[p.mo - 1];
        break;
      }
      case 'D': {
        const int c = count();
        if (c <= 2)
          out += Number(p.d, c);
        else if (c == 3)
          out += kShortDay[p.dayOfWeek];
        else if (c == 4)
          out += kLongDay[p.dayOfWeek];
        else
          AppendFormat(out, FormatSettings.ShortDateFormat, p, depth + 1);
        break;
      }
      case 'H':
        // Longer runs still pad to two digits, or to three for z.
        out += Number(p.h, std::min(count(), 2));
        break;
      case 'N':
        out += Number(p.mi, std::min(count(), 2));
        break;
      case 'S':
        out += Number(p.s, std::min(count(), 2));
        break;
      case 'Z':
        out += Number(p.ms, std::min(count(), 3));
        break;
      case 'T':
        // A single t prints the short time format. tt or more prints the long time format.
        AppendFormat(out,
                     count() == 1 ? FormatSettings.ShortTimeFormat : FormatSettings.LongTimeFormat,
                     p, depth + 1);
        break;
      case 'C':
        // The run must still be consumed, or the loop would meet the same c again.
        count();
        AppendFormat(out, FormatSettings.ShortDateFormat, p, depth + 1);
        if (!p.midnight) {
          out += ' ';
          AppendFormat(out, FormatSettings.LongTimeFormat, p, depth + 1);
        }
        break;
      case '/':
        ++i;
        // A separator of 0 prints nothing.
        if (FormatSettings.DateSeparator) out += FormatSettings.DateSeparator;
        break;
      case ':':
        ++i;
        if (FormatSettings.TimeSeparator) out += FormatSettings.TimeSeparator;
        break;
      case '\'':
      case '"': {
        // Copies a quoted literal up to the matching quote. An unterminated quote runs to the end
        // of the format.
        ++i;
        while (i < n && fmt[i] != starter) out += fmt[i++];
        if (i < n) ++i;
        break;
      }
      default:
        out += starter;
        ++i;
        break;
    }
  }
}

}  // namespace

TDateTime Now() {
  std::function<TDateTime()> provider;
  {
    std::lock_guard<std::mutex> lock(gNowMutex);
    provider = gNowProvider;
  }
  return provider ? provider() : SystemNow();
}

// trunc rounds toward zero, which fits Split's convention: -1.25 becomes -1, which is 1899-12-29.
TDateTime Date() { return std::trunc(Now()); }

void SetNowProvider(std::function<TDateTime()> provider) {
  std::lock_guard<std::mutex> lock(gNowMutex);
  gNowProvider = std::move(provider);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  out = static_cast<TDateTime>(DaysFromCivil(year, month, day) - kEpochOffset);
  return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    return false;
  // For example, 12:00:00.000 is 43200000 ms, which gives 0.5.
  out = static_cast<TDateTime>(((hour * 60LL + min) * 60 + sec) * 1000 + msec) / kMsPerDay;
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime dt = 0;
  if (!TryEncodeDate(year, month, day, dt)) throw EConvertError("Invalid argument to date encode");
  return dt;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime dt = 0;
  if (!TryEncodeTime(hour, min, sec, msec, dt))
    throw EConvertError("Invalid argument to time encode");
  return dt;
}

void DecodeDate(TDateTime dt, unsigned short& year, unsigned short& month, unsigned short& day) {
  long long d = 0, ms = 0;
  if (!Split(dt, d, ms)) {
    year = month = day = 0;
    return;
  }
  int y, m, dd;
  CivilFromDays(d + kEpochOffset, y, m, dd);
  year = static_cast<unsigned short>(y);
  month = static_cast<unsigned short>(m);
  day = static_cast<unsigned short>(dd);
}

void DecodeTime(TDateTime dt, unsigned short& hour, unsigned short& min, unsigned short& sec,
                unsigned short& msec) {
  long long d = 0, ms = 0;
  if (!Split(dt, d, ms)) {
    hour = min = sec = msec = 0;
    return;
  }
  // For example, 21600000 ms gives hour 6.
  hour = static_cast<unsigned short>(ms / 3600000);
  min = static_cast<unsigned short>(ms / 60000 % 60);
  sec = static_cast<unsigned short>(ms / 1000 % 60);
  msec = static_cast<unsigned short>(ms % 1000);
}

std::string FormatDateTime(const std::string& fmt, TDateTime dt) {
  Parts p;
  long long day = 0, ms = 0;
  if (Split(dt, day, ms)) {
    DecodeDate(dt, p.y, p.mo, p.d);
    DecodeTime(dt, p.h, p.mi, p.s, p.ms);
    // Adding 7 keeps a negative remainder positive. For 1899-12-30, day 0 plus -25569: -25569 % 7
    // is -5, -5+7+4 is 6, and 6 means Saturday.
    p.dayOfWeek =
        static_cast<int>(((day + kEpochOffset) % 7 + 7 + 4) % 7);  // 1970-01-01 was a Thursday
    p.midnight = ms == 0;
  }
  std::string out;
  // An empty format prints as "c": the short date, plus the long time unless the time is exactly
  // midnight.
  AppendFormat(out, fmt.empty() ? std::string("c") : fmt, p, 0);
  return out;
}

std::string TimeToStr(TDateTime dt) { return FormatDateTime("tt", dt); }
