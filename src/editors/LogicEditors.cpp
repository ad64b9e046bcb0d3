#include "editors/LogicEditors.h"

#include <climits>

#include "pages/MainFrame.h"
#include "pages/ControlOf.h"
#include "pages/LogicPage.h"

namespace editors::logic {
namespace {

constexpr int kNoExitCheck = INT_MIN;

// Row builders, one per kind, so that each row below reads as the editor's own line.
constexpr LogicEditor Signal(const char* name, ControlOf c, int row, int table) {
  return {name, c, Kind::Signal, row, 3, 0, 0, 0, false, 0, table, 0, false, false, 0};
}
constexpr LogicEditor Spin(const char* name, ControlOf c, int row, int digits, int min, int max,
                           int maxLength, int initial, int exitDefault = kNoExitCheck) {
  // clang-format off
  return {name, c, Kind::Spin, row, digits, min, max, maxLength, false, initial, 0, 0, false,
          exitDefault != kNoExitCheck, exitDefault == kNoExitCheck ? 0 : exitDefault};
  // clang-format on
}
// Functions 1, 4, 5 and 6 take their mask from the generator only (3 characters); 2 and 3 can
// also be typed into (8 characters).
constexpr LogicEditor Mask(const char* name, ControlOf c, int row, int function, bool typeable) {
  // clang-format off
  return {name, c, Kind::Mask, row, 3, 0, kMaskMax, typeable ? 8 : 3, false, 0, 0, function,
          typeable, false, 0};
  // clang-format on
}
constexpr LogicEditor ButtonsOnly(LogicEditor e) {
  e.ButtonsOnly = true;
  return e;
}

// clang-format off
// Columns: Mask(editor, row, function, typeable); Signal(editor, row, signal-name table);
// Spin(editor, row, digits, min, max, max length, initial[, default of the empty-box exit check]).
const LogicEditor kEditors[] = {
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF1_Table),  1, 1, false),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF1_InputA),  2, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF1_InputB),  3, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF1_InputC),  4, 1),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF2_Table),  5, 2, true),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF2_InputA),  6, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF2_InputB),  7, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF2_InputC),  8, 1),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF3_Table),  9, 3, true),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF3_InputA), 10, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF3_InputB), 11, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF3_InputC), 12, 1),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF4_Table), 13, 4, false),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF4_InputA), 14, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF4_InputB), 15, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF4_InputC), 16, 1),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF5_Table), 17, 5, false),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF5_InputA), 18, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF5_InputB), 19, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF5_InputC), 20, 1),
  Mask(NAMED_PAGE_FIELD(TLogicPage, ebLF6_Table), 21, 6, false),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF6_InputA), 22, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF6_InputB), 23, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLF6_InputC), 24, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seTmrA_TimeLim), 25, 5,    1, 3000, 4,   1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrA_Start), 26, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrA_Reset), 27, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seTmrB_TimeLim), 28, 5,    1, 3000, 4,   1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrB_Start), 29, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbTmrB_Reset), 30, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StartHr), 31, 3,    0,   23, 2,   0, 0),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StartMin), 32, 3,    0,   59, 2,   0, 0),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StopHr), 33, 3,    0,   23, 2,   0, 0),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTC_StopMin), 34, 3,    0,   59, 2,   0, 0),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_1_Input), 35, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_2_Input), 36, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_3_Input), 37, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbRelay_4_Input), 38, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seCntrA_CntLimit), 39, 3,    1,  250, 3,   1, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrA_InputUp), 40, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrA_InputDn), 41, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrA_Reset), 42, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seCntrB_CntLimit), 43, 3,    1,  250, 3,   1, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrB_InputUp), 44, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrB_InputDn), 45, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbCntrB_Reset), 46, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbPulseGen_Input), 47, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, sePG_Period), 48, 5,    1,  250, 3,   1, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, sePG_DutyCycle), 49, 3,    1,   99, 2,   1, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLatch_SetInput), 50, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbLatch_ResetInput), 51, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtReset), 52, 3),
  ButtonsOnly(Spin(NAMED_PAGE_FIELD(TLogicPage, seTC_WarnLevel), 53, 3,    0,  100, 3, 100, 85)),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_5_Input), 54, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_6_Input), 55, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_7_Input), 56, 1),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbExtRelay_8_Input), 57, 1),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD1_WarnHiLev), 58, 3,  -30,  220, 3,   0, 30),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD1_WarnLoLev), 59, 3,  -30,  220, 3,   0, 30),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD2_WarnHiLev), 60, 3,  -30,  220, 3,   0, 30),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD2_WarnLoLev), 61, 3,  -30,  220, 3,   0, 30),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD3_WarnHiLev), 62, 3,  -30,  220, 3,   0, 30),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD3_WarnLoLev), 63, 3,  -30,  220, 3,   0, 30),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD4_WarnHiLev), 64, 3,  -30,  220, 3,   0, 30),
  Spin(NAMED_PAGE_FIELD(TLogicPage, seRTD4_WarnLoLev), 65, 3,  -30,  220, 3,   0, 30),
  Signal(NAMED_PAGE_FIELD(TLogicPage, cbE_Stop_Input), 66, 3),
};
// clang-format on

}  // namespace

std::span<const LogicEditor> LogicEditors() { return kEditors; }

const LogicEditor* FindLogicEditor(TMainFrame& form, const TControl& control) {
  for (const LogicEditor& e : kEditors)
    if (&e.Control(form) == &control) return &e;
  return nullptr;
}

const LogicEditor& MaskEditor(int function) {
  // Function n's mask is row 4n - 3, the table's row 4n - 4.
  return kEditors[static_cast<size_t>(4 * (function - 1))];
}

uint8_t& TableByte(TMainFrame& form, int function) {
  static constexpr uint8_t model::RelayState::*kBytes[] = {
      &model::RelayState::ActLF1_Table, &model::RelayState::ActLF2_Table,
      &model::RelayState::ActLF3_Table, &model::RelayState::ActLF4_Table,
      &model::RelayState::ActLF5_Table, &model::RelayState::ActLF6_Table};
  return form.Relay.*kBytes[static_cast<size_t>(function - 1)];
}

int GeneratorLeft(int function) {
  constexpr int kLeft[] = {76, 76, 252, 252, 428, 428};
  return function >= 1 && function <= 6 ? kLeft[function - 1] : kLeft[0];
}

}  // namespace editors::logic
