// The screen tests need a Qt application object; they draw offscreen with the software renderer.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "ui/kit/Kit.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  zv::InstallFonts();
  return RUN_ALL_TESTS();
}
