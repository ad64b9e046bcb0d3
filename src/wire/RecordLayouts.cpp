#include "wire/RecordLayouts.h"

#include <algorithm>
#include <vector>

#include "wire/Numeric.h"
#include "platform/ui/Controls.h"

namespace wire {

namespace {
bool Reserved(char c) { return c == '!' || c == '#' || c == '*' || c == '?'; }

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

bool AnswerCharsOk(const RecordLayout& rec, const std::string& answer) {
  if (static_cast<int>(answer.size()) != rec.AnswerLength()) return false;
  if (rec.Check == CharRule::Digits) return DigitsAt(answer, rec.CheckFrom, rec.CheckTo);
  for (int p = rec.CheckFrom; p <= rec.CheckTo; ++p)
    if (Reserved(answer[static_cast<size_t>(p - 1)])) return false;
  return true;
}

std::string ReceiveField(const FieldLayout& f, const std::string& answer) {
  if (f.Recv == Rx::Text) return Mid(answer, f.AnswerPos, f.AnswerWidth);
  // Taken whole: a 5-digit field above 65535 (a statistics counter of 70000) is kept as the relay
  // holds it, so that it is shown as such and an unchanged write sends it back as it was.
  long long n = NumberAt(answer, f.AnswerPos, f.AnswerWidth);
  switch (f.Recv) {
    case Rx::Num:
      break;
    case Rx::Div20:
      n /= 20;
      break;
    case Rx::Times50:
      n *= 50;
      break;
    case Rx::Minus30:
      n -= 30;
      break;
    case Rx::SignedByte:
      n = static_cast<int8_t>(static_cast<uint8_t>(n & 0xFF));
      break;
    case Rx::Text:
      break;
  }
  return PadNum(n, f.RecvWidth);
}

void StoreAnswer(const RecordLayout& rec, const std::string& answer, TStringGrid& grid) {
  for (int k = 0; k < rec.FieldCount; ++k) {
    const FieldLayout& f = rec.Fields[k];
    const std::string raw = Mid(answer, f.AnswerPos, f.AnswerWidth);
    // The received column follows from the field's characters alone, and only an answer writes
    // either column: where the wire column holds these characters already (a record polled again
    // as it was), both are current, and the conversion is not done again.
    if (!raw.empty() && grid.Cell(kWireColumn, k + 1) == raw) continue;
    grid.SetCell(kReceivedColumn, k + 1, ReceiveField(f, answer));
    grid.SetCell(kWireColumn, k + 1, raw);
  }
}

namespace {

// How many of the relay's steps make one of the received column's, for a conversion that drops
// the rest; 1 for every other.
int StepsPerUnit(Rx r) { return r == Rx::Div20 ? 20 : 1; }

}  // namespace

std::optional<long long> FinerHeld(const RecordLayout& rec, const TStringGrid& grid, int row) {
  if (row < 1 || row > rec.FieldCount) return std::nullopt;
  const int steps = StepsPerUnit(rec.Fields[row - 1].Recv);
  long long held = 0, shown = 0;
  if (steps == 1 || !ParseDecimal(grid.Cell(kWireColumn, row), held) ||
      !ParseDecimal(grid.Cell(kReceivedColumn, row), shown))
    return std::nullopt;
  // Only while the received column still holds what that answer gave it.
  if (held % steps == 0 || held / steps != shown) return std::nullopt;
  return held;
}

std::string FinerText(const FieldLayout& f, long long held) {
  const int steps = StepsPerUnit(f.Recv);
  const long long hundredths = held * 100 / steps;
  return std::to_string(hundredths / 100) + "." + PadNum(hundredths % 100, 2);
}

bool SendField(const RecordLayout& rec, const FieldLayout& f, const std::string& sendText,
               std::string& out) {
  if (f.Send == Tx::NotSent) return false;
  if (f.Send == Tx::AsIs) {
    // Sent as it stands, so it must already have the field's exact form.
    if (static_cast<int>(sendText.size()) != f.SendWidth) return false;
    if (rec.Check == CharRule::Digits) {
      if (!AllDigits(sendText)) return false;
    } else if (std::any_of(sendText.begin(), sendText.end(), Reserved)) {
      return false;
    }
    out = sendText;
    return true;
  }
  long long v;
  if (!ParseDecimal(sendText, v)) return false;
  switch (f.Send) {
    case Tx::HundredMinus:
      v = 100 - v;
      break;
    case Tx::Times20:
      v *= 20;
      break;
    case Tx::Div50:
      v = (v >= 0) ? v / 50 : -((-v + 49) / 50);
      break;
    case Tx::Plus30:
      v += 30;
      break;
    case Tx::Mod256:
      v = ((v % 256) + 256) % 256;
      break;
    default:
      break;
  }
  std::string text = PadNum(v, f.SendWidth);
  // A negative value or one needing more digits would change the message's shape.
  if (v < 0 || static_cast<int>(text.size()) != f.SendWidth) return false;
  out = std::move(text);
  return true;
}

bool BuildWrite(const RecordLayout& rec, const TStringGrid& grid, std::string& message,
                SendRefusal& why, const HeldRows& asHeld) {
  message.clear();
  std::vector<std::pair<int, std::string>> parts;
  for (int k = 0; k < rec.FieldCount; ++k) {
    const FieldLayout& f = rec.Fields[k];
    if (f.WritePos == 0) continue;
    const auto kept = asHeld.find(k + 1);
    std::string value = kept != asHeld.end() ? kept->second : grid.Cell(kSendColumn, k + 1), text;
    // A field the user has not set, or one a write brings along as the relay held it, goes back
    // at the relay's own resolution, whatever the box shows; one the user set (the number the
    // box shows too) goes as set.
    if (const auto held = FinerHeld(rec, grid, k + 1);
        held && (kept != asHeld.end() || grid.Cell(kSetColumn, k + 1).empty()) &&
        f.Send != Tx::NotSent) {
      const std::string exact = PadNum(*held, f.SendWidth);
      if (static_cast<int>(exact.size()) == f.SendWidth) {
        parts.emplace_back(f.WritePos, exact);
        continue;
      }
    }
    if (!SendField(rec, f, value, text)) {
      why = SendRefusal{f.Caption, value};
      return false;
    }
    parts.emplace_back(f.WritePos, std::move(text));
  }
  std::stable_sort(parts.begin(), parts.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string msg = rec.WriteHead;
  for (auto& p : parts) msg += p.second;
  msg += rec.WriteTail;
  message = std::move(msg);
  return true;
}

void CopyReceivedToSend(TStringGrid& grid) {
  for (int r = 1; r < grid.RowCount(); ++r) {
    grid.SetCell(kSendColumn, r, grid.Cell(kReceivedColumn, r));
    grid.SetCell(kSetColumn, r, "");
  }
}

int FirstEchoDifference(const RecordLayout& rec, const TStringGrid& grid,
                        const HeldRows& asHeld) {
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (r <= rec.FieldCount && rec.Fields[r - 1].WritePos == 0) continue;
    const auto kept = asHeld.find(r);
    const std::string sent = kept != asHeld.end() ? kept->second : grid.Cell(kSendColumn, r);
    const std::string echo = grid.Cell(kReceivedColumn, r);
    if (rec.AddressLow7 && r == 1) {
      long long a, b;
      bool okA = ParseDecimal(sent, a), okB = ParseDecimal(echo, b);
      if (!(okA && okB && (a & 0x7F) == (b & 0x7F))) return r;
      continue;
    }
    if (sent != echo) return r;
  }
  return 0;
}

void FillGrid(const RecordLayout& rec, TStringGrid& grid) {
  for (int k = 0; k < rec.FieldCount; ++k) {
    grid.SetCell(0, k + 1, rec.Fields[k].Caption);
    grid.SetCell(kReceivedColumn, k + 1, rec.Fields[k].Default);
  }
  CopyReceivedToSend(grid);
}

}  // namespace wire
