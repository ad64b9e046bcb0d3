// The reader's rows of the logic record's sections, over the writer's own file (the padded
// fixture of ReaderWorld): each row's value, its editor, its send-column cell and its log lines,
// by single edits of that file; and the round trip of every row of the logic grid.
#include <gtest/gtest.h>

#include <functional>

#include "editors/LogicEditors.h"
#include "pages/LogicPage.h"
#include "reader/ReaderRowCases.h"
#include "reader/ReaderWorld.h"

namespace {

using Lines = std::vector<std::string>;
using Edit = std::function<void(Lines&)>;

// Writes the text over the line's characters from `offset` after the label, on the first line
// that holds the label.
Edit Put(std::string label, size_t offset, std::string text) {
  // Each call of the returned edit finds the label afresh in the lines it is given, so one edit
  // can be reused on any copy of the file. The offset counts from the character just after the
  // label. For example, offset 17 on the "| T2  |" line lands where the hand-written cases put
  // input B.
  return [=](Lines& lines) {
    for (std::string& l : lines) {
      // Only the first line holding the label is edited. A label that appears twice, such as
      // "|Pulse Gen |", is edited in the first line that contains it.
      const size_t p = l.find(label);
      if (p == std::string::npos) continue;
      // std::string::replace overwrites exactly text.size() characters. Where the line is long
      // enough, its length and every later column stay where the reader expects them.
      l.replace(p + label.size() + offset, text.size(), text);
      // The edit returns after the first match, so a later line with the same label is left as the
      // writer wrote it.
      return;
    }
    // A label found in no line fails the test here. Otherwise the edit would leave the file
    // untouched and the case would check the baseline under a wrong name.
    FAIL() << "no line with " << label;
  };
}
// Every occurrence of the label made unrecognisable.
Edit Gone(std::string label) {
  // Every line and every occurrence is covered. Each label is replaced by a run of '#' of the same
  // length, so the columns of other text on the line do not shift.
  return [=](Lines& lines) {
    for (std::string& l : lines)
      for (size_t p; (p = l.find(label)) != std::string::npos;)
        l.replace(p, label.size(), std::string(label.size(), '#'));
  };
}
// Combines two edits of one file, for cases that need two lines changed, such as the mask read bit
// by bit or relays 2 and 6 both missing.
Edit Both(Edit a, Edit b) {
  return [=](Lines& l) {
    // The order is fixed: a runs before b on the same lines. Where both edits touch the same
    // characters, b's text is the one left.
    a(l);
    b(l);
  };
}

// The first list is taken by value, so the caller's list is not changed. The expected log is built
// as the section's own line followed by the lines that MissingSectionLines gives.
Lines With(Lines first, const Lines& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Gives a drop-down's pick as decimal text so it compares as a string alongside edit texts. For
// example, "timer_a" read into table 2 input A gives "45".
std::string Item(const TComboBox& b) { return std::to_string(b.ItemIndex()); }

// Makes a capture-less lambda that returns the named editor of the form as a TCustomEdit. The edge
// table can then hold an accessor per row without holding a form.
#define ED(n) [](TForm1& f) -> TCustomEdit& { return f.n; }
// The number rows' edges, each value written with the writer's leading zeros (offset: the blank
// before the value's cell).
// clang-format off
const NumberEdges kLogicEdges[] = {
    {"|Timer A |", "Timer A time out, out of range %s setting value changed to 0001.", 1, 3000, true, ED(LogicPage().seTmrA_TimeLim), 1, 25, 5, 34, 4},
    {"|Timer B |", "Timer B time out, out of range %s setting value changed to 0001.", 1, 3000, true, ED(LogicPage().seTmrB_TimeLim), 1, 28, 5, 34, 4},
    {"|Counter A |", "Counter A count limit out of range %s setting value changed to 001.", 1, 250, true, ED(LogicPage().seCntrA_CntLimit), 1, 39, 3, 51, 3},
    {"|Counter B |", "Counter B count limit out of range %s setting value changed to 001.", 1, 250, true, ED(LogicPage().seCntrB_CntLimit), 1, 43, 3, 51, 3},
    {"|Pulse Gen |", "Pulse generator period out of range %s setting value changed to 00001.", 1, 250, true, ED(LogicPage().sePG_Period), 1, 48, 5, 17, 5},
    {"|Pulse Gen |", "Pulse generator duty cycle out of range %s setting value changed to 001.", 1, 99, true, ED(LogicPage().sePG_DutyCycle), 1, 49, 3, 34, 3},
    {"| TC Level |", "Thermal capacity warning level out of range %s setting value changed to 070.", 0, 100, false, ED(LogicPage().seTC_WarnLevel), 70, 53, 3, 0, 3},
    {"| Temperature 1 |", "Temperature 1 high warning level out of range %s setting value changed to 040.", -30, 220, true, ED(LogicPage().seRTD1_WarnHiLev), 40, 58, 3, 0, 3},
    {"| Temperature 1 |", "Temperature 1 low warning level out of range %s setting value changed to -008.", -30, 220, true, ED(LogicPage().seRTD1_WarnLoLev), -8, 59, 3, 14, 3},
    {"| Temperature 2 |", "Temperature 2 high warning level out of range %s setting value changed to 040.", -30, 220, true, ED(LogicPage().seRTD2_WarnHiLev), 40, 60, 3, 0, 3},
    {"| Temperature 2 |", "Temperature 2 low warning level out of range %s setting value changed to -008.", -30, 220, true, ED(LogicPage().seRTD2_WarnLoLev), -8, 61, 3, 14, 3},
    {"| Temperature 3 |", "Temperature 3 high warning level out of range %s setting value changed to 040.", -30, 220, true, ED(LogicPage().seRTD3_WarnHiLev), 40, 62, 3, 0, 3},
    {"| Temperature 3 |", "Temperature 3 low warning level out of range %s setting value changed to -008.", -30, 220, true, ED(LogicPage().seRTD3_WarnLoLev), -8, 63, 3, 14, 3},
    {"| Temperature 4 |", "Temperature 4 high warning level out of range %s setting value changed to 040.", -30, 220, true, ED(LogicPage().seRTD4_WarnHiLev), 40, 64, 3, 0, 3},
    {"| Temperature 4 |", "Temperature 4 low warning level out of range %s setting value changed to -008.", -30, 220, true, ED(LogicPage().seRTD4_WarnLoLev), -8, 65, 3, 14, 3},
};
// clang-format on
#undef ED

// Returns the drop-down's item index as an int. The list-edge cases can then compare it with a
// table's first and last codes, for example 0 and 130 for table 01.
#define ITEM(n) [](TForm1& f) { return f.n.ItemIndex(); }
// The signal tables' ends: "Zero ('0')" and the last name, "!MainTrip" (code 130) of table 01 and
// "PLC_Input_16" (code 59) of table 03.
// clang-format off
const ListEdges kLogicListEdges[] = {
    {"| T1  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF1_InputA), 2},
    {"| T1  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF1_InputB), 3, 17},
    {"| T1  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF1_InputC), 4, 34},
    {"| T2  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF2_InputA), 6},
    {"| T2  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF2_InputB), 7, 17},
    {"| T2  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF2_InputC), 8, 34},
    {"| T3  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF3_InputA), 10},
    {"| T3  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF3_InputB), 11, 17},
    {"| T3  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF3_InputC), 12, 34},
    {"| T4  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF4_InputA), 14},
    {"| T4  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF4_InputB), 15, 17},
    {"| T4  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF4_InputC), 16, 34},
    {"| T5  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF5_InputA), 18},
    {"| T5  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF5_InputB), 19, 17},
    {"| T5  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF5_InputC), 20, 34},
    {"| T6  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF6_InputA), 22},
    {"| T6  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF6_InputB), 23, 17},
    {"| T6  |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLF6_InputC), 24, 34},
    {"|Timer A |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbTmrA_Start), 26},
    {"|Timer A |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbTmrA_Reset), 27, 17},
    {"|Timer B |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbTmrB_Start), 29},
    {"|Timer B |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbTmrB_Reset), 30, 17},
    {"|Counter A |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbCntrA_InputUp), 40},
    {"|Counter A |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbCntrA_InputDn), 41, 17},
    {"|Counter A |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbCntrA_Reset), 42, 34},
    {"|Counter B |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbCntrB_InputUp), 44},
    {"|Counter B |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbCntrB_InputDn), 45, 17},
    {"|Counter B |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbCntrB_Reset), 46, 34},
    {"|Latch     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLatch_SetInput), 50},
    {"|Latch     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbLatch_ResetInput), 51, 17},
    {"|Pulse Gen |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbPulseGen_Input), 47},
    {"| Relay 1     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbRelay_1_Input), 35},
    {"| Relay 2     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbRelay_2_Input), 36},
    {"| Relay 3     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbRelay_3_Input), 37},
    {"| Relay 4     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbRelay_4_Input), 38},
    {"| Relay 5     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbExtRelay_5_Input), 54},
    {"| Relay 6     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbExtRelay_6_Input), 55},
    {"| Relay 7     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbExtRelay_7_Input), 56},
    {"| Relay 8     |", "Zero ('0')", "!MainTrip", 130, ITEM(LogicPage().cbExtRelay_8_Input), 57},
    {"| Ext Rst Inp |", "Zero ('0')", "PLC_Input_16", 59, ITEM(LogicPage().cbExtReset), 52},
    {"| ESTOP Input |", "Zero ('0')", "PLC_Input_16", 59, ITEM(LogicPage().cbE_Stop_Input), 66},
};
// clang-format on
#undef ITEM

}  // namespace

// Each case gives, in order: a name, one edit of the writer's file, the exact log lines expected,
// a probe of the editor as text, the text it must show, the logic grid's row and that row's
// send-column cell. An empty log list means the read must log nothing beyond what the baseline
// already logs.
TEST(LogicReaderRows, EachEditGivesItsValueCellAndLog) {
  // "0830" has no hour mark, so both the hour and the minute fail on the same text. Both log lines
  // quote the whole "0830", and the editors fall back to 1:1.
  const std::string stopOne =
      "Real time clock stop hour out of range 0830 setting value changed to 01.";
  // clang-format off
  std::vector<ReaderRowCase> cases = {
      // Logic tables
      {"input name in lower case", Put("| T2  |", 0, "timer_a         "), {},
       [](TForm1& f) { return Item(f.LogicPage().cbLF2_InputA); }, "45", 6, "045"},
      {"unknown input name", Put("| T2  |", 17, "  Nothing       "),
       {"Logic function table 2 input B out of range Nothing setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbLF2_InputB); }, "0", 7, "000"},
      {"input line too short", Put("| T3  |", 50, " "),
       {"Logic function table 3 input A not found. Setting value changed to Zero.",
        "Logic function table 3 input B not found. Setting value changed to Zero.",
        "Logic function table 3 input C not found. Setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbLF3_InputC); }, "0", 12, "000"},
      {"mask cell of 2", Put("|0|0|0| |", 0, "2"),
       {"Logic function table 1 mask incorrect setting value changed to 0."},
       [](TForm1& f) { return f.LogicPage().ebLF1_Table.Text() + "/" + std::to_string(f.Relay.ActLF1_Table); }, "0/0", 1, "000"},
      {"blank mask cell of T6", Put("|1|0|1| |", 15, " "),
       {"Logic function table 6 mask incorrect setting value changed to 0."},
       [](TForm1& f) { return f.LogicPage().ebLF6_Table.Text() + "/" + std::to_string(f.Relay.ActLF6_Table); }, "0/0", 21, "000"},
      {"mask read bit by bit", Both(Put("|0|0|0| |", 3, "1"), Put("|1|1|1| |", 3, "0")), {},
       [](TForm1& f) { return f.LogicPage().ebLF2_Table.Text() + "/" + std::to_string(f.Relay.ActLF2_Table); }, "75/75", 5, "075"},
      {"no combination 7 line", Gone("|1|1|1| |"),
       {"Logic function table 1 mask incomplete or not found. Setting value changed to 0.",
        "Logic function table 2 mask incomplete or not found. Setting value changed to 0.",
        "Logic function table 3 mask incomplete or not found. Setting value changed to 0.",
        "Logic function table 4 mask incorrect setting value changed to 0.",
        "Logic function table 5 mask incorrect setting value changed to 0.",
        "Logic function table 6 mask incorrect setting value changed to 0."},
       [](TForm1& f) { return f.LogicPage().ebLF3_Table.Text() + "/" + std::to_string(f.Relay.ActLF3_Table); }, "0/0", 9, "000"},
      // Timers
      {"time out above 3000", Put("|Timer A |", 34, " 5000"),
       {"Timer A time out, out of range 5000 setting value changed to 0001."},
       [](TForm1& f) { return f.LogicPage().seTmrA_TimeLim.Text(); }, "1", 25, "00001"},
      {"time out with a unit", Put("|Timer B |", 34, " 30s "), {},
       [](TForm1& f) { return f.LogicPage().seTmrB_TimeLim.Text(); }, "30", 28, "00030"},
      {"unknown start input", Put("|Timer B |", 0, "Foo             "),
       {"Timer B start input out of range Foo setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbTmrB_Start); }, "0", 29, "000"},
      {"timer row missing", Gone("|Timer A |"),
       {"Timer A start input not found. Setting value changed to Zero.",
        "Timer A reset input not found. Setting value changed to Zero.",
        "Timer A time out not found. Setting value changed to 0001."},
       [](TForm1& f) { return Item(f.LogicPage().cbTmrA_Reset); }, "0", 27, "000"},
      // Counters, latch, pulse generator
      {"count limit of four digits", Put("|Counter A |", 51, " 1000  "),
       {"Counter A count limit out of range 1000 setting value changed to 001."},
       [](TForm1& f) { return f.LogicPage().seCntrA_CntLimit.Text(); }, "1", 39, "001"},
      {"unknown count down input", Put("|Counter B |", 17, "Foo             "),
       {"Counter B count down input out of range Foo setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbCntrB_InputDn); }, "0", 45, "000"},
      {"latch row missing", Gone("|Latch     |"),
       {"Latch set input not found. Setting value changed to Zero.",
        "Latch reset input not found. Setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbLatch_ResetInput); }, "0", 51, "000"},
      {"period of five digits", Put("|Pulse Gen |", 17, " 00250"), {},
       [](TForm1& f) { return f.LogicPage().sePG_Period.Text(); }, "250", 48, "00250"},
      {"duty cycle 0", Put("|Pulse Gen |", 34, " 0  "),
       {"Pulse generator duty cycle out of range 0 setting value changed to 001."},
       [](TForm1& f) { return f.LogicPage().sePG_DutyCycle.Text(); }, "1", 49, "001"},
      {"pulse generator row missing", Gone("|Pulse Gen |"),
       {"Pulse generator input not found. Setting value changed to Zero.",
        "Pulse generator period not found. Setting value changed to 00001.",
        "Pulse generator duty cucle not found. Setting value changed to 001."},
       [](TForm1& f) { return f.LogicPage().sePG_Period.Text(); }, "1", 48, "00001"},
      // Clock window
      {"capital H", Put("| Start Time |", 0, " 08H30"), {},
       [](TForm1& f) { return f.LogicPage().seRTC_StartHr.Text() + ":" + f.LogicPage().seRTC_StartMin.Text(); }, "8:30", 32, "030"},
      {"no hour mark", Put("| Stop Time  |", 0, " 0830 "),
       {stopOne, "Real time clock stop minute out of range 0830 setting value changed to 01."},
       [](TForm1& f) { return f.LogicPage().seRTC_StopHr.Text() + ":" + f.LogicPage().seRTC_StopMin.Text(); }, "1:1", 33, "001"},
      {"clock rows missing", Gone("| Start Time |"),
       {"Real time clock start hour not found. Setting value changed to 01.",
        "Real time clock start minute not found. Setting value changed to 00."},
       [](TForm1& f) { return f.LogicPage().seRTC_StartHr.Text() + ":" + f.LogicPage().seRTC_StartMin.Text(); }, "1:0", 31, "001"},
      // Thermal capacity, reset, emergency stop
      {"level with a percent sign", Put("| TC Level |", 0, " 85%"), {},
       [](TForm1& f) { return f.LogicPage().seTC_WarnLevel.Text(); }, "85", 53, "085"},
      {"level with a blank inside", Put("| TC Level |", 0, " 8 5"),
       {"Thermal capacity warning level out of range 8 5 setting value changed to 070."},
       [](TForm1& f) { return f.LogicPage().seTC_WarnLevel.Text(); }, "70", 53, "070"},
      {"level of four digits", Put("| TC Level |", 0, "1000"),
       {"Thermal capacity warning level out of range 1000 setting value changed to 070."},
       [](TForm1& f) { return f.LogicPage().seTC_WarnLevel.Text(); }, "70", 53, "070"},
      {"reset input outside table 03", Put("| Ext Rst Inp |", 0, "Latch           "),
       {"External reset input out of range Latch setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbExtReset); }, "0", 52, "000"},
      {"emergency stop row missing", Gone("| ESTOP Input |"),
       {"Emergency stop input not found. Setting value changed to One."},
       [](TForm1& f) { return Item(f.LogicPage().cbE_Stop_Input); }, "1", 66, "001"},
      // Relays and temperature levels
      {"relay 5 in lower case", Put("| Relay 5     |", 0, "  mainTRIP      "), {},
       [](TForm1& f) { return Item(f.LogicPage().cbExtRelay_5_Input); }, "129", 54, "129"},
      {"unknown relay 7 input", Put("| Relay 7     |", 0, " Foo Bar        "),
       {"Relay 7 input out of range Foo Bar setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbExtRelay_7_Input); }, "0", 56, "000"},
      {"line of relays 2 and 6 missing", Both(Gone("| Relay 2     |"), Gone("| Relay 6     |")),
       {"Relay 2 input not found. Setting value changed to Zero.",
        "Relay 6 input not found. Setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbExtRelay_6_Input); }, "0", 55, "000"},
      {"high level below -30", Put("| Temperature 1 |", 0, " -35 "),
       {"Temperature 1 high warning level out of range -35 setting value changed to 040."},
       [](TForm1& f) { return f.LogicPage().seRTD1_WarnHiLev.Text(); }, "40", 58, "040"},
      {"low level with a minus inside", Put("| Temperature 3 |", 15, " 4-0 "),
       {"Temperature 3 low warning level out of range 4-0 setting value changed to -008."},
       [](TForm1& f) { return f.LogicPage().seRTD3_WarnLoLev.Text(); }, "-8", 63, "-008"},
      {"negative low level", Put("| Temperature 4 |", 15, " -8  "), {},
       [](TForm1& f) { return f.LogicPage().seRTD4_WarnLoLev.Text(); }, "-8", 65, "-008"},
      // The clock's edges: hours 0 to 23, minutes 0 to 59.
      {"start 00h00", Put("| Start Time |", 0, " 00h00"), {},
       [](TForm1& f) { return f.LogicPage().seRTC_StartHr.Text() + ":" + f.LogicPage().seRTC_StartMin.Text(); }, "0:0", 31, "000"},
      {"start 23h59", Put("| Start Time |", 0, " 23h59"), {},
       [](TForm1& f) { return f.LogicPage().seRTC_StartHr.Text() + ":" + f.LogicPage().seRTC_StartMin.Text(); }, "23:59", 32, "059"},
      {"start hour 24", Put("| Start Time |", 0, " 24h00"),
       {"Real time clock start hour out of range 24 setting value changed to 01."},
       [](TForm1& f) { return f.LogicPage().seRTC_StartHr.Text() + ":" + f.LogicPage().seRTC_StartMin.Text(); }, "1:0", 31, "001"},
      {"start minute 60", Put("| Start Time |", 0, " 23h60"),
       {"Real time clock start minute out of range 60 setting value changed to 00."},
       [](TForm1& f) { return f.LogicPage().seRTC_StartHr.Text() + ":" + f.LogicPage().seRTC_StartMin.Text(); }, "23:0", 32, "000"},
      {"stop 00h00", Put("| Stop Time  |", 0, " 00h00"), {},
       [](TForm1& f) { return f.LogicPage().seRTC_StopHr.Text() + ":" + f.LogicPage().seRTC_StopMin.Text(); }, "0:0", 33, "000"},
      {"stop 23h59", Put("| Stop Time  |", 0, " 23h59"), {},
       [](TForm1& f) { return f.LogicPage().seRTC_StopHr.Text() + ":" + f.LogicPage().seRTC_StopMin.Text(); }, "23:59", 34, "059"},
      {"stop hour 24", Put("| Stop Time  |", 0, " 24h59"),
       {"Real time clock stop hour out of range 24 setting value changed to 01."},
       [](TForm1& f) { return f.LogicPage().seRTC_StopHr.Text() + ":" + f.LogicPage().seRTC_StopMin.Text(); }, "1:59", 33, "001"},
      {"stop minute 60", Put("| Stop Time  |", 0, " 00h60"),
       {"Real time clock stop minute out of range 60 setting value changed to 01."},
       [](TForm1& f) { return f.LogicPage().seRTC_StopHr.Text() + ":" + f.LogicPage().seRTC_StopMin.Text(); }, "0:1", 34, "001"},
      // One past the end of table 03: table 01's last name.
      {"reset input of table 01 only", Put("| Ext Rst Inp |", 0, "!MainTrip       "),
       {"External reset input out of range !MainTrip setting value changed to Zero."},
       [](TForm1& f) { return Item(f.LogicPage().cbExtReset); }, "0", 52, "000"},
  };
  // clang-format on
  const EdgeWriter put = [](const char* label, int offset, const std::string& text) {
    // Adapts Put to the EdgeWriter signature the shared edge generator expects. The edge tables
    // give the offset as an int, and it is cast to size_t here.
    return Put(label, static_cast<size_t>(offset), text);
  };
  // The generated edge cases come from kLogicEdges and kLogicListEdges. They are appended after
  // the hand-written ones, so one call checks both sets.
  for (ReaderRowCase& c : TableEdgeCases(kLogicEdges, kLogicListEdges, put))
    cases.push_back(std::move(c));
  // The rows in every case are rows of the logic record's grid. The same row number in another
  // record would name a different cell.
  CheckRowCases(cases, wire::RecordId::Logic);
}

// A section without its title: one line, and its editors keep what they had.
TEST(LogicReaderRows, MissingSectionLeavesItsEditors) {
  // A fresh world, so the drop-down's 77 below is the only change from the baseline besides the
  // missing title.
  ReaderWorld w;
  Lines file = w.Baseline();
  // Only the section title goes. The row labels are "| Relay 1     |" and so on, which hold "
  // Relay " and not " Relays", so the rows themselves stay intact.
  Gone(" Relays")(file);
  // Set after the baseline is taken and before the read. If 77 survives the read, the reader never
  // wrote to this editor.
  w.f1().LogicPage().cbRelay_3_Input.SetItemIndex(77);
  // The missing title costs one log line. It comes ahead of whatever lines the padded baseline
  // already produces.
  EXPECT_EQ(w.Read(file), With({"Relay block not found."}, MissingSectionLines()));
  EXPECT_EQ(w.f1().LogicPage().cbRelay_3_Input.ItemIndex(), 77);
}

namespace {

// Every editor of the logic page as text, and the logic grid's send column.
Lines LogicEditorValues(TForm1& f) {
  // Each editor becomes one "name=value" line, so a failing comparison names the editor that
  // differs.
  Lines out;
  for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors()) {
    TControl& c = e.Control(f);
    // Drop-downs are compared by item index, and every other editor by its shown text, so a spin
    // edit's "-8" and an edit's "75" read the same way.
    if (auto* b = dynamic_cast<TComboBox*>(&c))
      out.push_back(e.Name + ("=" + Item(*b)));
    else
      out.push_back(e.Name + ("=" + static_cast<TCustomEdit&>(c).Text()));
  }
  // The six table bytes are added as well, because the mask rows set them alongside the table edit
  // boxes.
  for (int n = 1; n <= 6; ++n)
    out.push_back("table " + std::to_string(editors::logic::TableByte(f, n)));
  return out;
}
// Column 2 of the logic grid is the send column. Rows 1 to 66 span the rows the tables above use,
// up to the emergency stop input at 66.
Lines LogicSendColumn(ReaderWorld& w) {
  Lines out;
  for (int row = 1; row <= 66; ++row) out.push_back(w.vt().StringGridRelLogRx.Cell(2, row));
  return out;
}

}  // namespace

// Values set on the page, written by the writer, the page reset, the file read: the same editors
// and the same send column for every row of the logic grid. The file is the writer's report padded
// to a report's length (ReaderWorld::Baseline), as the reader refuses a shorter one while other
// sections are still missing.
TEST(LogicReaderRoundTrip, EveryRowOfTheLogicGridReadsBack) {
  // Declared outside the block so that the first world's file and snapshots outlive that world.
  Lines file, editors, send;
  {
    // This world is destroyed at the end of the block, before the second one is built. The read
    // below therefore starts from a world that never saw these values.
    ReaderWorld w;  // its baseline: every logic editor away from its initial value
    TForm1& f = w.f1();
    // Three editors get chosen values: -8, hour 23, and item 59, the last code of table 03. Each
    // value is then passed through LogicChange, so its send-column cell follows before the file is
    // written.
    f.LogicPage().seRTD2_WarnLoLev.SetValue(-8);
    f.LogicPage().seRTC_StopHr.SetValue(23);
    f.LogicPage().cbE_Stop_Input.SetItemIndex(59);
    editors::logic::LogicChange(f, f.LogicPage().seRTD2_WarnLoLev);
    editors::logic::LogicChange(f, f.LogicPage().seRTC_StopHr);
    editors::logic::LogicChange(f, f.LogicPage().cbE_Stop_Input);
    // Taken after the changes, so the written file carries them.
    file = w.Baseline();
    // The snapshots are taken from the same form the file was written from. Editors, file and send
    // column therefore agree.
    editors = LogicEditorValues(f);
    send = LogicSendColumn(w);
  }
  // A second, independent world, in which nothing of the first one's values is set.
  ReaderWorld w;
  TForm1& f = w.f1();
  // The page reset: every editor somewhere else, its cell following.
  for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors()) {
    // Each editor is moved to a fixed value: item 0 for a drop-down, its MinValue for a spin edit,
    // "0" for a plain edit.
    TControl& c = e.Control(f);
    if (auto* b = dynamic_cast<TComboBox*>(&c))
      b->SetItemIndex(0);
    else if (auto* s = dynamic_cast<TSpinEdit*>(&c))
      s->SetValue(s->MinValue());
    else
      static_cast<TEdit&>(c).SetText("0");
    // LogicChange is called for every editor so its cell follows the reset value. The send column
    // then differs from the written one, not just the editors.
    editors::logic::LogicChange(f, c);
  }
  // TableByte returns something assignable. The six table bytes are zeroed directly, since no
  // editor above resets them.
  for (int n = 1; n <= 6; ++n) editors::logic::TableByte(f, n) = 0;
  // Guards the check below: if the reset left the send column equal to the written one, a matching
  // column after the read would prove nothing.
  ASSERT_NE(LogicSendColumn(w), send);

  // The read logs only what the padded baseline's missing sections give. No logic row may add a
  // line of its own.
  EXPECT_EQ(w.Read(file), MissingSectionLines());
  // Every editor must come back to the value it had when the file was written. This includes the
  // three set above and the six table bytes.
  EXPECT_EQ(LogicEditorValues(f), editors);
  EXPECT_EQ(LogicSendColumn(w), send);
}
