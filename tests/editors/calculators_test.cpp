// The calculators: typed inputs, the button, and what the output then shows (the display's value at
// its decimals), the message given and where the focus went. Expected results are worked out by
// hand from the formulas, not by the code under test. Then the Settings page's load and curve
// panels: what they put into their editor and its send-column cell, and when they stay open.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pages/CalculatorPage.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/SysUtils.h"
#include "support/EditorWorld.h"

namespace {

// Expected box text when a field's text is not accepted. "1.5" in the curve field, "9O" (a letter
// O) and ",1" all give it, while "150.5" as the current and "0.5" as the multiplier are accepted,
// so which fields take decimals differs by field.
constexpr const char* kDigits = "Please enter only digits !";
// Used thermal capacity outside 0..100 gives this message; the cases use 101 and -1. The "\r"
// splits the message into two lines.
constexpr const char* kUsedRange = "Value is out of range !\rRange = 0 to 100";
// Shown when the cooling formula would give a negative time. Initial 50 with final 0 does so, and
// so do the start texts left untouched.
constexpr const char* kNegative =
    "Value is out of range !\rInitial thermal capacity must be at least 100% minus the required "
    "thermal capacity";
// These two texts are the platform's floating-point errors passed on as error boxes. A zero
// voltage or a zero earth-leakage setting divides by zero. A current of 100% in the curve class
// makes x - 1 zero, and 90% makes x/(x-1) negative, so its logarithm is an invalid operation.
constexpr const char* kZeroDivide = "Floating point division by zero.";
constexpr const char* kInvalidOp = "Invalid floating point operation.";

using Out = std::string (*)(TForm1&);

// A display as the user reads it: its value at its decimals.
std::string Shown(const TiAnalogDisplay& d) { return Format("%.*f", {d.Precision, d.Value()}); }

// DISPLAY and TEXT build capture-free lambdas, which convert to Out and read the output from
// whichever form a case runs on. M forms a pointer to a TCalculatorPage member, so a case can name
// fields of a page made afresh for that case.
#define DISPLAY(n) [](TForm1& f) { return Shown(f.CalculatorPage().n); }
#define TEXT(n) [](TForm1& f) { return f.CalculatorPage().n.Text(); }
#define M(n) &TCalculatorPage::n

// One calculator case: type the texts, set forced cooling, click the button, then check one
// output, the single error box (or none) and where the focus ended.
struct CalcCase {
  // Applied in order. Fields not listed keep their start texts, such as the curve "10", the supply
  // voltage "400" and the locked-rotor current "600".
  std::vector<std::pair<TEdit TCalculatorPage::*, const char*>> typed;
  bool forcedCooling;
  TButton TCalculatorPage::*button;
  Out out;
  const char* shown;
  const char* message;  // "" for none
  TEdit TCalculatorPage::*
      focusBack;  // the field the message points at; nullptr: the focus stays on the button
};

// clang-format off
// clang-format off
const CalcCase kCases[] = {
  // Thermal trip time: x = (I/100)^2, T = ln(x/(x-1)) * C * 35.49, t = T - U*T/100
  {{{M(ebCurrent), "200"}, {M(ebCurve), "10"}, {M(ebTC_Used), "0"}},  false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "102",  "", nullptr},
  {{{M(ebCurrent), "200"}, {M(ebCurve), "10"}, {M(ebTC_Used), "50"}}, false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "51",   "", nullptr},
  {{{M(ebCurrent), "600"}, {M(ebCurve), "5"},  {M(ebTC_Used), "0"}},  false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "5.0",  "", nullptr},
  {{{M(ebCurrent), "150.5"}, {M(ebCurve), "20"}, {M(ebTC_Used), "30"}}, false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "289", "", nullptr},
  {{{M(ebCurrent), "999"}, {M(ebCurve), "40"}, {M(ebTC_Used), "100"}}, false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "0.0", "", nullptr},
  {{{M(ebCurrent), "150"}, {M(ebCurve), "26"}, {M(ebTC_Used), "0"}},  false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "542",  "", nullptr},  // 543 with 35.5
  // no overload or a curve outside 1..40: no trip, at the decimals the display had (1 at start)
  {{{M(ebCurrent), "100"}, {M(ebCurve), "10"}, {M(ebTC_Used), "0"}},  false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "99999.0", "", nullptr},
  {{{M(ebCurrent), "200"}, {M(ebCurve), "41"}, {M(ebTC_Used), "0"}},  false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "99999.0", "", nullptr},
  {{{M(ebCurrent), "200"}, {M(ebCurve), "0"},  {M(ebTC_Used), "0"}},  false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "99999.0", "", nullptr},
  {{{M(ebCurrent), "50"},  {M(ebCurve), "x"},  {M(ebTC_Used), "0"}},  false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "99999.0", "", nullptr},
  {{{M(ebCurrent), "200"}, {M(ebCurve), "10"}, {M(ebTC_Used), "101"}}, false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "0.0", kUsedRange, M(ebTC_Used)},
  {{{M(ebCurrent), "200"}, {M(ebCurve), "10"}, {M(ebTC_Used), "-1"}}, false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "0.0",  kUsedRange, M(ebTC_Used)},
  {{{M(ebCurrent), "abc"}},                                            false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "0.0",  kDigits, M(ebCurrent)},
  {{{M(ebCurrent), "200"}, {M(ebCurve), "1.5"}},                       false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "0.0",  kDigits, M(ebCurve)},
  {{{M(ebCurrent), "200"}, {M(ebTC_Used), ""}},                        false, M(bCalcTripTime), DISPLAY(iAD_TripTime), "0.0",  kDigits, M(ebTC_Used)},

  // Cooling time: (log10(100/(100-F)) - log10(100/A)) * 2.33 * tau * 35.49 * 2, twice more unforced
  {{{M(ebInit_TC), "90"}, {M(ebFinTC), "50"}, {M(ebMotorRC), "10"}},  false, M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "844.4", "", nullptr},
  {{{M(ebInit_TC), "90"}, {M(ebFinTC), "50"}, {M(ebMotorRC), "10"}},  true,  M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "422.2", "", nullptr},
  {{{M(ebInit_TC), "99"}, {M(ebFinTC), "99"}, {M(ebMotorRC), "5"}},   true,  M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "1650.2", "", nullptr},
  {{{M(ebInit_TC), "75"}, {M(ebFinTC), "40"}, {M(ebMotorRC), "120"}}, false, M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "3846.6", "", nullptr},
  {{{M(ebInit_TC), "50"}, {M(ebFinTC), "50"}, {M(ebMotorRC), "10"}},  false, M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "0.0", "", nullptr},
  // a negative time is refused; the start texts (initial 0) are among those inputs
  {{{M(ebInit_TC), "50"}, {M(ebFinTC), "0"},  {M(ebMotorRC), "10"}},  false, M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "0.0", kNegative, M(ebInit_TC)},
  {{},                                                                false, M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "0.0", kNegative, M(ebInit_TC)},
  {{{M(ebInit_TC), "-5"}, {M(ebFinTC), "50"}},                        false, M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "0.0", kNegative, M(ebInit_TC)},
  {{{M(ebInit_TC), "9."}, {M(ebFinTC), "x"}},                         false, M(bCalcCoolingTime), DISPLAY(iaCoolingTime), "0.0", kDigits, M(ebFinTC)},

  // Line current: P*1000 / (V * 1.7321 * PF/100 * eta/100); its rounding goes to the MLC calculator
  {{{M(ebPowerRating), "75"}},                                        false, M(bCurrentCalc), DISPLAY(iaLineCurrent), "141.5", "", nullptr},
  {{{M(ebPowerRating), "75"}},                                        false, M(bCurrentCalc), TEXT(ebFullLoad), "142", "", nullptr},
  {{{M(ebPowerRating), "11"}},                                        false, M(bCurrentCalc), TEXT(ebFullLoad), "21", "", nullptr},
  {{{M(ebPowerRating), "34"}},                                        false, M(bCurrentCalc), DISPLAY(iaLineCurrent), "64.1", "", nullptr},  // 64.2 with 1.73205
  {{{M(ebPowerRating), "250"}, {M(ebSupplyVoltLine), "690"}, {M(ebPowerFactor), "88"}, {M(ebEffeciency), "95"}},
                                                                      false, M(bCurrentCalc), DISPLAY(iaLineCurrent), "250.2", "", nullptr},
  {{},                                                                false, M(bCurrentCalc), TEXT(ebFullLoad), "0", "", nullptr},
  {{{M(ebPowerRating), "7.5"}},                                       false, M(bCurrentCalc), TEXT(ebFullLoad), "0", kDigits, M(ebPowerRating)},
  {{{M(ebPowerRating), "75"}, {M(ebEffeciency), "9O"}},               false, M(bCurrentCalc), DISPLAY(iaLineCurrent), "0.0", kDigits, M(ebEffeciency)},
  // a zero divisor stays the platform's error; the output keeps its value
  {{{M(ebPowerRating), "75"}, {M(ebSupplyVoltLine), "0"}},            false, M(bCurrentCalc), DISPLAY(iaLineCurrent), "0.0", kZeroDivide, nullptr},

  // Earth leakage: r = actual/setting; t = TMS * 0.14 / (r^0.02 - 1); 2 decimals below 1 s, none from 10 s
  {{{M(ebActual_EL), "500"}},                                         false, M(bCalcEL_TripTime), DISPLAY(iAD_TripTimeEL), "1.0", "", nullptr},
  {{{M(ebActual_EL), "2500"}},                                        false, M(bCalcEL_TripTime), DISPLAY(iAD_TripTimeEL), "0.30", "", nullptr},
  {{{M(ebActual_EL), "250"}},                                         false, M(bCalcEL_TripTime), DISPLAY(iAD_TripTimeEL), "99999", "", nullptr},
  {{{M(ebActual_EL), "275"}, {M(ebTimeMultiplier_EL), "1"}},          false, M(bCalcEL_TripTime), DISPLAY(iAD_TripTimeEL), "73", "", nullptr},
  {{{M(ebActual_EL), "300"}, {M(ebTimeMultiplier_EL), "0.5"}},        false, M(bCalcEL_TripTime), DISPLAY(iAD_TripTimeEL), "19", "", nullptr},
  {{{M(ebActual_EL), "500"}, {M(ebTimeMultiplier_EL), ",1"}},         false, M(bCalcEL_TripTime), DISPLAY(iAD_TripTimeEL), "0", kDigits, M(ebTimeMultiplier_EL)},
  {{{M(ebActual_EL), "500"}, {M(ebSetting_EL), "0"}},                 false, M(bCalcEL_TripTime), DISPLAY(iAD_TripTimeEL), "0", kZeroDivide, nullptr},

  // Full load setting: Round(I / rating * 100), halves to even, no upper limit
  {{{M(ebFullLoad), "142"}, {M(ebRelMod), "100"}},                    false, M(bCalc_MLC), TEXT(ebMLC_set), "142", "", nullptr},
  {{{M(ebFullLoad), "7.3"}, {M(ebRelMod), "10"}},                     false, M(bCalc_MLC), TEXT(ebMLC_set), "73", "", nullptr},
  {{{M(ebFullLoad), "12.5"}, {M(ebRelMod), "100"}},                   false, M(bCalc_MLC), TEXT(ebMLC_set), "12", "", nullptr},
  {{{M(ebFullLoad), "13.5"}, {M(ebRelMod), "100"}},                   false, M(bCalc_MLC), TEXT(ebMLC_set), "14", "", nullptr},
  {{{M(ebFullLoad), "142"}, {M(ebRelMod), "2.5"}},                    false, M(bCalc_MLC), TEXT(ebMLC_set), "0", kDigits, M(ebRelMod)},
  {{},                                                                false, M(bCalc_MLC), TEXT(ebMLC_set), "0", kInvalidOp, nullptr},

  // Curve class: Round(T / (ln(x/(x-1)) * 35.49)), x = (I/100)^2
  {{{M(ebLockRotorTime), "10"}},                                      false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "10", "", nullptr},
  {{{M(ebLockRotorTime), "20"}},                                      false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "20", "", nullptr},
  {{{M(ebLockRotorCurrentLev), "700"}, {M(ebLockRotorTime), "15"}},   false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "20", "", nullptr},
  {{{M(ebLockRotorCurrentLev), "150"}, {M(ebLockRotorTime), "99"}},   false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "5", "", nullptr},
  {{{M(ebLockRotorCurrentLev), "450"}, {M(ebLockRotorTime), "80"}},   false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "45", "", nullptr},  // 44 with 35.5
  {{{M(ebLockRotorCurrentLev), "6OO"}},                               false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "", kDigits, M(ebLockRotorCurrentLev)},
  {{{M(ebLockRotorTime), "1.5"}},                                     false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "", kDigits, M(ebLockRotorTime)},
  {{{M(ebLockRotorCurrentLev), "100"}, {M(ebLockRotorTime), "10"}},   false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "", kZeroDivide, nullptr},
  {{{M(ebLockRotorCurrentLev), "90"}, {M(ebLockRotorTime), "10"}},    false, M(bCalcCurveClass), TEXT(ebCurveClassValue), "", kInvalidOp, nullptr},

  // RMS of the load pattern: sqrt(sum L^2 t / sum t)
  {{{M(ebLoad_1), "600"}, {M(ebTime_1), "10"}, {M(ebLoad_2), "100"}, {M(ebTime_2), "50"}},
                                                                      false, M(bCalcRMS), DISPLAY(iADI_rms), "261.4", "", nullptr},
  {{{M(ebLoad_1), "100"}, {M(ebTime_1), "10"}, {M(ebLoad_2), "80"}, {M(ebTime_2), "10"}},
                                                                      false, M(bCalcRMS), DISPLAY(iADI_rms), "90.6", "", nullptr},
  {{{M(ebLoad_1), "110"}, {M(ebLoad_2), "90"}, {M(ebLoad_3), "95"}, {M(ebLoad_4), "105"},
    {M(ebTime_1), "5"}, {M(ebTime_2), "5"}, {M(ebTime_3), "5"}, {M(ebTime_4), "5"}},
                                                                      false, M(bCalcRMS), DISPLAY(iADI_rms), "100.3", "", nullptr},
  {{{M(ebLoad_3), "50"}, {M(ebTime_4), "1O"}},                        false, M(bCalcRMS), DISPLAY(iADI_rms), "0.0", kDigits, M(ebTime_4)},
  {{},                                                                false, M(bCalcRMS), DISPLAY(iADI_rms), "0.0", kInvalidOp, nullptr},
};
// clang-format on
// clang-format on

TEST(Calculators, InputsButtonOutput) {
  // Worked values: 200% on curve 10 gives x = 4 and ln(4/3) * 10 * 35.49 ≈ 102.1, shown "102",
  // with half used "51". Locked rotor 450% for 80 s gives 80 / (ln(20.25/19.25) * 35.49) ≈ 44.51,
  // so Round gives 45, whereas 35.5 would give 44.497, so 44. For the load pattern, (600² * 10 +
  // 100² * 50) / 60 ≈ 68333 and its root is 261.4.
  for (const CalcCase& c : kCases) {
    // A fresh world for each case, because the trip-time display keeps the decimals of its last
    // result. A case reusing a world could show "99999" instead of "99999.0".
    EditorWorld w(false);
    TForm1& f = w.f1();
    TCalculatorPage& page = f.CalculatorPage();
    // The trace names the button and every typed field, so a failing row in the table can be
    // found.
    std::string trace = (page.*c.button).Name() + ":";
    for (const auto& [edit, text] : c.typed) {
      (page.*edit).SetText(text);
      trace += " " + (page.*edit).Name() + "=\"" + text + "\"";
    }
    SCOPED_TRACE(trace);
    // Set in every case, so a case with false runs with the box unchecked rather than in whatever
    // state it was left.
    page.cbForcedCooling.SetChecked(c.forcedCooling);
    // The click is wrapped in TApplication::Dispatch. The checks that follow read the boxes it
    // left in w.hb.boxes.
    TApplication::Dispatch([&] { (page.*c.button).UserClick(); });
    // Cooling example: 90 to 50 with tau 10 gives (log10 2 - log10(100/90)) * 2.33 * 10 * 35.49 *
    // 2 ≈ 0.25527 * 1653.83 ≈ 422.2 when forced, and twice that (844.4) when not. Line current for
    // 250 kW at 690 V, 88% and 95% is 250000 / 999.15 ≈ 250.2.
    EXPECT_EQ(c.out(f), c.shown);
    if (*c.message) {
      ASSERT_EQ(w.hb.boxes.size(), 1u);
      EXPECT_EQ(w.hb.boxes[0].kind, BoxKind::Error);
      EXPECT_EQ(w.hb.boxes[0].text, c.message);
    } else {
      // Streamed gtest messages are evaluated only on failure, so boxes[0] is read only when the
      // list is not empty.
      EXPECT_TRUE(w.hb.boxes.empty()) << w.hb.boxes[0].text;
    }
    // The focus must be on the field the message points at, or on the clicked button when no field
    // is named.
    EXPECT_EQ(f.ActiveControl(),
              c.focusBack ? static_cast<TControl*>(&(page.*c.focusBack)) : &(page.*c.button));
  }
}

// With equal times, loads of 100 and 100.1 give an RMS of about 100.05, which is red. Exactly 100
// stays white, so the red holds only strictly above 100. 100 and 80 (about 90.6) turn it back to
// white.
TEST(Calculators, RmsBackgroundRedAboveFullLoadOnly) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  const struct {
    const char *load1, *load2;
    TColor color;
  } steps[] = {{"100", "100.1", clRed},
               {"100", "100", clWhite},
               {"600", "100", clRed},
               {"100", "80", clWhite}};
  f.CalculatorPage().ebTime_1.SetText("1");
  f.CalculatorPage().ebTime_2.SetText("1");
  for (const auto& s : steps) {
    f.CalculatorPage().ebLoad_1.SetText(s.load1);
    f.CalculatorPage().ebLoad_2.SetText(s.load2);
    f.CalculatorPage().bCalcRMS.UserClick();
    EXPECT_EQ(f.CalculatorPage().iADI_rms.Color(), s.color) << s.load1 << " and " << s.load2;
  }
}

