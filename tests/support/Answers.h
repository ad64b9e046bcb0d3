#pragma once
// Relay answers and writes written out by hand, one of every record the link reads: a wrong read
// or write position in the link fails the tests that use them. A record's answer is written here
// once and every test that needs it takes it from here, so a field added to a record is added here.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// clang-format off
inline const std::string kIdentity = "*I" "001" "00000002" "3b" "#";
inline const std::string kSettings =
    "*S"
    "001" "002" "003" "004" "005" "006" "007" "008" "129" "066"
    "00011" "012" "013" "014" "00015" "016" "200" "018" "00019" "020"
    "021" "022" "023" "024" "025" "026" "027" "028" "029" "030"
    "031" "032" "033" "034" "035" "036" "037" "038" "039" "040"
    "041" "042" "043" "044" "077" "046" "047" "048" "049" "00050"
    "051" "#";
// The settings answer with a value of its own in every field, read through every conversion
// (div 20, times 50, minus 30), and the received column it gives, rows 1 to 51.
inline const std::string kSettingsDistinct =
    "*S" "045" "012" "009" "095" "035" "140" "037" "180" "109" "110" "01111" "015" "113" "014" "00320" "116"
    "117" "004" "00555" "120" "041" "093" "123" "024" "025" "026" "027" "028" "029" "030" "031" "006" "021"
    "023" "088" "036" "010" "075" "076" "077" "250" "078" "079" "080" "145" "001" "000" "002" "003" "00150"
    "005" "#";
inline const std::vector<const char*> kSettingsDistinctCells = {
    "045", "012", "009", "095", "035", "007", "037", "009", "109", "110", "01111", "00750", "113", "014",
    "016", "116", "117", "004", "00555", "120", "041", "093", "123", "01200", "01250", "01300", "01350",
    "01400", "01450", "01500", "01550", "006", "021", "023", "088", "036", "-020", "045", "046", "047",
    "220", "048", "049", "050", "145", "001", "000", "002", "003", "00150", "005"};
// The settings write a fresh variable table sends, 164 characters: 100 minus 0 for row 1, plus 30
// for rows 37..44, zeros elsewhere.
inline const std::string kSettingsDefaultWrite =
    "*S100" + std::string(111, '0') + "030030030030030030030030" + std::string(23, '0') + "#";
// A settings answer with control bytes A, B and C and the earth-leakage characteristic given.
inline std::string SettingsAnswer(int a, int b, int c, int elMode) {
  char bytes[4][4];
  std::snprintf(bytes[0], 4, "%03d", a);
  std::snprintf(bytes[1], 4, "%03d", b);
  std::snprintf(bytes[2], 4, "%03d", c);
  std::snprintf(bytes[3], 4, "%03d", elMode);
  return std::string("*S") +
         "040"      // thermal capacity
         "020"      // thermal curve class 20
         "002"      // voltage selection 2: 400 V
         "087"      // voltage symmetry level
         "025"      // unbalance trip level
         "060"      // unbalance trip delay: 60 / 20 = 3 s
         "040"      // minimum load current trip level
         "040"      // minimum load trip delay: 2 s
         + bytes[0] + bytes[1] +
         "00300"    // earth-leakage trip level
         "003"      // earth-leakage trip delay: 3 x 50 = 150 ms
         + bytes[3] +
         "006"      // starts per hour
         "00240"    // minimum load start-up delay: 240 / 20 = 12 s
         "045"      // thermal capacity reset threshold
         + bytes[2] +
         "003"      // consecutive starts
         + std::string(103, '0') + "#";  // rows 19 to 51
}
// `message` with the characters from each 1-based position replaced: a write with a few fields
// set, written by hand over the write whose other fields it keeps.
inline std::string WithFields(std::string message, const std::vector<std::pair<int, std::string>>& at) {
  for (const auto& [pos, text] : at) message.replace(static_cast<size_t>(pos - 1), text.size(), text);
  return message;
}
inline const std::string kCalibration =
    "*C"
    "001" "002" "003" "004" "005" "006" "007" "008" "009" "010"
    "011" "012" "013" "014" "015" "016" "017" "018" "#";
inline const std::string kStatistics =
    "*T"
    "00001" "00002" "00003" "00004" "005" "006" "007" "008" "009" "010"
    "011" "012" "013" "014" "00015" "00016" "00017" "018" "019" "020"
    "021" "022" "00023" "#";
