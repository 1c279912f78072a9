// The campaign runs the whole main scene without a window; it still needs a Qt application object for
// the screens' objects. Any warning Qt prints fails the test.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

void FailOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  ADD_FAILURE() << "Qt said: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  qInstallMessageHandler(FailOnWarnings);
  return RUN_ALL_TESTS();
}