// One world on purpose: the first result, 102, leaves the display at no decimals. The 90% run (no
// overload) then shows 99999 with no decimal, unlike the "99999.0" a fresh page shows.
TEST(Calculators, TripTimeDecimalsFollowTheLastResult) {
  // 99999 keeps whatever decimals the last trip time had.
  EditorWorld w(false);
  TForm1& f = w.f1();
  f.CalculatorPage().ebCurrent.SetText("200");
  f.CalculatorPage().bCalcTripTime.UserClick();
  EXPECT_EQ(Shown(f.CalculatorPage().iAD_TripTime), "102");
  f.CalculatorPage().ebCurrent.SetText("90");
  f.CalculatorPage().bCalcTripTime.UserClick();
  EXPECT_EQ(Shown(f.CalculatorPage().iAD_TripTime), "99999");
}

TEST(Calculators, StartTextsLengthsAndHints) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  EXPECT_EQ(f.CalculatorPage().ebCurve.Text(), "10");
  EXPECT_EQ(f.CalculatorPage().ebSupplyVoltLine.Text(), "400");
  EXPECT_EQ(f.CalculatorPage().ebTimeMultiplier_EL.Text(), "0.1");
  EXPECT_EQ(f.CalculatorPage().ebLockRotorCurrentLev.Text(), "600");
  EXPECT_EQ(f.CalculatorPage().ebMotorRC.MaxLength, 3);
  EXPECT_EQ(f.CalculatorPage().ebInit_TC.MaxLength, 2);
  EXPECT_EQ(f.CalculatorPage().ebCurrent.Hint(), "0 to 999% of full load");
  EXPECT_TRUE(f.CalculatorPage().ebMLC_set.ReadOnly);
  // Typing stops at the box's length limit, so "123" leaves "12".
  f.CalculatorPage().ebCurve.UserType("123");
  EXPECT_EQ(f.CalculatorPage().ebCurve.Text(), "12");
}

