// The campaign runs the whole main scene without a window; it still needs a Qt application object for
// the screens' objects. Any warning Qt prints fails the test.
#include "QtTestMain.h"

int main(int argc, char** argv) { return zv::test::RunQtTests(argc, argv, {}); }
