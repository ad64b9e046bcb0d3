#pragma once
// How a table names a control of the main window: by the accessor of its field, so that the
// compiler checks the name and nothing is looked up by name at run time. A row writes
// Field<&TSettingsPage::seMLC> for a page's control (the frame gives its page of that class) or
// Field<&TMainFrame::x> for the frame's own; the table holds a ControlOf, which gives the control
// as a TControl.
#include <span>
#include <type_traits>

class TButton;
class TControl;
class TMainFrame;

namespace control_of {
template <class T>
struct OwnerOf;
template <class C, class T>
struct OwnerOf<T C::*> {
  using type = C;
};
}  // namespace control_of

using ControlOf = TControl& (*)(TMainFrame&);

// What holds a member of the window: the frame's page of the member's class, or the frame itself.
template <auto Member, class Form>
auto& HolderOf(Form& f) {
  using Owner = typename control_of::OwnerOf<decltype(Member)>::type;
  if constexpr (std::remove_const_t<Form>::template kHoldsPage<Owner>)
    return f.template PageOf<Owner>();
  else
    return f;
}

// The accessor of one field of the main window. `Base` is what the table holds the control as;
// a table that reads a constant window gives `const TMainFrame` as `Form`.
template <auto Member, class Base = TControl, class Form = TMainFrame>
Base& Field(Form& f) {
  return HolderOf<Member>(f).*Member;
}

// The accessor of a field as its own type, for a table of controls of one kind:
// a FieldOf<TEdit> row holds &ControlAt<&TTestPage::mbTCap>.
template <class T>
using FieldOf = T& (*)(TMainFrame&);
template <auto Member>
auto& ControlAt(TMainFrame& f) {
  return HolderOf<Member>(f).*Member;
}

// A handler of the window or of one of its pages, for a table of handlers.
using HandlerOf = void (*)(TMainFrame&);
template <auto Method>
void Run(TMainFrame& f) {
  (HolderOf<Method>(f).*Method)();
}

// The field's name and its accessor, for a table whose rows also carry the name (the tests check
// it against the control's own).
// clang-format off
#define NAMED_PAGE_FIELD(page, n) #n, &Field<&page::n>
// clang-format on

// Where a page's control stands in its container (a page or a group box), as a page's table of
// places gives it.
struct ControlPlace {
  ControlOf Control;
  int Left, Top, Width, Height;
};
void PlaceControls(TMainFrame& f, std::span<const ControlPlace> places);

// A button and the handler its click runs, for a page's table of buttons.
struct ButtonClick {
  FieldOf<TButton> Button;
  HandlerOf Handler;
};
void BindClicks(TMainFrame& f, std::span<const ButtonClick> clicks);