// ---- Settings page panels ----

constexpr const char* kSelectVoltage = "Please select the supply line voltage !";
constexpr const char* kSelectModel = "Please select the relay model !";

// One full-load panel case: the typed power, the items picked, then the editor value, its
// send-column cell, the message and whether the panel stays open.
struct LoadCase {
  bool second;  // the low speed panel
  const char* power;
  // Item indices into the lists checked below. For example, voltage item 11 is "400V" and model
  // item 4 is the 100 A relay.
  int voltage, model;      // items picked; -1: none
  const char* typedModel;  // text typed into the model box instead, or nullptr
  int editorValue;         // what the editor shows afterwards
  // Example: 30 kW at 400 V on 100 A is 30000/400 = 75 A, and 75 * 100 / 100 gives 75, cell "075".
  // 75 kW gives 187.5, which rounds to 188, and the editor holds it at 100. 1 kW at 11 kV on 300 A
  // rounds to 0 and is raised to the minimum of 10.
  const char* cell;        // its send-column cell; nullptr: as before
  const char* message;
  bool open;  // the panel still open
};

// clang-format off
// clang-format off
const LoadCase kLoadCases[] = {
  // Round(kW * 1000 / V * 100 / rating), then limited to 10..100 by the editor
  {false, "30",  11, 4, nullptr, 75,  "075", "", false},   // 400V, 100 A
  {false, "75",  11, 4, nullptr, 100, "100", "", false},   // 188, shown value unchanged: the cell still follows
  {false, "5.5", 6,  2, nullptr, 96,  "096", "", false},   // 230V, 25 A
  {false, "15",  12, 3, nullptr, 72,  "072", "", false},   // 415V, 50 A
  {false, "1",   25, 6, nullptr, 10,  "010", "", false},   // 11kV, 300 A: 0, the editor's minimum
  {true,  "30",  11, 4, nullptr, 75,  "075", "", false},
  {true,  "5.5", 6,  2, nullptr, 96,  "096", "", false},
  // refused: the panel stays open, the editor and its cell as they were
  {false, "30",  -1, 4, nullptr, 100, nullptr, kSelectVoltage, true},
  {false, "30",  11, -1, nullptr, 100, nullptr, kSelectModel, true},
  {false, "30",  11, -1, "15",    100, nullptr, kSelectModel, true},
  {true,  "30",  -1, -1, nullptr, 100, nullptr, kSelectVoltage, true},
  {false, "3O",  11, 4, nullptr, 100, nullptr, kDigits, true},
  {true,  "",    11, 4, nullptr, 100, nullptr, kDigits, true},
};
// clang-format on
// clang-format on

