#include "platform/qt/script/ScriptHelpers.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QWidget>

#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

namespace qtb {

bool SeenByUser(const TControl* c) {
  if (c->Kind() == ControlKind::MenuItem) {
    for (; c && c->Kind() == ControlKind::MenuItem; c = c->Parent())
      if (!c->Visible()) return false;
    return true;
  }
  if (c->Kind() == ControlKind::TabSheet) {
    auto* page = static_cast<const TTabSheet*>(c);
    return page->TabVisible() && page->Visible() &&
           (!page->PageControl() || page->PageControl()->Showing());
  }
  return c->Showing();
}

void ForEachControl(TControl* root, const std::function<void(TControl*)>& f) {
  f(root);
  for (TControl* c : root->Children()) ForEachControl(c, f);
}

qint64 Slow(qint64 ms) {
  bool ok = false;
  const int factor = qEnvironmentVariableIntValue("VUMA_E2E_SLOW", &ok);
  return ok && factor > 1 ? ms * factor : ms;
}

// Whether a window shows what its widgets will paint: updates still queued have run (a scroll area
// shows or hides its bars in a queued call once their ranges change, so until then it can show a
// bar with nothing to scroll), and a window that follows its contents' size has been given that
// size by the window system (a resize of a shown window is asked of the window manager, which
// answers when it gets to it; until then the window has its old size).
bool Settled(QWidget* top) {
  QCoreApplication::sendPostedEvents();
  const QSize fixed = top->minimumSize();
  return fixed != top->maximumSize() || top->size() == fixed;
}

void BringIntoView(QWidget* w) {
  QWidget* top = w->window();
  for (QWidget* up = w->parentWidget(); up && up != top; up = up->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(w, 0, 0);
  QCoreApplication::processEvents();
}

const QtBackend::Modal* ModalTop(const QtBackend& backend) {
  const auto& m = backend.ModalStack();
  return m.empty() ? nullptr : &m.back();
}

bool TargetsBox(const ScriptStep& s) {
  return s.form.compare("box", Qt::CaseInsensitive) == 0 && s.control.isEmpty();
}

bool TargetsDialog(const ScriptStep& s) {
  return s.form.compare("dialog", Qt::CaseInsensitive) == 0 && s.control.isEmpty();
}

QString WidgetName(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                   : w->objectName();
}

}  // namespace qtb
