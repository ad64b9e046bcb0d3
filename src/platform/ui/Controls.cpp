/*
 * Implements the control model: a tree of TControl nodes, each listed by its parent, whose setters
 * change a field and report it through Changed to one global ControlObserver. The User* methods
 * carry input from the backend. Each checks that the control is enabled, opens a UserAction scope
 * recording the scheduler's loop depth, asks the form for focus through TakeUserFocus, and only
 * then changes state and calls handlers; the code setters skip all of that. Item lists are
 * TStringLists whose OnChange closures, set in the constructors, keep the owning combo box, radio
 * group or memo up to date.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/ui/Forms.h"
#include "platform/ui/Scheduler.h"

namespace {
// Shared by every control and set through SetObserver. While it is null, changes go unreported.
ControlObserver* g_observer = nullptr;
// The loop depth the innermost user's action was opened at; -1: none is open.
int g_userActionDepth = -1;

// Unlike the SysUtils parser, it accepts no hex and stops any text whose magnitude passes 2^31. So
// "-2147483648" passes and "2147483648" fails at the range check.
bool ParseInt(const std::string& s, int& out) {
  // Decimal integer with optional sign and leading blanks, as the spin box reads its text.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i == s.size()) return false;
  bool neg = false;
  if (s[i] == '-' || s[i] == '+') {
    neg = s[i] == '-';
    ++i;
  }
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return false;
  }
  v = neg ? -v : v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

// ---- TControl ----

TControl::TControl(TControl* parent, std::string name, ControlKind kind)
    : name_(std::move(name)), kind_(kind), parent_(parent) {
  // The parent keeps only the pointer. Each side unlinks itself when it is destroyed.
  if (parent_) parent_->children_.push_back(this);
}

// The observer hears first, while the control is still whole. Children are then cut loose so that
// their own destructors never call RemoveChild on a parent already gone; last, the control leaves
// its parent's list.
TControl::~TControl() {
  if (g_observer) g_observer->ControlDestroyed(*this);
  // A form being destroyed is no longer a TForm here; only its controls tell it they go.
  if (kind_ != ControlKind::Form) {
    if (TForm* f = Form()) f->ControlDestroyed(this);
  }
  for (TControl* c : children_) c->parent_ = nullptr;
  if (parent_) parent_->RemoveChild(this);
}

void TControl::RemoveChild(TControl* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

// Walks up to the root. The control belongs to a form only if that root is a form, so a detached
// control gives null.
TForm* TControl::Form() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return c->kind_ == ControlKind::Form ? static_cast<TForm*>(const_cast<TControl*>(c)) : nullptr;
}

void TControl::SetObserver(ControlObserver* o) { g_observer = o; }
ControlObserver* TControl::Observer() { return g_observer; }
void TControl::Changed() {
  if (g_observer) g_observer->ControlChanged(*this);
}

// Like every setter below, it reports only a real change; setting the same value again tells the
// observer nothing.
void TControl::SetCaption(const std::string& s) {
  if (caption_ != s) {
    caption_ = s;
    Changed();
  }
}
void TControl::SetEnabled(bool on) {
  if (enabled_ != on) {
    enabled_ = on;
    Changed();
  }
}
void TControl::SetStale(bool on) {
  if (stale_ != on) {
    stale_ = on;
    Changed();
  }
}
void TControl::SetVisible(bool on) {
  if (visible_ != on) {
    visible_ = on;
    Changed();
  }
}
void TControl::SetColor(TColor c) {
  if (color_ != c) {
    color_ = c;
    Changed();
  }
}
void TControl::SetFontColor(TColor c) {
  if (fontColor_ != c) {
    fontColor_ = c;
    Changed();
  }
}

// True only when this control and each ancestor below the form are visible, and each tab sheet on
// the way is its page control's active page.
bool TControl::Showing() const {
  for (const TControl* c = this; c && c->kind_ != ControlKind::Form; c = c->parent_) {
    if (!c->visible_) return false;
    if (c->kind_ == ControlKind::TabSheet) {
      auto* ts = static_cast<const TTabSheet*>(c);
      if (ts->PageControl() && ts->PageControl()->ActivePage() != ts) return false;
    }
  }
  return true;
}

void TControl::SetFocus() {
  if (TForm* f = Form()) f->FocusControl(this);
}

void TControl::DoExit() {
  if (OnExit) OnExit();
}

// Saves the enclosing depth and restores it on destruction, so nested actions unwind like a stack.
// Now() is true only at the loop depth where the innermost action opened; a nested loop runs at
// another depth, so there it is false.
UserAction::UserAction() : outer_(g_userActionDepth) {
  g_userActionDepth = Scheduler::Instance().LoopDepth();
}

UserAction::~UserAction() { g_userActionDepth = outer_; }

bool UserAction::Now() {
  return g_userActionDepth >= 0 && g_userActionDepth == Scheduler::Instance().LoopDepth();
}

// Without a form it always succeeds. With one, the form's UserFocus may run the old field's exit
// check and keep the focus elsewhere, and then the caller drops its action.
bool TControl::TakeUserFocus() {
  TForm* f = Form();
  if (!f) return true;
  f->UserFocus(this);
  // An exit check that sent the focus back to its field keeps it there; the action is dropped.
  return f->ActiveControl() == this;
}

// ---- TButton ----

void TButton::Click() {
  // ModalResult is read after OnClick, so a value the handler sets there is the one handed to the
  // form; 0 sets nothing.
  if (OnClick) OnClick();
  if (ModalResult != 0) {
    if (TForm* f = Form()) f->SetModalResult(ModalResult);
  }
}

// The order is enabled check, action scope, focus, click. A refused focus drops the click.
void TButton::UserClick() {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  Click();
}

// ---- TCustomEdit ----

void TCustomEdit::SetReadOnly(bool on) {
  if (ReadOnly == on) return;
  ReadOnly = on;
  Changed();
}

// A change by code clears modified_. Only UserEdit sets it again, after SetText, so Modified shows
// whether the last change came from the user; OnChange fires on either path.
void TCustomEdit::SetText(const std::string& s) {
  if (text_ == s) return;
  text_ = s;
  modified_ = false;
  Changed();
  if (OnChange) OnChange();
}

void TCustomEdit::UserEdit(const std::string& s) {
  if (text_ == s) return;
  SetText(s);
  modified_ = true;
}

void TCustomEdit::UserSetText(const std::string& s) {
  UserAction user;
  // A line of an edit holds no control character, whatever way the backend put text in.
  std::string t = s;
  // All bytes below 32 are removed: "a\tb\r\n" becomes "ab".
  std::erase_if(t, [](char c) { return static_cast<unsigned char>(c) < 32; });
  UserEdit(t);
}

void TCustomEdit::UserClick() {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  if (OnClick) OnClick();
}

// Typing always goes at the end: selStart_ is set to the text length before OnKeyPress. After the
// handler, a key of 0 is dropped, 8 removes the last byte, and MaxLength above 0 caps the length.
void TCustomEdit::UserKey(char c) {
  if (!Enabled() || !TypingAllowed()) return;
  UserAction user;
  selStart_ = static_cast<int>(text_.size());
  if (OnKeyPress) OnKeyPress(c);
  if (c == 0) return;
  if (c == 8) {
    if (!text_.empty()) UserEdit(text_.substr(0, text_.size() - 1));
    return;
  }
  if (MaxLength > 0 && static_cast<int>(text_.size()) >= MaxLength) return;
  UserEdit(text_ + c);
}

int TCustomEdit::UserKeyAt(char c, int selStart, int selLength) {
  UserAction user;
  bool inserted = false;
  return KeyAt(c, selStart, selLength, inserted);
}

// Each pasted character goes through KeyAt, meeting the same checks and handler as typing. Text
// "ab" with selStart 1 and selLength 1, pasting "XY": X replaces "b" to give "aX" with caret 2,
// then Y is inserted to give "aXY" with caret 3.
int TCustomEdit::UserPasteAt(const std::string& s, int selStart, int selLength) {
  UserAction user;
  int caret = std::clamp(selStart + selLength, 0, static_cast<int>(text_.size()));
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 32) continue;
    bool inserted = false;
    caret = KeyAt(c, selStart, selLength, inserted);
    if (!inserted) continue;  // a refused character leaves the selection for the next one
    selStart = caret;
    selLength = 0;
  }
  return caret;
}

// Returns the new caret. The selection is first clamped into the text: with size 3, selStart 5 and
// selLength 2 become 3 and 0.
int TCustomEdit::KeyAt(char c, int selStart, int selLength, bool& inserted) {
  inserted = false;
  const int size = static_cast<int>(text_.size());
  selStart = std::clamp(selStart, 0, size);
  selLength = std::clamp(selLength, 0, size - selStart);
  const int unchanged = selStart + selLength;
  if (!Enabled() || !TypingAllowed()) return unchanged;
  selStart_ = selStart;
  if (OnKeyPress) OnKeyPress(c);
  // The handler may have rewritten the text; keep the caret inside it.
  const int now = static_cast<int>(text_.size());
  selStart = std::min(selStart, now);
  selLength = std::min(selLength, now - selStart);
  // A key of 0 changes nothing; the caret stays at the end of the selection, kept inside the text.
  if (c == 0) return std::min(unchanged, now);
  if (c == 8) {
    if (selLength > 0) {
      UserEdit(text_.substr(0, selStart) + text_.substr(selStart + selLength));
      return selStart;
    }
    if (selStart == 0) return 0;
    UserEdit(text_.substr(0, selStart - 1) + text_.substr(selStart));
    return selStart - 1;
  }
  // Any other control character inserts nothing.
  if (static_cast<unsigned char>(c) < 32) return selStart + selLength;
  // Counts the length after the selection is replaced: with MaxLength 3 and all of "abc" selected,
  // now - selLength is 0, so the key goes in.
  if (MaxLength > 0 && now - selLength >= MaxLength) return selStart + selLength;
  UserEdit(text_.substr(0, selStart) + c + text_.substr(selStart + selLength));
  inserted = true;
  return selStart + 1;
}

void TCustomEdit::UserType(const std::string& s) {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  if (!TypingAllowed()) return;
  UserEdit("");  // the whole text was selected, typing replaces it
  for (char c : s) UserKey(c);
}

// ---- TSpinEdit ----

TSpinEdit::TSpinEdit(TControl* parent, std::string name, int minValue, int maxValue, int value)
    : TCustomEdit(parent, std::move(name), ControlKind::SpinEdit), min_(minValue), max_(maxValue) {
  // SetValue clamps, so a starting value out of range becomes the nearest limit.
  SetValue(value);
}

// Equal limits mean no range, and the limits may come in either order: with min 10 and max 0, 12
// becomes 10.
int TSpinEdit::Clamp(int v) const {
  if (min_ == max_) return v;
  return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

// Unreadable text, an empty box included, reads as min_ without any clamping.
int TSpinEdit::Value() const {
  int v;
  return ParseInt(Text(), v) ? v : min_;
}

void TSpinEdit::SetValue(int v) { SetText(std::to_string(Clamp(v))); }

void TSpinEdit::DoExit() {
  TCustomEdit::DoExit();
  // What the user typed is brought into range, and the text rewritten only when that changes the
  // value: an emptied box stays empty, a lone "-" stays (both read as MinValue, which is in
  // range). A value code set (the relay's, a file's) stays as it is, beyond the limits too.
  if (!Modified() || Text().empty()) return;
  const int v = Value();
  if (Clamp(v) != v) SetText(std::to_string(Clamp(v)));
}

// Steps from the value read from the text, then SetValue clamps. An empty box with min 0 and
// Increment 1 steps to 1.
void TSpinEdit::UserStep(int direction) {
  if (!Enabled() || ReadOnly) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetValue(Value() + direction * Increment);
}

// ---- TComboBox ----

TComboBox::TComboBox(TControl* parent, std::string name)
    : TControl(parent, std::move(name), ControlKind::ComboBox) {
  // Keeps the selection valid after any list change. sorting_ stops the second call that
  // SortItems' own SetLines would make.
  Items.OnChange = [this] {
    if (sorting_) return;
    if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
    if (Items.Count() == 0) itemIndex_ = -1;
    if (Sorted) SortItems();
    Changed();
  };
}

namespace {

// Alphabetical with case ignored; names that differ only in case keep the order of their bytes.
// Compared in place: a sorted box checks its whole list on every change.
bool SortsBefore(const std::string& a, const std::string& b) {
  // Compares case-folded bytes first, then length, then raw bytes. "COM10" sorts before "com2"
  // because '1' is below '2'; "Com" sorts before "com" because 'C' is below 'c'.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto la = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(a[i])));
    const auto lb = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(b[i])));
    if (la != lb) return la < lb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace

void TComboBox::SortItems() {
  const std::vector<std::string>& items = Items.Lines();
  // An already sorted list is left alone. The selection is kept by its text and found again with
  // IndexOf, which gives the first of several equal items.
  if (std::is_sorted(items.begin(), items.end(), SortsBefore)) return;
  const std::string selected = itemIndex_ >= 0 ? Items[itemIndex_] : std::string();
  const bool hadSelection = itemIndex_ >= 0;
  std::vector<std::string> lines = items;
  std::stable_sort(lines.begin(), lines.end(), SortsBefore);
  sorting_ = true;
  Items.SetLines(std::move(lines));
  sorting_ = false;
  if (hadSelection) itemIndex_ = Items.IndexOf(selected);
}

// An index out of range selects -1. In csDropDownList a deselect empties the text, while other
// styles keep it; Changed fires only when index or text moved.
void TComboBox::SetItemIndex(int i) {
  const int index = itemIndex_;
  const std::string text = text_;
  itemIndex_ = (i >= 0 && i < Items.Count()) ? i : -1;
  if (itemIndex_ >= 0)
    text_ = Items[itemIndex_];
  else if (Style == TComboBoxStyle::csDropDownList)
    text_.clear();
  if (itemIndex_ != index || text_ != text) Changed();
}

std::string TComboBox::Text() const {
  if (Style == TComboBoxStyle::csDropDownList)
    return itemIndex_ >= 0 ? Items[itemIndex_] : std::string();
  return text_;
}

// In csDropDownList only an item's text can be set, and any other text deselects.
void TComboBox::SetText(const std::string& s) {
  if (Style == TComboBoxStyle::csDropDownList) {
    SetItemIndex(Items.IndexOf(s));
    return;
  }
  const int index = Items.IndexOf(s);
  if (text_ == s && itemIndex_ == index) return;
  text_ = s;
  itemIndex_ = index;
  Changed();
}

// Clear fires OnChange with an empty list, which resets the index, and SetLines fires it once more
// with the new items.
void TComboBox::SetItems(const std::vector<std::string>& items) {
  Items.Clear();
  // In one change, so that a sorted box sorts the list once and the backend hears of it once.
  if (!items.empty()) Items.SetLines(items);
}

// An index out of range is ignored before any action opens. Then come selection, OnClick and
// OnChange, in that order.
void TComboBox::UserPick(int index) {
  if (!Enabled() || index < 0 || index >= Items.Count()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetItemIndex(index);
  if (OnClick) OnClick();
  if (OnChange) OnChange();
}

void TComboBox::UserSetText(const std::string& s) {
  if (!Enabled() || Style == TComboBoxStyle::csDropDownList) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  if (text_ == s) return;
  text_ = s;
  itemIndex_ = Items.IndexOf(s);
  Changed();
  if (OnChange) OnChange();
}

// ---- TCheckBox / TRadioButton / TRadioGroup ----

void TCheckBox::SetChecked(bool on) {
  SetState(on ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

// OnClick fires when Checked flips, and also on any move into cbGrayed.
void TCheckBox::SetState(TCheckBoxState s) {
  if (state_ == s) return;
  bool was = Checked();
  state_ = s;
  Changed();
  if (was != Checked() || s == TCheckBoxState::cbGrayed) {
    if (OnClick) OnClick();
  }
}

void TCheckBox::UserClick() {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetChecked(!Checked());
}

// The other radio buttons of the same parent are unchecked first, each reporting its own change,
// so at most one stays checked. OnClick fires only on checking.
void TRadioButton::SetChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  if (on && Parent()) {
    for (TControl* c : Parent()->Children())
      if (c != this && c->Kind() == ControlKind::RadioButton)
        static_cast<TRadioButton*>(c)->SetChecked(false);
  }
  Changed();
  if (on && OnClick) OnClick();
}

void TRadioButton::UserClick() {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetChecked(true);
}

TRadioGroup::TRadioGroup(TControl* parent, std::string name, const std::string& caption)
    : TControl(parent, std::move(name), ControlKind::RadioGroup) {
  SetCaption(caption);
  // Unlike the combo box, the index is cleared only when it falls past the end of the list.
  Items.OnChange = [this] {
    if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
    Changed();
  };
}

// OnClick fires on every change of index, code changes included.
void TRadioGroup::SetItemIndex(int i) {
  int n = (i >= 0 && i < Items.Count()) ? i : -1;
  if (n == itemIndex_) return;
  itemIndex_ = n;
  Changed();
  if (OnClick) OnClick();
}

void TRadioGroup::UserPick(int i) {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetItemIndex(i);
}

// ---- TStringGrid ----

TStringGrid::TStringGrid(TControl* parent, std::string name, int cols, int rows)
    : TControl(parent, std::move(name), ControlKind::StringGrid),
      cols_(cols),
      rows_(rows),
      cells_(size_t(cols) * size_t(rows)) {}

// Cells are stored row by row, cols_ to a row, so a new column count needs a fresh array. Cell
// (1,1) of a 2x2 grid moves from slot 3 to slot 4 at 3 columns; new columns are empty and removed
// ones are dropped.
void TStringGrid::SetColCount(int n) {
  if (n < 0 || n == cols_) return;
  std::vector<std::string> next(size_t(n) * size_t(rows_));
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < std::min(n, cols_); ++c)
      next[size_t(r) * n + c] = std::move(cells_[size_t(r) * cols_ + c]);
  cells_ = std::move(next);
  cols_ = n;
  Changed();
}

void TStringGrid::SetRowCount(int n) {
  if (n < 0 || n == rows_) return;
  // With cells stored row by row, adding or removing rows needs only a resize.
  cells_.resize(size_t(n) * size_t(cols_));
  rows_ = n;
  Changed();
}

std::string TStringGrid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return {};
  return cells_[size_t(row) * cols_ + col];
}

void TStringGrid::SetCell(int col, int row, const std::string& s) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  auto& cell = cells_[size_t(row) * cols_ + col];
  if (cell == s) return;
  cell = s;
  Changed();
  if (OnCellChanged) OnCellChanged(col, row);
}

// OnSelectCell may set can to false; then the selection stays and OnClick does not fire.
void TStringGrid::UserSelectCell(int col, int row) {
  if (!Enabled() || col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  bool can = true;
  if (OnSelectCell) OnSelectCell(col, row, can);
  if (can) {
    col_ = col;
    row_ = row;
    Changed();
    if (OnClick) OnClick();
  }
}

void TStringGrid::UserDblClick() {
  if (!Enabled()) return;
  UserAction user;
  if (OnDblClick) OnDblClick();
}

// ---- TMemo ----

TMemo::TMemo(TControl* parent, std::string name)
    : TControl(parent, std::move(name), ControlKind::Memo) {
  Lines.OnChange = [this] {
    Changed();
    if (OnChange) OnChange();
  };
}

// Every line, the last included, ends in CR LF: the lines "a" and "b" give "a\r\nb\r\n".
std::string TMemo::Text() const {
  std::string out;
  for (const auto& l : Lines.Lines()) out += l + "\r\n";
  return out;
}

// CR LF, LF or CR each end a line, and an unfinished last line is kept. "a\r\nb" gives {"a","b"}
// and "a\n\n" gives {"a",""}.
void TMemo::SetText(const std::string& s) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      cur += s[i];
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  if (lines == Lines.Lines()) return;
  // OnChange is taken out while lines are added one by one and put back afterwards, so the memo
  // reports once after all of them. Unchanged lines report nothing.
  auto cb = std::move(Lines.OnChange);
  Lines.Clear();
  for (auto& l : lines) Lines.Add(l);
  Lines.OnChange = std::move(cb);
  if (Lines.OnChange) Lines.OnChange();
}

// ---- TProgressBar ----

void TProgressBar::SetPosition(int v) {
  // Clamped with the limits taken in either order; a value that changes nothing is not reported.
  int c = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (c != pos_) {
    pos_ = c;
    Changed();
  }
}

// ---- Pages ----

TTabSheet::TTabSheet(TPageControl* parent, std::string name, const std::string& caption)
    : TControl(parent, std::move(name), ControlKind::TabSheet), pc_(parent) {
  SetCaption(caption);
  // Pages are listed in the order they were built, which is the order PageIndex counts.
  if (pc_) pc_->pages_.push_back(this);
}

void TTabSheet::SetTabVisible(bool on) {
  if (tabVisible_ == on) return;
  tabVisible_ = on;
  Changed();
  // The page control is told as well, because its tab strip shows this sheet.
  if (pc_) pc_->Changed();
}

int TTabSheet::PageIndex() const {
  if (!pc_) return -1;
  for (int i = 0; i < pc_->PageCount(); ++i)
    if (pc_->Page(i) == this) return i;
  return -1;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page == active_) return;
  active_ = page;
  Changed();
  // The change is reported before OnShow, which runs only for a real page.
  if (page && page->OnShow) page->OnShow();
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

// A hidden tab or the page already on show is ignored. OnChanging runs before the switch and
// OnChange after it.
void TPageControl::UserSelectTab(TTabSheet* page) {
  if (!Enabled() || !page || !page->TabVisible() || page == active_) return;
  if (!TakeUserFocus()) return;
  if (OnChanging) OnChanging();
  SetActivePage(page);
  if (OnChange) OnChange();
}

void TPageControl::UserSelectNextPage(bool forward) {
  const int count = PageCount();
  // Without a page on show, forward starts before the first page and back after the last.
  int i = ActivePageIndex();
  if (i < 0) i = forward ? -1 : count;
  for (int step = 0; step < count; ++step) {
    // The double modulo keeps a negative index in range: with 3 pages, going back from 0 gives (-1
    // % 3 + 3) % 3 = 2.
    i = ((forward ? i + 1 : i - 1) % count + count) % count;
    TTabSheet* page = pages_[static_cast<size_t>(i)];
    if (page == active_) return;  // round to the page on show: no other can be chosen
    if (page->TabVisible() && page->Visible() && page->Enabled()) {
      UserSelectTab(page);
      return;
    }
  }
}

// ---- Menus, tool bar, status bar ----

TMenuItem::TMenuItem(TControl* parent, std::string name, const std::string& caption,
                     const std::string& shortcut)
    : TControl(parent, std::move(name), ControlKind::MenuItem), ShortCut(shortcut) {
  SetCaption(caption);
}

// Refused when this item or any menu item above it is disabled or hidden.
void TMenuItem::UserClick() {
  for (const TControl* c = this; c && c->Kind() == ControlKind::MenuItem; c = c->Parent())
    if (!c->Enabled() || !c->Visible()) return;
  Click();
}

// Searches depth-first and returns the first match in child order. A disabled or hidden item is
// skipped together with its submenu.
static TMenuItem* FindShortCut(TControl* root, const std::string& sc) {
  for (TControl* c : root->Children()) {
    if (c->Kind() != ControlKind::MenuItem || !c->Enabled() || !c->Visible()) continue;
    auto* m = static_cast<TMenuItem*>(c);
    if (m->ShortCut == sc) return m;
    if (TMenuItem* found = FindShortCut(m, sc)) return found;
  }
  return nullptr;
}

bool TMainMenu::UserShortCut(const std::string& shortcut) {
  if (TMenuItem* m = FindShortCut(this, shortcut)) {
    // Clicks directly, because the search already checked every item on the way down.
    m->Click();
    return true;
  }
  return false;
}

TToolButton::TToolButton(TControl* parent, std::string name, const std::string& hint)
    : TControl(parent, std::move(name), ControlKind::ToolButton) {
  SetHint(hint);
}

void TToolButton::UserClick() {
  if (!Enabled()) return;
  if (OnClick) OnClick();
}

void TStatusBar::SetPanelText(int i, const std::string& s) {
  // An index out of range, or the same text again, changes nothing.
  if (i < 0 || i >= int(Panels.size()) || Panels[i].Text == s) return;
  Panels[i].Text = s;
  Changed();
}

void TStatusBar::InvalidatePanel(int i) {
  if (i < 0 || i >= int(Panels.size())) return;
  // Bumps Drawn so the observer sees a change even though the text stayed the same.
  ++Panels[size_t(i)].Drawn;
  Changed();
}

void NameForScreenReader(std::initializer_list<SpokenName> names) {
  for (const SpokenName& n : names) n.control->SetAccessibleName(n.name);
}