TEST(CalculatorPanels, LoadPanelSetsTheFullLoadEditor) {
  for (const LoadCase& c : kLoadCases) {
    SCOPED_TRACE(std::string(c.second ? "low" : "high") + " speed, " + c.power + " kW, items " +
                 std::to_string(c.voltage) + "/" + std::to_string(c.model));
    EditorWorld w(false);
    TForm1& f = w.f1();
    TSpinEdit& editor = c.second ? f.SettingsPage().seMLC_sec : f.SettingsPage().seMLC;
    TPanel& panel = c.second ? f.SettingsPage().panelMLC2 : f.SettingsPage().panelMLC;
    TEdit& power = c.second ? f.SettingsPage().ebPwr2 : f.SettingsPage().ebPwr;
    TComboBox& volts = c.second ? f.SettingsPage().cbSV2 : f.SettingsPage().cbSV;
    TComboBox& model = c.second ? f.SettingsPage().cbModel2 : f.SettingsPage().cbModel;
    // Send-column rows in StrGridRelSetRX: 22 for the first motor's full load and 35 for the
    // low-speed one. The text before the click is kept so refused cases can show it unchanged.
    const int row = c.second ? 35 : 22;
    const std::string cellBefore = w.vt().StrGridRelSetRX.Cell(2, row);

    // Panels start hidden; a double-click on the editor is what opens them.
    ASSERT_FALSE(panel.Visible());
    editor.OnDblClick();
    ASSERT_TRUE(panel.Visible());
    power.UserType(c.power);
    if (c.voltage >= 0) volts.UserPick(c.voltage);
    if (c.model >= 0) model.UserPick(c.model);
    // Typed text that is not picked from the list counts as no model: "15" still gets
    // kSelectModel.
    if (c.typedModel) model.UserSetText(c.typedModel);
    TApplication::Dispatch(
        [&] { (c.second ? f.SettingsPage().bCalcMLC2 : f.SettingsPage().bCalcMLC).UserClick(); });

    EXPECT_EQ(editor.Value(), c.editorValue);
    EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, row), c.cell ? c.cell : cellBefore);
    EXPECT_EQ(panel.Visible(), c.open);
    if (*c.message) {
      ASSERT_EQ(w.BoxTexts(), std::vector<std::string>{c.message});
      // Focus goes to the field at fault: the voltage list, the model box, or otherwise the power
      // field.
      const TControl* field = c.message == kSelectVoltage ? static_cast<TControl*>(&volts)
                              : c.message == kSelectModel ? static_cast<TControl*>(&model)
                                                          : &power;
      EXPECT_EQ(f.ActiveControl(), field);
    } else {
      EXPECT_TRUE(w.hb.boxes.empty());
    }
  }
}

