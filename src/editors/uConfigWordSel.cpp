/*
 * Binds the shared selection dialog to the configurable-word file, with its own window, control
 * names and accessible name.
 */
#include "editors/uConfigWordSel.h"

TfrmCommsWordSel* frmCommsWordSel = nullptr;

TfrmCommsWordSel::TfrmCommsWordSel()
    : TCommsSelDialog("frmCommsWordSel", "Configurable Word Selection", "comboxCommsConWordSel",
                      "memCommsWordSelFile", "CommsDD_ConfigWords01 EN.dat") {
  combo_.SetAccessibleName("Word register code");
  OnCreate = [this] { FormCreate(); };
}