inline const std::string kExtMod = "*O" "001" "002" "003" "004" "005" "006" "007" "008" "#";
inline const std::string kDesc = "*U" "PUMP STATION NORTH 7" "DRIVE_07" "#";
inline const std::string kBluetooth = "*J" "0001" "#";
inline const std::string kLogic =
    "*W"
    "170" "002" "003" "004" "171" "006" "007" "008" "172" "010"
    "011" "012" "173" "014" "015" "016" "174" "018" "019" "020"
    "300" "022" "023" "024" "00025" "026" "027" "00028" "029" "030"
    "031" "032" "033" "034" "035" "036" "037" "038" "039" "040"
    "041" "042" "043" "044" "045" "046" "047" "00048" "049" "050"
    "051" "052" "053" "054" "055" "056" "057" "058" "059" "060"
    "061" "062" "063" "064" "065" "066" "#";
inline const std::string kStartConf =
    "*Q"
    "001" "002" "003" "004" "005" "006" "007" "008" "009" "010"
    "011" "012" "013" "014" "015" "016" "017" "018" "019" "020"
    "00021" "022" "023" "00024" "025" "00026" "027" "028" "029" "030" "#";
inline const std::string kComms = "*M" "001" "002" "003" "004" "005" "006" "007" "008" "009" "010" "#";
// clang-format on

// clang-format off
inline const std::string kClock = "*R" "023" "005" "009" "007" "030" "045" "#";
// Record 7, actual, 2023/05/09 07h30, flags A bit 0 and B bit 2, 1234 h, Imax 30 (x4), Vmin 380,
// trip time 12 (x10 ms).
inline const std::string kFault7 =
    "*F" "007" "000" "023" "005" "009" "007" "030" "001" "004" "000" "000" "01234" "030" "00380" "012" "#";
// Record 99, simulation, flag D bit 3; run hours and Vmin past 16 bits.
inline const std::string kFault99 =
    "*F" "099" "001" "024" "012" "031" "023" "059" "000" "000" "000" "008" "70000" "999" "65537" "100" "#";
inline const std::string kFault0 =
    "*F" "000" "000" "000" "000" "000" "000" "000" "000" "000" "000" "000" "00000" "000" "00000" "000" "#";
// Event 1000, an alarm on 2023/05/09 07h30: alarm bytes 6, 0, 1, trip bytes 0; 321 h, Imax 25
// (x4), Vmin 390.
inline const std::string kAlarmEvent =
    "*E" "01000" "003" "023" "005" "009" "007" "030" "006" "000" "001" "000" "000" "000" "000" "00321" "025" "00390" "#";
// Event 5, a simulated trip: alarm bytes 6, 0, 0, trip bytes 1, 0, 0, 1.
inline const std::string kTripEvent =
    "*E" "00005" "132" "023" "005" "009" "007" "030" "006" "000" "000" "001" "000" "000" "001" "00321" "025" "00390" "#";
// clang-format on

// clang-format off
inline const std::string kActual =
    "*A" "045" "010" "00150" "00080" "00081" "00082" "003" "002" "00231" "00230" "00231" "00229"
    "002" "085" "050" "00040" "00300" "12345" "001" "090" "055" "056" "057" "058" "004" "3b" "#";
// clang-format on

// clang-format off
inline const std::string kStatus =
    "*a" "001" "002" "004" "008" "016" "032" "064" "128" "255" "003" "194" "005" "006" "007" "009"
    "010" "011" "012" "300" "#";
// clang-format on

inline const std::string kCommsStat = "*N12345678901234567890123456789012345#";

// clang-format off
inline const std::string kCommsExtStat =
    "*nA" "012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789" "#";
// clang-format on

// clang-format off
inline const std::string kBlockHalf0 =
    "*mA"
    "007" "002" "003" "004" "005" "006" "007" "008" "009" "010"
    "011" "012" "013" "014" "015" "016" "017" "018" "019" "020"
    "021" "022" "023" "024" "025" "026" "027" "028" "029" "030"
    "031" "032" "033" "034" "035" "036" "037" "038" "039" "040"
    "041" "042" "255" "#";
inline const std::string kBlockHalf1 =
    "*mB"
    "100" "101" "102" "103" "104" "105" "106" "107" "108" "109"
    "110" "111" "112" "113" "114" "115" "116" "117" "118" "119"
    "120" "121" "122" "123" "124" "125" "126" "127" "128" "129"
    "130" "131" "132" "133" "134" "135" "136" "137" "138" "139"
    "140" "141" "142" "#";
// clang-format on

