#include "app/Startup.h"

#include "editors/SettingsEditors.h"
#include "editors/uConfigBitSel.h"
#include "editors/uConfigWordSel.h"
#include "link/CommSetup.h"
#include "link/RelayLink.h"
#include "link/UnitProgress.h"
#include "main/LiveRecords.h"
#include "main/Main.h"
#include "main/PasswordEdit.h"
#include "pages/UnitFileDialog.h"
#include "main/UnitMassDwnSel.h"
#include "main/UserPassword.h"
#include "main/uPassword.h"
#include "platform/ui/Application.h"
#include "vartable/UnitVarTable.h"

RelayLink& StartLink(TApplication& app, std::optional<RelayLink>& link) {
  link.emplace();
  if (FrmProgress) FrmProgress->UseLink(*link);
  app.CreateForm(Form2, *link);
  // The link fills the main window and tells it what came.
  if (Form1) ConnectRelayLink(*Form1, *link);
  return *link;
}

void StartUp(TApplication& app, std::optional<RelayLink>& link) {
  app.Title = "VUMA Frontend Rev 03B-03";
  // The main window comes first and is shown inside its own creation, before any other window
  // exists; no loop runs until the comms setup window has been created.
  app.CreateForm(Form1);
  app.CreateForm(fPassword);
  app.CreateForm(fPasswordEdit);
  app.CreateForm(fUserPassword);
  app.CreateForm(FormVariableTable);
  app.CreateForm(FrmProgress);
  app.CreateForm(FrmMassDwnSel);
  app.CreateForm(FrmFileDialog);
  StartLink(app, link);
  app.CreateForm(frmCommsBitsSel);
  app.CreateForm(frmCommsWordSel);
  // Every window exists: the send column takes what the editors show, so that a file saved or a
  // record written before the first read holds the values on the pages, not the table's zeros.
  editors::settings::FollowEditors(*Form1);
  // What the user sets from here on (an edit, a file read) is the user's work until the relay or
  // a file holds it; the link's reads and confirmed writes clear it. What the program writes into
  // the send column by itself (a read loading the editors, its own rules) is none.
  FormVariableTable->OnUserSet = [](wire::RecordId id) {
    if (Form1) Form1->Relay.Unsent.Mark(id);
  };
}
