// Draws the game's emblem into a PNG for the installed program's desktop entry:
//   zv_emblem FILE SIZE
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "ui/kit/Icons.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: zv_emblem FILE SIZE\n");
    return 2;
  }
  bool number = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&number);
  if (!number || size < 16 || size > 1024) {
    std::fprintf(stderr, "zv_emblem: the size must be from 16 to 1024\n");
    return 2;
  }
  (void)zv::IconSet::Embedded();
  const QImage emblem = zv::GameEmblem(size);
  if (emblem.isNull() || !emblem.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "zv_emblem: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
