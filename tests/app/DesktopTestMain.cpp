// The desktop tests need a Qt application. Started with "--hold-lock <folder>" or "--second-copy
// <folder>", the program plays another copy of the game for the instance lock tests instead; with
// "--save-loop <folder>" it saves until it is killed.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/desktop/InstanceLock.h"

namespace zv {
int RunSaveLoop(const char* folder);  // SaveKillTest.cpp
}

int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) {
    // Takes the lock and dies without letting go, as a crash would.
    auto lock = zv::InstanceLock::Acquire(argv[2]);
    if (!lock) return 2;
    std::raise(SIGKILL);
  }
  if (argc == 3 && std::strcmp(argv[1], "--second-copy") == 0) {
    auto lock = zv::InstanceLock::Acquire(argv[2]);
    return lock ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "--save-loop") == 0) return zv::RunSaveLoop(argv[2]);
  // No display is needed, also when the build lists the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
