// The screen tests need a Qt application object; they draw offscreen with the software renderer.
// Any warning Qt prints during a test fails that test: the program must print none.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "ui/kit/Kit.h"

namespace {

void FailOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  ADD_FAILURE() << "Qt said: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  qInstallMessageHandler(FailOnWarnings);
  zv::InstallFonts();
  return RUN_ALL_TESTS();
}
