/*
 * Describes the logic page's 66 editors as one constant table with one entry per logic grid row,
 * in row order, so entry i is row i + 1, and gives lookups into it. Three builders, Signal, Spin
 * and Mask, fill the positional LogicEditor fields for their kind, so each table line states only
 * what varies, and ButtonsOnly adjusts an entry after it is built. FindLogicEditor maps a form's
 * control back to its entry. MaskEditor relies on each logic function taking four rows, a mask
 * followed by its three inputs. TableByte and GeneratorLeft map a function number 1..6 to its
 * relay state byte and to its generator's left position.
 */
#include "editors/LogicEditors.h"

#include <climits>

#include "pages/MainFrame.h"
#include "pages/ControlOf.h"
#include "pages/LogicPage.h"

namespace editors::logic {
namespace {

// Marks a spin with no exit check default. The table's defaults include 0, and its minimums go
// down to -30, so the marker must lie outside every range used here, which means INT_MIN itself
// can never serve as a default.
constexpr int kNoExitCheck = INT_MIN;

// Row builders, one per kind, so that each row below reads as the editor's own line; a row names
// what it sets.
struct SignalFacts {
  int row;    // of the logic grid
  int table;  // signal-name table
};
// Every signal row gets 3 digits, zero limits and no exit check; only the row and the signal-name
// table vary, with table 1 for most inputs and table 3 for the external reset and E stop rows.
constexpr LogicEditor Signal(const char* name, ControlOf c, SignalFacts s) {
  return {name, c, Kind::Signal, s.row, 3, 0, 0, 0, false, 0, s.table, 0, false, false, 0};
}
// A spin edit; `def` is the default of the empty-box exit check, where it has one.
struct SpinFacts {
  int row;
  int digits;
  // The range the spin edit accepts; the RTD warn rows reach below zero, to -30.
  int min, max;
  // The characters the box takes, which can be fewer than the digits: the timer rows allow 4
  // characters against 5 digits.
  int maxLength;
  int initial;
  // Left at the marker when a table line names no .def, which is how both timer rows end up with
  // no exit check.
  int def = kNoExitCheck;
};
// Turns the marker into a flag and a value. For RTC start hr, def 0 gives the flag true and the
// value 0; for timer A, which has no def, the flag is false and the value is also 0. The stored 0
// alone therefore never tells whether a check exists.
constexpr LogicEditor Spin(const char* name, ControlOf c, SpinFacts s) {
  // clang-format off
  return {name, c, Kind::Spin, s.row, s.digits, s.min, s.max, s.maxLength, false, s.initial, 0, 0, false,
          s.def != kNoExitCheck, s.def == kNoExitCheck ? 0 : s.def};
  // clang-format on
}
// Functions 1, 4, 5 and 6 take their mask from the generator only (3 characters); 2 and 3 can
// also be typed into (8 characters).
struct MaskFacts {
  int row;
  int function;  // logic function 1..6
  bool typeable;
};
// Masks share 3 digits, the range 0 to kMaskMax and no exit check; typeable picks a maximum length
// of 8 over 3.
constexpr LogicEditor Mask(const char* name, ControlOf c, MaskFacts m) {
  // clang-format off
  return {name, c, Kind::Mask, m.row, 3, 0, kMaskMax, m.typeable ? 8 : 3, false, 0, 0, m.function,
          m.typeable, false, 0};
  // clang-format on
}
// Takes the built entry by value and returns a changed copy, so the result still fits in a
// constant initializer; only the TC warn level row uses it.
constexpr LogicEditor ButtonsOnly(LogicEditor e) {
  e.ButtonsOnly = true;
  return e;
}

// clang-format off
const LogicEditor kEditors[] = {
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF1_Table), {.row = 1, .function = 1, .typeable = false}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF1_InputA), {.row = 2, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF1_InputB), {.row = 3, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF1_InputC), {.row = 4, .table = 1}),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF2_Table), {.row = 5, .function = 2, .typeable = true}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF2_InputA), {.row = 6, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF2_InputB), {.row = 7, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF2_InputC), {.row = 8, .table = 1}),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF3_Table), {.row = 9, .function = 3, .typeable = true}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF3_InputA), {.row = 10, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF3_InputB), {.row = 11, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF3_InputC), {.row = 12, .table = 1}),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF4_Table), {.row = 13, .function = 4, .typeable = false}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF4_InputA), {.row = 14, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF4_InputB), {.row = 15, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF4_InputC), {.row = 16, .table = 1}),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF5_Table), {.row = 17, .function = 5, .typeable = false}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF5_InputA), {.row = 18, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF5_InputB), {.row = 19, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF5_InputC), {.row = 20, .table = 1}),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF6_Table), {.row = 21, .function = 6, .typeable = false}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF6_InputA), {.row = 22, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF6_InputB), {.row = 23, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF6_InputC), {.row = 24, .table = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seTmrA_TimeLim), {.row = 25, .digits = 5, .min = 1, .max = 3000, .maxLength = 4, .initial = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrA_Start), {.row = 26, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrA_Reset), {.row = 27, .table = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seTmrB_TimeLim), {.row = 28, .digits = 5, .min = 1, .max = 3000, .maxLength = 4, .initial = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrB_Start), {.row = 29, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrB_Reset), {.row = 30, .table = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StartHr), {.row = 31, .digits = 3, .min = 0, .max = 23, .maxLength = 2, .initial = 0, .def = 0}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StartMin), {.row = 32, .digits = 3, .min = 0, .max = 59, .maxLength = 2, .initial = 0, .def = 0}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StopHr), {.row = 33, .digits = 3, .min = 0, .max = 23, .maxLength = 2, .initial = 0, .def = 0}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StopMin), {.row = 34, .digits = 3, .min = 0, .max = 59, .maxLength = 2, .initial = 0, .def = 0}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_1_Input), {.row = 35, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_2_Input), {.row = 36, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_3_Input), {.row = 37, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_4_Input), {.row = 38, .table = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seCntrA_CntLimit), {.row = 39, .digits = 3, .min = 1, .max = 250, .maxLength = 3, .initial = 1, .def = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrA_InputUp), {.row = 40, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrA_InputDn), {.row = 41, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrA_Reset), {.row = 42, .table = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seCntrB_CntLimit), {.row = 43, .digits = 3, .min = 1, .max = 250, .maxLength = 3, .initial = 1, .def = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrB_InputUp), {.row = 44, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrB_InputDn), {.row = 45, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrB_Reset), {.row = 46, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbPulseGen_Input), {.row = 47, .table = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, sePG_Period), {.row = 48, .digits = 5, .min = 1, .max = 250, .maxLength = 3, .initial = 1, .def = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, sePG_DutyCycle), {.row = 49, .digits = 3, .min = 1, .max = 99, .maxLength = 2, .initial = 1, .def = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLatch_SetInput), {.row = 50, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLatch_ResetInput), {.row = 51, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtReset), {.row = 52, .table = 3}),
  ButtonsOnly(Spin(NAMED_PAGE_FIELD(TLogicPage, seTC_WarnLevel), {.row = 53, .digits = 3, .min = 0, .max = 100, .maxLength = 3, .initial = 100, .def = 85})),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_5_Input), {.row = 54, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_6_Input), {.row = 55, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_7_Input), {.row = 56, .table = 1}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_8_Input), {.row = 57, .table = 1}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD1_WarnHiLev), {.row = 58, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD1_WarnLoLev), {.row = 59, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD2_WarnHiLev), {.row = 60, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD2_WarnLoLev), {.row = 61, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD3_WarnHiLev), {.row = 62, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD3_WarnLoLev), {.row = 63, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD4_WarnHiLev), {.row = 64, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD4_WarnLoLev), {.row = 65, .digits = 3, .min = -30, .max = 220, .maxLength = 3, .initial = 0, .def = 30}),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbE_Stop_Input), {.row = 66, .table = 3}),
};
// clang-format on

}  // namespace

