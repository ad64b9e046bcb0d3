/*
 * Lays out the file error log window: a centred form with the error memo, a hidden memo and hidden
 * counter label, and an OK button that ends its modal show.
 */
#include "pages/UnitFileDialog.h"

TFrmFileDialog* FrmFileDialog = nullptr;

TFrmFileDialog::TFrmFileDialog() : TForm("FrmFileDialog", "File error log") {
  Position = TFormPosition::poScreenCenter;
  ClientWidth = 558;
  ClientHeight = 498;
  memFileErrors.SetBounds(0, 0, 521, 385);
  memFileErrors.WordWrap = false;
  memFileErrors.Lines.Add("Memo1");
  MemFileTempFile.WordWrap = false;
  MemFileTempFile.SetBounds(560, 0, 793, 369);
  MemFileTempFile.Lines.Add("MemFileTempFile");
  MemFileTempFile.SetVisible(false);
  LblFileDiagMemoLineCounter.SetVisible(false);
  // Clicking it sets the form's modal result to mrOk, which ends a modal loop over the form.
  Button1.ModalResult = mrOk;
  NameForScreenReader({{&memFileErrors, "File errors"}, {&MemFileTempFile, "Settings file lines"}});
  // It comes up after every settings file read, as the read ends.
  BuildAhead = true;
}
