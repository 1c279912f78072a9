// The random player needs a Qt application object and draws offscreen with the software renderer. Qt's
// warnings are kept for the player, which checks after every action that none came and fails with its
// seed and its last actions when one did.
#include <cstdio>

#include "QtMessages.h"
#include "QtTestMain.h"
#include "ui/kit/Kit.h"

namespace {

void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  zv::test::QtMessages().push_back(message.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  const int result = zv::test::RunQtTests(
      argc, argv, {.softwareRenderer = true, .messages = KeepWarnings, .prepare = zv::InstallFonts});
  // A warning after the last check (while the tests took their worlds down) still fails the program.
  for (const std::string& message : zv::test::QtMessages()) std::fprintf(stderr, "Qt said: %s\n", message.c_str());
  return zv::test::QtMessages().empty() ? result : 1;
}
