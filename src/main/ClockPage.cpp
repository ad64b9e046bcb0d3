// The Real Time Clock page: the clock editors that the clock write sends. The day is kept within
// the month: a change of the month or the year (31 January turned to February) brings the day
// down to the month's last day, so no impossible date is ever sent to the relay.
#include "main/Main.h"
#include "pages/ClockPage.h"
#include "pages/ControlOf.h"
#include "pages/MainFrame.h"

namespace {

// Days of a month of the years 2000 to 2099 (every fourth year a leap year); 0 for no month.
int DaysInMonth(int month, int year) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && year % 4 == 0) return 29;
  return kDays[month - 1];
}

// The relay's group beside the PC's.
// clang-format off
constexpr ControlPlace kClockPagePlaces[] = {
    {Field<&TClockPage::gbRTC_Relay>, 8, 8, 300, 230},
    {Field<&TClockPage::labRTC_Date>, 16, 26, 200, 16},
    {Field<&TClockPage::seYear>, 16, 46, 70, 24},
    {Field<&TClockPage::seMonth>, 96, 46, 56, 24},
    {Field<&TClockPage::seDate>, 162, 46, 56, 24},
    {Field<&TClockPage::labRTC_Time>, 16, 84, 200, 16},
    {Field<&TClockPage::seHour>, 16, 104, 56, 24},
    {Field<&TClockPage::seMinute>, 82, 104, 56, 24},
    {Field<&TClockPage::cbRTC_UpdatePC>, 16, 142, 260, 22},
    {Field<&TClockPage::bRTC_Setting>, 16, 178, 180, 30},
    {Field<&TClockPage::iLedClockStatus>, 206, 178, 80, 30},
    {Field<&TClockPage::gbRTC_PC>, 318, 8, 340, 300},
};
// clang-format on

}  // namespace

void TForm1::InitClockPage() {
  PlaceControls(*this, kClockPagePlaces);
  // The relay's clock is set with the spin buttons alone.
  for (TSpinEdit* e : {&ClockPage().seYear, &ClockPage().seMonth, &ClockPage().seDate,
                       &ClockPage().seHour, &ClockPage().seMinute})
    e->EditorEnabled = false;
  ClockPage().iLedClockStatus.SetActive(true);
  ClockPage().iLedClockStatus.SetHint("Setting Changes only done off line.");
  TClockPage& page = ClockPage();
  page.seYear.OnChange = [&page] { page.seDateChange(); };
  page.seMonth.OnChange = [&page] { page.seDateChange(); };
  page.seDate.OnChange = [&page] { page.seDateChange(); };
  page.ShowEditMode(false);
}

void TClockPage::ShowEditMode(bool editing) {
  for (TSpinEdit* e : {&seYear, &seMonth, &seDate, &seHour, &seMinute}) e->SetReadOnly(!editing);
}

void TClockPage::seDateChange() {
  const int bound = DaysInMonth(seMonth.Value(), seYear.Value());
  if (bound == 0) return;
  seDate.SetMaxValue(bound);
  // Setting the day runs this handler again, which then finds it within the bound.
  if (seDate.Value() > bound) seDate.SetValue(bound);
}

void TClockPage::TxRTC_Click() {
  if (transfers::EnterEditMode(Window().Relay.ClockChangeFlag, iLedClockStatus, bRTC_Setting))
    return ShowEditMode(true);
  Window().ArmTransfer(TMainFrame::TransferCommand::TxRTC);
}
