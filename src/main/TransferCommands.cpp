// The tool bar's transfer commands: the full read and the mass download. Each fills the progress
// dialog, arms the first step of its chain and waits in the dialog's modal loop while the system
// timer, the link and the parsers do the work. The pages' buttons start theirs through the
// frame's ArmTransfer (pages/MainFrame.h).
#include <cctype>
#include <string>

#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "link/UnitProgress.h"
#include "main/Main.h"
#include "main/TransferChains.h"
#include "main/UnitMassDwnSel.h"
#include "pages/CommsModulePage.h"
#include "vartable/UnitVarTable.h"

using namespace transfers;

namespace {

// Whether an editor of the Settings page keeps the row: a settings write sends it as typed.
bool KeptOnSettingsPage(TForm1& f, wire::RecordId id, int row) {
  for (const editors::settings::EditorSpec& e : editors::settings::Editors()) {
    if (e.Grid != id || e.Row != row) continue;
    for (const TControl* c = &e.Control(f); c; c = c->Parent())
      if (c == &f.tsSettings) return true;
  }
  return false;
}

}  // namespace

void transfers::BringAlongAsHeld(TForm1& f, std::initializer_list<wire::RecordId> records) {
  if (!FormVariableTable) return;
  for (wire::RecordId id : records) {
    const wire::RecordLayout& rec = wire::Layout(id);
    const TStringGrid& grid = FormVariableTable->Grid(id);
    wire::HeldRows& held = f.Relay.AsHeld[static_cast<size_t>(id)];
    held.clear();
    for (int row = 1; row <= rec.FieldCount; ++row)
      if (rec.Fields[row - 1].WritePos != 0 && !KeptOnSettingsPage(f, id, row))
        held[row] = grid.Cell(wire::kReceivedColumn, row);
  }
}

// The full read from the tool bar: as after connecting, but the user may cancel it.
void TForm1::SButReadSetFrmRelayClick() {
  if (!FrmProgress) return;
  // Refused with the port closed as every command that needs the relay is (the button may still
  // show enabled until the next tick after the line went).
  if (!PortOpenOrSay()) return;
  // What it replaces is its row's alone (every record but the statistics).
  if (!MayReplace(Replacer::FullRead, RowOf(Replacer::FullRead).records)) return;
  ClearReadFlags(*this);
  Relay.UploadAll = true;
  Relay.UploadDevID = true;
  PrepareProgress(kUp, "Uploading device ID", 9);
  FrmProgress->ShowModal();
  TellTransferEnd(kReadWhole, true);
}

void TForm1::SButWriteSetToRelayClick() {
  if (!FrmMassDwnSel || !FrmProgress) return;
  if (!PortOpenOrSay()) return;
  TFrmMassDwnSel& sel = *FrmMassDwnSel;
  // Outside site mode the calibration cannot be chosen; the settings bring it along anyway.
  if (!SiteModeActive) sel.CBoxMassDwnSelCal.SetChecked(false);
  sel.ShowCalibration(SiteModeActive);
  for (const MassChoice& choice : kMassChoices) (sel.*choice.box).SetHint(choice.brings);
  if (sel.ShowModal() != mrOk) return;
  // The line may have gone while the choice was made.
  if (!PortOpenOrSay()) return;
  // A comms record of another module type than the relay's goes only when the user says so; the
  // box is the user's choice for the next download again afterwards.
  // The Calibration box the settings tick for the download is no choice of the user's: the next
  // download shows the box as the user left it.
  struct KeepChoice {
    TCheckBox& box;
    bool was = box.Checked();
    ~KeepChoice() { box.SetChecked(was); }
  } comms{sel.CBoxMassDwnSelComm}, calibration{sel.CBoxMassDwnSelCal};
  if (comms.was && !editors::comms::ModuleTypeWriteAllowed(*this)) comms.box.SetChecked(false);

  const bool extended = Relay.Live.ExtendedRevision();
  const bool settingsOnly = sel.CBoxMassDwnSelSettings.Checked() && !calibration.was;
  uint8_t count = 0;
  model::UnsentWork::Records chosen;
  for (const MassChoice& choice : kMassChoices) {
    if (!(sel.*choice.box).Checked()) continue;
    if (choice.box == &TFrmMassDwnSel::CBoxMassDwnSelSettings)
      sel.CBoxMassDwnSelCal.SetChecked(true);
    if (choice.communication && extended) CommsModulePage().UpdateExtCommsSettingInTxBuff();
    count = static_cast<uint8_t>(count + (extended ? choice.countExtended : choice.count));
    // Brought by the settings, the device ID goes as the relay holds it: nothing of it is written.
    const bool brought = choice.box == &TFrmMassDwnSel::CBoxMassDwnSelCal && settingsOnly;
    chosen |= brought ? model::UnsentWork::Of({wire::RecordId::Calibration}) : choice.writes;
  }
  if (count == 0) return;

  for (const MassChoice& choice : kMassChoices) {
    if ((sel.*choice.box).Checked()) {
      ArmMassChoice(*this, choice, extended);
      break;
    }
  }
  TFrmProgress& p = *FrmProgress;
  p.SetCaption(kDown);
  p.ProgBarDisProg.SetPosition(0);
  p.ProgBarDisProg.SetMax(count);
  p.ProgButButton.SetCaption("Cancel");
  p.ProgButButton.SetEnabled(true);
  Relay.MassDownload = true;
  Relay.WriteBegins();
  if (settingsOnly) BringAlongAsHeld(*this, {wire::RecordId::Identity, wire::RecordId::Calibration});
  p.ShowModal();
  // What the relay took of what was chosen, as the user names it ("Settings, control logic and
  // calibration written to the relay"); a choice the relay has no record for (Bluetooth before its
  // revision) is passed over, and said so.
  using model::UnsentWork;
  const UnsentWork::Records wrote = chosen & Relay.Written, passed = chosen & ~Relay.Written;
  std::string news = wrote.any() ? UnsentWork::Names(wrote) + " written to the relay"
                                 : std::string("nothing written to the relay");
  if (passed.any()) news += ", " + UnsentWork::Names(passed) + " not written";
  news[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(news[0])));
  TellWriteEnd(news, chosen);
}
