#pragma once
// The start of every test program that needs a Qt application: Qt draws offscreen (with the software
// renderer where the tests take pictures), its runtime folder is a private one that goes with the run,
// and the program's own handler hears every message Qt prints.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace zv::test {

// Fails the running test with any warning Qt prints; debug and information lines pass.
inline void FailOnQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  ADD_FAILURE() << "Qt said: " << message.toStdString();
}

struct QtTestRun {
  bool softwareRenderer = false;
  QtMessageHandler messages = FailOnQtWarnings;
  void (*prepare)() = nullptr;  // after the application is made, before the first test
};

inline int RunQtTests(int argc, char** argv, const QtTestRun& run) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (run.softwareRenderer) qputenv("QT_QUICK_BACKEND", "software");
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  qInstallMessageHandler(run.messages);
  if (run.prepare) run.prepare();
  return RUN_ALL_TESTS();
}

}  // namespace zv::test
