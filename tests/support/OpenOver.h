#pragma once
// "Open disc file" over what the editors hold asks first when they hold work the relay does not
// hold: tests that open a file to see what it brings answer that question with its go-on answer
// (the second over typed work, the first over a file's).
#include "model/UnsentWork.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Dialogs.h"

inline void AnswerOpenOver(HeadlessBackend& hb, const model::UnsentWork& work) {
  const model::UnsentWork::Records file = model::UnsentWork::WholeRead();
  if (!work.Any(file)) return;
  hb.boxAnswers.push_back((work.Unsaved() & file).any() ? mrNo : mrYes);
}