// The table in row order, so callers can index it by row minus one.
std::span<const LogicEditor> LogicEditors() { return kEditors; }

// Matches by identity: each entry's Control is resolved on this form and its address is compared,
// so a control of another page, or of another form, gives nullptr.
const LogicEditor* FindLogicEditor(TMainFrame& form, const TControl& control) {
  // A linear scan over all 66 entries; each entry names a different page field, so the first match
  // is the only one.
  for (const LogicEditor& e : kEditors)
    if (&e.Control(form) == &control) return &e;
  return nullptr;
}

// Valid only for functions 1..6 while the first 24 entries keep the mask-then-three-inputs order.
// For example, function 3 gives index 8, the LF3 table entry at row 9, while function 7 would give
// index 24, the timer A row.
const LogicEditor& MaskEditor(int function) {
  // Function n's mask is row 4n - 3, the table's row 4n - 4.
  return kEditors[static_cast<size_t>(4 * (function - 1))];
}

// Returns the function's table byte in the relay state by reference, so a caller can both read it
// and set it; function must be 1..6, as it indexes kBytes with no check.
uint8_t& TableByte(TMainFrame& form, int function) {
  // Pointers to members in function order, so a single index picks the member and .* applies it to
  // this form's Relay.
  static constexpr uint8_t model::RelayState::*kBytes[] = {
      &model::RelayState::ActLF1_Table, &model::RelayState::ActLF2_Table,
      &model::RelayState::ActLF3_Table, &model::RelayState::ActLF4_Table,
      &model::RelayState::ActLF5_Table, &model::RelayState::ActLF6_Table};
  return form.Relay.*kBytes[static_cast<size_t>(function - 1)];
}

int GeneratorLeft(int function) {
  // Left positions in function order; the functions pair up on the same value: 1 and 2, 3 and 4, 5
  // and 6.
  constexpr int kLeft[] = {76, 76, 252, 252, 428, 428};
  // Unlike MaskEditor and TableByte, a function outside 1..6 falls back to function 1's position,
  // so both 0 and 9 give 76.
  return function >= 1 && function <= 6 ? kLeft[function - 1] : kLeft[0];
}

}  // namespace editors::logic
