#pragma once
// What the reader's glue tests compare: every send-column cell of every record, and one step of an
// editor as a user would make it (the next value, item or state), with the way back.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "reader/ReaderWorld.h"

using SendColumns = std::map<std::pair<int, int>, std::string>;

inline SendColumns Send(ReaderWorld& w) {
  SendColumns out;
  for (int id = 0; id < wire::kRecordCount; ++id) {
    TStringGrid& g = w.vt().Grid(static_cast<wire::RecordId>(id));
    for (int r = 0; r < g.RowCount(); ++r) out[{id, r}] = g.Cell(2, r);
  }
  return out;
}

// Moves the editor one step; what it gives back restores it. Both fire the editor's own events.
inline std::function<void()> Step(TControl& c) {
  if (auto* spin = dynamic_cast<TSpinEdit*>(&c)) {
    const long long v = spin->Value();
    spin->SetValue(v + spin->Increment <= spin->MaxValue() ? v + spin->Increment
                                                           : v - spin->Increment);
    return [spin, v] { spin->SetValue(v); };
  }
  if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
    const int item = combo->ItemIndex();
    combo->SetItemIndex((item + 1) % combo->Items.Count());
    return [combo, item] { combo->SetItemIndex(item); };
  }
  if (auto* check = dynamic_cast<TCheckBox*>(&c)) {
    check->SetChecked(!check->Checked());
    return [check] { check->SetChecked(!check->Checked()); };
  }
  if (auto* radio = dynamic_cast<TRadioGroup*>(&c)) {
    const int item = radio->ItemIndex();
    radio->SetItemIndex(1 - item);
    return [radio, item] { radio->SetItemIndex(item); };
  }
  auto& edit = dynamic_cast<TEdit&>(c);
  const std::string text = edit.Text();
  edit.SetText(std::to_string(std::stoi(text) + 1));
  return [&edit, text] { edit.SetText(text); };
}
