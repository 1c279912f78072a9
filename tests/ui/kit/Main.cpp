// The screen tests need a Qt application object; they draw offscreen with the software renderer.
// Any warning Qt prints during a test fails that test: the program must print none.
#include "QtTestMain.h"
#include "ui/kit/Kit.h"

int main(int argc, char** argv) {
  return zv::test::RunQtTests(argc, argv, {.softwareRenderer = true, .prepare = zv::InstallFonts});
}
