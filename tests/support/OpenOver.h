#pragma once
// "Open disc file" over typed work (work in no file) asks first: tests that open a file to see
// what it brings answer that question with its go-on answer, the second.
#include "model/UnsentWork.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Dialogs.h"

inline void AnswerOpenOver(HeadlessBackend& hb, const model::UnsentWork& work) {
  if ((work.Unsaved() & model::UnsentWork::WholeRead()).any()) hb.boxAnswers.push_back(mrNo);
}
