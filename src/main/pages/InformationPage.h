#pragma once
// The hidden information page's controls.
//
// The main window derives from the page classes in tab order, each page from the one before, so
// that the controls are built in that order and a control always after the one that holds it.

#include "main/pages/ExtModulePage.h"

class TInformationPage : public TExtModulePage {
 public:
  TInformationPage();

};
