// The reader's rows of the "Bluetooth Settings" and "Calibrations" sections, and the identity rows
// of the file's header. The labels are the writer's (report/StatisticsSections.h). The calibration
// factors, the temperature offsets, the serial number and the model belong to the relay itself and
// are read only in site mode.
#include <array>
#include <cstdint>

#include "editors/SettingsEditors.h"
#include "pages/ControlOf.h"
#include "reader/ReaderSections.h"
#include "pages/MainFrame.h"
#include "pages/ActualPage.h"
#include "platform/rtl/SysUtils.h"
#include "reader/RowRules.h"
#include "report/SettingsReport.h"
#include "report/StatisticsSections.h"
#include "settings/CalibrationSettingRows.h"

namespace reader {

namespace {

constexpr int kRowWidth = 46;  // the least trimmed length of a row line the writer puts
constexpr int kValueWidth = 20;
constexpr std::span<const std::string_view> kNoWords{};
constexpr const char* kDefaultPin = "5860";

// The calibration record's own rows (settings/CalibrationSettingRows.h), read as a number of 1 to
// its length of digits (signed: with an optional "-") within the spin edit's limits, into the cell
// the writer's row shows.
constexpr SectionShape kCalShape{.minTrimmed = kRowWidth};

// In the order of the section's lines, which is the order they run; the supply frequency (a
// word of its own, "50" or "60") has its own rule.
const std::array<RowSpec, std::size(settings::kCalibrationSettings)> kCalRows = [] {
  std::array<RowSpec, std::size(settings::kCalibrationSettings)> rows;
  for (size_t k = 0; k < rows.size(); ++k)
    rows[k] = RowOf(*settings::CalibrationAt(static_cast<int>(k) + 1), kCalShape);
  return rows;
}();
bool IsSupplyRow(size_t i) {
  return settings::CalibrationAt(static_cast<int>(i) + 1)->file.read ==
         settings::FileRead::SupplyFrequency;
}
constexpr std::array<std::string_view, 2> kSupplyWords = {"50", "60"};  // items 0 and 1

// The supply frequency: 50 or 60 only, whatever the spin edits allow.
void ReadSupplyFrequency(ReadContext& ctx, const RowSpec& row) {
  const std::optional<RowLine> line = FindRow(ctx, row);
  if (!line) {
    LogNotFound(ctx, row);
    return SetTarget(ctx, row, row.defaultValue);
  }
  const std::string cut = CutValue(*line, row);
  const bool signedValue = SignBeforeDigit(cut);
  const std::string text = signedValue ? Trim(cut) : NumberText(cut, false);
  for (size_t k = 0; k < kSupplyWords.size() && !signedValue; ++k)
    if (text == kSupplyWords[k]) return SetTarget(ctx, row, static_cast<int>(k));
  LogOutOfRange(ctx, row, text);
  SetTarget(ctx, row, row.defaultValue);
}

bool HoldsFramingChar(const std::string& s) {
  for (char c : s)
    if (editors::settings::IsFramingChar(c)) return true;
  return false;
}

// Why a text row of the PIN or the identity refuses its value text: longer than `length`, or
// holding a framing character. An empty text is taken: the boxes start empty, and a file saved
// from them holds nothing there.
enum class TextFault : uint8_t { None, Length, Character };
TextFault TextFaultOf(const std::string& text, size_t length) {
  if (text.size() > length) return TextFault::Length;
  if (HoldsFramingChar(text)) return TextFault::Character;
  return TextFault::None;
}
bool TextAccepted(const std::string& text, size_t length) {
  return TextFaultOf(text, length) == TextFault::None;
}

const RowSpec kPinRow = [] {
  RowSpec r{kPinCodeLabel,
            {},
            kValueWidth,
            RowKind::Word,
            4,
            false,
            0,
            0,
            kNoWords,
            {wire::RecordId::Bluetooth, 1},
            0,
            0,
            "Bluetooth Pin Code out of range %0:s setting value changed to 5860.",
            "Bluetooth Pin Code not found. Setting value changed to 5860.",
            nullptr};
  r.minTrimmed = kRowWidth;
  return r;
}();

void SetPin(ReadContext& ctx, const std::string& pin) {
  static_cast<TEdit&>(kPinRow.Control(ctx.form)).SetText(pin);
  kPinRow.Changed(ctx.form);
}

// ---- Identity rows of the header ----

enum class IdKind : uint8_t { Serial, Model, Text };

struct IdentityRow {
  std::string_view label;
  int cutWidth;
  IdKind kind;
  editors::settings::SettingCell cell;  // the editor set
  size_t length;
  bool siteMode;
  TEdit TActualPage::*display;
  const char* defaultText;  // Model: the default item's number
  const char* outOfRange;   // Text: a value too long
  const char* notFound;
  const char* badCharacter = nullptr;  // Text: a value holding a framing character
};

constexpr int kModelNumbers[] = {5, 10, 50, 100, 300};  // items 0..4

// clang-format off
const IdentityRow kIdentityRows[] = {
    {kSerialNumberCaption, 15, IdKind::Serial, {wire::RecordId::Identity, 2}, 8, true, &TActualPage::mbSerialNum, "00000000",
     "Serial number out of range %0:s setting value changed to 00000000.",
     "Serial number not found. Setting value changed to 00000000."},
    {kModelCaption, 10, IdKind::Model, {wire::RecordId::Identity, 1}, 3, true, &TActualPage::mbRelModel, "5",
     "Relay model out of range %0:s setting value changed to 5.",
     "Relay model not found. Setting value changed to 5."},
    {kDriveIdCaption, 15, IdKind::Text, {wire::RecordId::Desc, 2}, 8, false, &TActualPage::mbDriveID, "DRIVE_ID",
     "Drive ID has illegal length > 8 %0:s setting value changed to DRIVE_ID.",
     "Drive ID not found. Setting value changed to DRIVE_ID.",
     "Drive ID has illegal character (! # * ?) %0:s setting value changed to DRIVE_ID."},
    {kDriveDescriptionCaption, 25, IdKind::Text, {wire::RecordId::Desc, 1}, 20, false, &TActualPage::mbUserName, "DRIVE_DESC",
     "Drive description has illegal length > 20 %0:s setting value changed to DRIVE_DESC.",
     "Drive description not found. Setting value changed to DRIVE_DESC.",
     "Drive description has illegal character (! # * ?) %0:s setting value changed to DRIVE_DESC."},
};
// clang-format on

int ModelItem(const std::string& text) {
  if (!NumberTextValid(text, 3, false)) return -1;
  const int n = static_cast<int>(StrToInt(text));
  for (size_t i = 0; i < std::size(kModelNumbers); ++i)
    if (kModelNumbers[i] == n) return static_cast<int>(i);
  return -1;
}

// The value text of a row and whether it is taken.
bool IdentityValue(const IdentityRow& r, const std::string& cut, std::string& text) {
  // A number with a sign is refused as it stands in the file.
  if (r.kind != IdKind::Text && SignBeforeDigit(cut)) {
    text = Trim(cut);
    return false;
  }
  switch (r.kind) {
    case IdKind::Serial:
      text = NumberText(cut, false);
      return NumberTextValid(text, static_cast<int>(r.length), false);
    case IdKind::Model:
      text = NumberText(cut, false);
      return ModelItem(text) >= 0;
    case IdKind::Text:
      text = Trim(cut);
      return TextAccepted(text, r.length);
  }
  return false;
}

// Sets the row's editor, copies it into its display and calls its handler.
void SetIdentity(TMainFrame& f, const IdentityRow& r, const std::string& value) {
  TControl& editor = editors::settings::CellEditor(f, r.cell);
  if (r.kind == IdKind::Model) {
    auto& model = static_cast<TComboBox&>(editor);
    model.SetItemIndex(ModelItem(value));
    (f.ActualPage().*r.display).SetText(model.Text());
  } else {
    auto& edit = static_cast<TEdit&>(editor);
    edit.SetText(value);
    (f.ActualPage().*r.display).SetText(edit.Text());
  }
  editors::settings::CellChanged(f, r.cell);
}

}  // namespace

void ReadBluetoothSection(ReadContext& ctx) {
  const std::optional<RowLine> line = FindRow(ctx, kPinRow);
  if (!line) {
    ctx.Log(kPinRow.notFound);
    return SetPin(ctx, kDefaultPin);
  }
  const std::string text = Trim(CutValue(*line, kPinRow));
  if (TextAccepted(text, 4)) return SetPin(ctx, text);
  ctx.Log(Format(kPinRow.outOfRange, {text}));
  SetPin(ctx, kDefaultPin);
}

void BluetoothSectionMissing(ReadContext& ctx) { SetPin(ctx, kDefaultPin); }

void ReadCalibrationSection(ReadContext& ctx) {
  for (size_t i = 0; i < std::size(kCalRows); ++i) {
    if (IsSupplyRow(i))
      ReadSupplyFrequency(ctx, kCalRows[i]);
    else
      ReadRow(ctx, kCalRows[i]);
  }
}

void VisitCalibrationRows(const RowVisitor& visit) {
  for (const RowSpec& row : kCalRows) visit(row);
  visit(kPinRow);
}

void ReadIdentityRows(ReadContext& ctx, int settingsTitle) {
  ctx.from = 0;
  ctx.to = settingsTitle;
  for (const IdentityRow& r : kIdentityRows) {
    if (r.siteMode && !ctx.form.SiteModeActive) continue;
    RowSpec find{r.label, {}, r.cutWidth, RowKind::Word, 0,       false,  0, 0, kNoWords,
                 r.cell,  0,  0,          nullptr,       nullptr, nullptr};
    const std::optional<RowLine> line = FindRow(ctx, find);
    if (!line) {
      ctx.Log(r.notFound);
      SetIdentity(ctx.form, r, r.defaultText);
      continue;
    }
    std::string text;
    if (IdentityValue(r, CutValue(*line, find), text)) {
      SetIdentity(ctx.form, r, text);
      continue;
    }
    const bool badCharacter =
        r.kind == IdKind::Text && TextFaultOf(text, r.length) == TextFault::Character;
    ctx.Log(Format(badCharacter ? r.badCharacter : r.outOfRange, {text}));
    SetIdentity(ctx.form, r, r.defaultText);
  }
}

}  // namespace reader
