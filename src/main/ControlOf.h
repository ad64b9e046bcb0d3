#pragma once
// How a table names a control of the main window: by the accessor of its field, so that the
// compiler checks the name and nothing is looked up by name at run time. A row writes
// Field<&TSettingsPage::seMLC> for a page's control (the window gives the page of that class) or
// Field<&TForm1::x> for the window's own; the table holds a ControlOf, which gives the control as
// a TControl.
#include <span>

class TControl;
class TForm1;
class TActualPage;
class TSettingsPage;
class TLogicPage;
class TStarterPage;
class TClockPage;
class TCalibrationPage;
class TStatisticsPage;
class TTestPage;
class TRecorderPage;
class TFaultPage;
class TEventPage;
class TCommsModulePage;
class TExtModulePage;
class TCalculatorPage;
class TAnalyserPage;

// The window's page of a class, for a member pointer into that page (defined with the window;
// only pages the window holds have one).
TActualPage& PageOf(const TForm1& f, const TActualPage*);
TSettingsPage& PageOf(const TForm1& f, const TSettingsPage*);
TLogicPage& PageOf(const TForm1& f, const TLogicPage*);
TStarterPage& PageOf(const TForm1& f, const TStarterPage*);
TClockPage& PageOf(const TForm1& f, const TClockPage*);
TCalibrationPage& PageOf(const TForm1& f, const TCalibrationPage*);
TStatisticsPage& PageOf(const TForm1& f, const TStatisticsPage*);
TTestPage& PageOf(const TForm1& f, const TTestPage*);
TRecorderPage& PageOf(const TForm1& f, const TRecorderPage*);
TFaultPage& PageOf(const TForm1& f, const TFaultPage*);
TEventPage& PageOf(const TForm1& f, const TEventPage*);
TCommsModulePage& PageOf(const TForm1& f, const TCommsModulePage*);
TExtModulePage& PageOf(const TForm1& f, const TExtModulePage*);
TCalculatorPage& PageOf(const TForm1& f, const TCalculatorPage*);
TAnalyserPage& PageOf(const TForm1& f, const TAnalyserPage*);

namespace control_of {
template <class T>
struct OwnerOf;
template <class C, class T>
struct OwnerOf<T C::*> {
  using type = C;
};
}  // namespace control_of

using ControlOf = TControl& (*)(TForm1&);

// What holds a member of the window: the page of the member's class, or the window itself.
template <auto Member, class Form>
auto& HolderOf(Form& f) {
  using Owner = typename control_of::OwnerOf<decltype(Member)>::type;
  if constexpr (requires { PageOf(f, static_cast<const Owner*>(nullptr)); })
    return PageOf(f, static_cast<const Owner*>(nullptr));
  else
    return f;
}

// The accessor of one field of the main window. `Base` is what the table holds the control as;
// a table that reads a constant window gives `const TForm1` as `Form`.
template <auto Member, class Base = TControl, class Form = TForm1>
Base& Field(Form& f) {
  return HolderOf<Member>(f).*Member;
}

// The accessor of a field as its own type, for a table of controls of one kind:
// a FieldOf<TEdit> row holds &ControlAt<&TTestPage::mbTCap>.
template <class T>
using FieldOf = T& (*)(TForm1&);
template <auto Member>
auto& ControlAt(TForm1& f) {
  return HolderOf<Member>(f).*Member;
}

// A handler of the window or of one of its pages, for a table of handlers.
using HandlerOf = void (*)(TForm1&);
template <auto Method>
void Run(TForm1& f) {
  (HolderOf<Method>(f).*Method)();
}

// The field's name and its accessor, for a table whose rows also carry the name (the tests check
// it against the control's own).
// clang-format off
#define NAMED_FIELD(n) #n, &Field<&TForm1::n>
#define NAMED_PAGE_FIELD(page, n) #n, &Field<&page::n>
// clang-format on

// Where a page's control stands in its container (a page or a group box), as a page's table of
// places gives it.
struct ControlPlace {
  ControlOf Control;
  int Left, Top, Width, Height;
};
void PlaceControls(TForm1& f, std::span<const ControlPlace> places);