// One curve panel case. The editor starts at 3, which the refused rows expect to stay unchanged.
struct CurveCase {
  bool second;
  const char *current, *time;
  int editorValue;
  const char* cell;     // nullptr: as before
  const char* message;  // "" none
  bool open;
};

// clang-format off
// clang-format off
const CurveCase kCurveCases[] = {
  {false, "600",  "10", 10, "010", "", false},
  {false, "700",  "15", 20, "020", "", false},
  {false, "150",  "99", 5,  "005", "", false},
  {false, "1000", "99", 40, "040", "", false},   // 278, the editor's maximum
  {false, "200",  "1",  3,  "003", "", false},   // 0, the editor's minimum (already shown: the cell follows)
  {true,  "600",  "20", 20, "020", "", false},
  {true,  "1000", "99", 40, "040", "", false},
  // refused or failed: open, nothing changed
  {false, "",     "10", 3,  nullptr, kDigits, true},
  {true,  "600",  "1.", 3,  nullptr, kDigits, true},
  {false, "100",  "10", 3,  nullptr, kZeroDivide, true},
  {true,  "50",   "10", 3,  nullptr, kInvalidOp, true},
};
// clang-format on
// clang-format on

TEST(CalculatorPanels, CurvePanelSetsTheCurveClassEditor) {
  for (const CurveCase& c : kCurveCases) {
    SCOPED_TRACE(std::string(c.second ? "low" : "high") + " speed, " + c.current + "% for " +
                 c.time + " s");
    EditorWorld w(false);
    TForm1& f = w.f1();
    TSpinEdit& editor =
        c.second ? f.SettingsPage().seThrmlCurveSel_sec : f.SettingsPage().seThrmlCurveSel;
    TPanel& panel = c.second ? f.SettingsPage().panelTCC2 : f.SettingsPage().panelTCC;
    // Send-column rows 2 (first motor) and 36 (low speed) of the curve-class setting.
    const int row = c.second ? 36 : 2;
    const std::string cellBefore = w.vt().StrGridRelSetRX.Cell(2, row);

    editor.OnDblClick();
    ASSERT_TRUE(panel.Visible());
    (c.second ? f.SettingsPage().ebILR2 : f.SettingsPage().ebILR).UserType(c.current);
    (c.second ? f.SettingsPage().ebTLR2 : f.SettingsPage().ebTLR).UserType(c.time);
    TApplication::Dispatch(
        [&] { (c.second ? f.SettingsPage().bClassTCC2 : f.SettingsPage().bClacTCC).UserClick(); });

    // Example: 1000% for 99 s gives 99 / (ln(100/99) * 35.49) ≈ 277.6, rounded to 278 and held at
    // the maximum of 40. 200% for 1 s rounds to 0 and is raised to 3. 150% for 99 s is 99 / 20.86
    // ≈ 4.75, so 5.
    EXPECT_EQ(editor.Value(), c.editorValue);
    EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, row), c.cell ? c.cell : cellBefore);
    EXPECT_EQ(panel.Visible(), c.open);
    if (*c.message)
      EXPECT_EQ(w.BoxTexts(), std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(w.hb.boxes.empty());
  }
}

