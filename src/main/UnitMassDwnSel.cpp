#include "main/UnitMassDwnSel.h"

TFrmMassDwnSel* FrmMassDwnSel = nullptr;

void TFrmMassDwnSel::ShowCalibration(bool shown) {
  CBoxMassDwnSelCal.SetVisible(shown);
  // One column of boxes; Bluetooth sits below Calibration, or in its place when it is hidden.
  TCheckBox* boxes[] = {&CBoxMassDwnSelSettings, &CBoxMassDwnSelLogic,    &CBoxMassDwnSelStarter,
                        &CBoxMassDwnSelDesc,     &CBoxMassDwnSelComm,     &CBoxMassDwnSelExtMod,
                        &CBoxMassDwnSelCal,      &CBoxMassDwnSelBluetooth};
  int top = 16;
  for (TCheckBox* b : boxes) {
    b->SetBounds(24, top, 161, 17);
    if (b->Visible()) top += 24;
  }
}

TFrmMassDwnSel::TFrmMassDwnSel() : TForm("FrmMassDwnSel", "Download Selection") {
  Position = TFormPosition::poScreenCenter;
  Resizable = false;  // a fixed dialog
  Width = 213;
  Height = 299;
  ShowCalibration(true);
  ButDwnSelOk.SetBounds(16, 224, 75, 25);
  ButDwnSelCancel.SetBounds(112, 224, 75, 25);
  ButDwnSelOk.ModalResult = mrOk;
  ButDwnSelOk.Default = true;  // Enter chooses, as Escape cancels
  ButDwnSelCancel.ModalResult = mrCancel;
  ButDwnSelCancel.Cancel = true;
}
