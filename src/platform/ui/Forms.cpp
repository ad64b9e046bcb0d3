#include "platform/ui/Forms.h"

#include <functional>

#include "platform/ui/Application.h"

TForm::TForm(std::string name, const std::string& caption)
    : TControl(nullptr, std::move(name), ControlKind::Form) {
  SetCaption(caption);
  SetVisible(false);
}

TForm::~TForm() = default;

void TForm::ControlDestroyed(TControl* c) {
  if (active_ == c) active_ = nullptr;
  if (redirect_ == c) redirect_ = nullptr;
}

void TForm::DoCreate() {
  if (OnCreate) TApplication::Dispatch(OnCreate);
  if (DesignVisible) Show();
}

void TForm::Show() {
  if (Visible()) return;
  SetVisible(true);
  if (Application) Application->GetBackend().FormShown(*this);
  if (OnShow) OnShow();
}

void TForm::Hide() {
  if (!Visible()) return;
  SetVisible(false);
  if (Application) Application->GetBackend().FormHidden(*this);
  if (OnHide) OnHide();
}

void TForm::Close() {
  if (!Visible()) return;
  if (OnCloseQuery && !OnCloseQuery()) return;
  if (OnClose) OnClose();
  if (modal_) {
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return;
  }
  Hide();
  if (Application && Application->MainForm() == this) Application->Terminate();
}

// The first control in the window's order that a user could focus: shown and enabled all the way up.
static TControl* FirstField(TControl* root) {
  for (TControl* c : root->Children()) {
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->CanFocus()) return c;
    if (TControl* inner = FirstField(c)) return inner;
  }
  return nullptr;
}

int TForm::ShowModal() {
  modalResult_ = mrNone;
  modal_ = true;
  // A dialog opens with the focus in its first field, whatever had it when it last closed (a
  // button pressed by Escape would otherwise keep it, and the typing would go nowhere).
  if (TControl* first = FirstField(this)) FocusControl(first);
  Show();
  if (Application) Application->GetBackend().RunModalLoop(*this);
  modal_ = false;
  Hide();
  int r = modalResult_;
  return r == mrNone ? mrCancel : r;
}

void TForm::FocusControl(TControl* c) {
  if (exiting_) redirect_ = c;
  active_ = c;
  Changed();  // lets the backend move the real focus
}

bool TForm::RunExit(TControl* left) {
  // The exit handler may send the focus back (a field check); that wins over the user's target.
  exiting_ = true;
  redirect_ = nullptr;
  TApplication::Dispatch([left] { left->DoExit(); });
  exiting_ = false;
  if (!redirect_) return true;
  active_ = redirect_;
  redirect_ = nullptr;
  return false;
}

void TForm::UserFocus(TControl* c) {
  if (c == active_ || exiting_) return;
  UserAction user;
  if (active_ && !RunExit(active_)) return;
  active_ = c;
  if (c && c->OnEnter) c->OnEnter();
}

bool TForm::CommitActiveControl() {
  if (!active_ || exiting_) return true;
  UserAction user;  // as if the user left it
  return RunExit(active_);
}

static TControl* FindIn(TControl* root, const std::string& name) {
  for (TControl* c : root->Children()) {
    if (c->Name() == name) return c;
    if (TControl* f = FindIn(c, name)) return f;
  }
  return nullptr;
}

TControl* TForm::FindControl(const std::string& name) const {
  return FindIn(const_cast<TForm*>(this), name);
}

namespace {
TPageControl* FirstPageControl(TControl* root) {
  for (TControl* c : root->Children()) {
    if (c->Kind() == ControlKind::PageControl) return static_cast<TPageControl*>(c);
    if (TPageControl* inner = FirstPageControl(c)) return inner;
  }
  return nullptr;
}

// A default or cancel button answers the keys from within the container that holds it: a window's
// own from anywhere in the window, a panel's (a calculator on a page) only while the focus is in
// that panel. The innermost container around the focus that holds one wins.
TButton* ButtonFor(TForm* form, TControl* focus, bool escape) {
  for (TControl* area = focus ? focus : form; area; area = area == form ? nullptr : area->Parent())
    for (TControl* c : area->Children()) {
      if (c->Kind() != ControlKind::Button) continue;
      auto* b = static_cast<TButton*>(c);
      if ((escape ? b->Cancel : b->Default) && b->Enabled() && b->Showing()) return b;
    }
  return nullptr;
}
}  // namespace

TPageControl* TForm::PageKeyTarget() const {
  for (TControl* c = active_; c && c != this; c = c->Parent())
    if (c->Kind() == ControlKind::PageControl) return static_cast<TPageControl*>(c);
  return FirstPageControl(const_cast<TForm*>(this));
}

bool TForm::UserPageKey(bool forward) {
  TPageControl* pc = PageKeyTarget();
  if (!pc) return false;
  pc->UserSelectNextPage(forward);
  return true;
}

bool TForm::UserDialogKey(char key) {
  if (key != '\r' && key != 27) return false;
  if (TButton* b = ButtonFor(this, active_, key == 27)) {
    b->UserClick();
    return true;
  }
  // In a window without a default button (the main window's pages), Enter presses the button
  // that has the focus, as Space does.
  if (key == '\r' && active_ && active_->Kind() == ControlKind::Button && active_->Enabled() &&
      active_->Showing()) {
    static_cast<TButton*>(active_)->UserClick();
    return true;
  }
  if (key == 27 && modal_ && BorderIconsVisible) {
    Close();
    return true;
  }
  return false;
}