// Each panel opens from its own editor, and its "X" closes it with no calculation, even with valid
// inputs typed.
TEST(CalculatorPanels, EachOpensOnItsEditorAndTheXClosesItWithoutComputing) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  struct Panel {
    TSpinEdit& editor;
    TPanel& panel;
    TButton& close;
  } panels[] = {
      {f.SettingsPage().seMLC, f.SettingsPage().panelMLC, f.SettingsPage().labMLC},
      {f.SettingsPage().seThrmlCurveSel, f.SettingsPage().panelTCC, f.SettingsPage().Label345},
      {f.SettingsPage().seMLC_sec, f.SettingsPage().panelMLC2, f.SettingsPage().labMLC2},
      {f.SettingsPage().seThrmlCurveSel_sec, f.SettingsPage().panelTCC2, f.SettingsPage().labTCC2}};
  for (auto& p : panels) {
    EXPECT_FALSE(p.panel.Visible()) << p.panel.Name();
    // Every child of a hidden panel still has a non-zero width.
    for (const TControl* c : p.panel.Children())
      EXPECT_GT(c->Width, 0) << c->Name() << " has no place";
  }
  for (auto& p : panels) p.editor.OnDblClick();  // any number may be open at once
  for (auto& p : panels) EXPECT_TRUE(p.panel.Visible()) << p.panel.Name();
  f.SettingsPage().ebPwr.UserType("30");
  f.SettingsPage().cbSV.UserPick(11);
  f.SettingsPage().cbModel.UserPick(4);
  f.SettingsPage().ebILR.UserType("600");
  f.SettingsPage().ebTLR.UserType("10");
  for (auto& p : panels) {
    EXPECT_EQ(p.close.Caption(), "X");
    p.close.OnClick();
    EXPECT_FALSE(p.panel.Visible()) << p.panel.Name();
    EXPECT_EQ(f.ActiveControl(), &p.editor) << p.panel.Name();
  }
  // The values typed would give 75 and 10 if computed, so these start values, and the cell left at
  // "000", show that closing computed nothing.
  EXPECT_EQ(f.SettingsPage().seMLC.Value(), 100);
  EXPECT_EQ(f.SettingsPage().seThrmlCurveSel.Value(), 3);
  EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, 22), "000");
  EXPECT_TRUE(w.hb.boxes.empty());
}

