#pragma once
// A form of a test's own, shown through the real Qt backend for as long as the test runs.
#include <gtest/gtest.h>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "qt/TestApplication.h"

template <class Form>
class ShownForm : public ::testing::Test {
 protected:
  ShownForm() {
    form.Show();
    backend.FlushPending();
  }
  ~ShownForm() override { form.Hide(); }

  QApplication& qt = TestApplication();  // before the backend: its widgets need the application
  QtBackend backend;
  TApplication app{&backend};
  Form form;
};
