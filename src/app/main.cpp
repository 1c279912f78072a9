#include <QGuiApplication>

#include "ui/kit/Kit.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  zv::InstallFonts();
  return 0;
}