// Escape is the "X" of the panel that holds the focus, and of no other: the panel closes with the
// keyboard back on its setting, which keeps its value; elsewhere on the page Escape closes nothing.
// The setting a panel delivers into takes the keyboard back as well.
TEST(CalculatorPanels, EscapeClosesThePanelHoldingTheFocusAndTheSettingTakesTheKeyboardBack) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  TSettingsPage& s = f.SettingsPage();
  f.PageControl1.SetActivePage(&f.tsSettings);
  s.gbLowSpeed.SetVisible(true);  // the second motor's panels as well
  struct Panel {
    TSpinEdit& editor;
    TPanel& panel;
    TEdit& field;  // the panel's first field
  } panels[] = {{s.seMLC, s.panelMLC, s.ebPwr},
                {s.seThrmlCurveSel, s.panelTCC, s.ebILR},
                {s.seMLC_sec, s.panelMLC2, s.ebPwr2},
                {s.seThrmlCurveSel_sec, s.panelTCC2, s.ebTLR2}};
  for (auto& p : panels) p.editor.OnDblClick();
  // With the focus on a setting outside any panel, Escape is not handled (false) and all four
  // panels stay open.
  s.seUnbalTripLev.UserClick();
  EXPECT_FALSE(f.UserDialogKey(27));
  for (auto& p : panels) EXPECT_TRUE(p.panel.Visible()) << p.panel.Name();

  for (size_t i = 0; i < std::size(panels); ++i) {
    Panel& p = panels[i];
    SCOPED_TRACE(p.panel.Name());
    const int before = p.editor.Value();
    // Putting the focus in a field of the panel makes that the panel Escape closes. The typed "12"
    // is dropped, and the editor keeps its value.
    p.field.UserClick();
    p.field.UserType("12");
    EXPECT_TRUE(f.UserDialogKey(27));
    EXPECT_FALSE(p.panel.Visible());
    // Panels later in the list, not yet handled, must still be open: Escape closed only the one
    // holding the focus.
    for (size_t j = i + 1; j < std::size(panels); ++j) EXPECT_TRUE(panels[j].panel.Visible());
    EXPECT_EQ(f.ActiveControl(), &p.editor);
    EXPECT_EQ(p.editor.Value(), before);
  }
  EXPECT_TRUE(w.hb.boxes.empty());

  // A computed delivery also hands the keyboard back. 600% for 10 s gives 10 / (ln(36/35) * 35.49)
  // ≈ 10.0, so 10.
  s.seThrmlCurveSel.OnDblClick();
  s.ebILR.UserClick();
  s.ebILR.UserType("600");
  s.ebTLR.UserType("10");
  s.bClacTCC.UserClick();
  EXPECT_FALSE(s.panelTCC.Visible());
  EXPECT_EQ(s.seThrmlCurveSel.Value(), 10);
  EXPECT_EQ(f.ActiveControl(), &s.seThrmlCurveSel);
}

// 26 supply voltages in a pick-only list, and 7 relay models in an editable box, which is why a
// typed model text is possible at all. Neither has a selection at start.
TEST(CalculatorPanels, ListsOfVoltagesAndModels) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  for (TComboBox* box : {&f.SettingsPage().cbSV, &f.SettingsPage().cbSV2}) {
    ASSERT_EQ(box->Items.Count(), 26);
    EXPECT_EQ(box->Items[0], "110V");
    EXPECT_EQ(box->Items[11], "400V");
    EXPECT_EQ(box->Items[23], "3k3V");
    EXPECT_EQ(box->Items[25], "11kV");
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Style, TComboBoxStyle::csDropDownList);
  }
  for (TComboBox* box : {&f.SettingsPage().cbModel, &f.SettingsPage().cbModel2}) {
    ASSERT_EQ(box->Items.Count(), 7);
    EXPECT_EQ(box->Items[0], " 5");
    EXPECT_EQ(box->Items[6], "300");
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Style, TComboBoxStyle::csDropDown);
  }
}

// 330 kW / 3300 V is 100 A, which on a 100 A model is 100%. 50 kW / 6600 V ≈ 7.58 A, which on 10 A
// is 75.8%, rounded to 76.
TEST(CalculatorPanels, HighVoltageItemsUseTheirVoltage) {
  // 3k3V is 3300 V and 6k6V 6600 V: 330 kW at 3k3V and 660 kW at 6k6V on 100 A are 100%, 50 kW
  // at 6k6V on 10 A is 76%.
  const struct {
    const char* kw;
    int voltage, model, expected;
  } cases[] = {{"330", 23, 4, 100}, {"660", 24, 4, 100}, {"50", 24, 1, 76}, {"20", 5, 6, 30}};
  for (const auto& c : cases) {
    EditorWorld w(false);
    TForm1& f = w.f1();
    // Starting from 50 means a result of 100 shows up as a change.
    f.SettingsPage().seMLC.SetValue(50);
    f.SettingsPage().seMLCDblClick();
    f.SettingsPage().ebPwr.UserType(c.kw);
    f.SettingsPage().cbSV.UserPick(c.voltage);
    f.SettingsPage().cbModel.UserPick(c.model);
    f.SettingsPage().bCalcMLC.UserClick();
    EXPECT_EQ(f.SettingsPage().seMLC.Value(), c.expected) << c.kw << " kW on item " << c.voltage;
  }
}

}  // namespace
