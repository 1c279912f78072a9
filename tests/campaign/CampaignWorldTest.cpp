// The campaign's world runs frames on the fake clock alone: nothing in it may wait on the machine, or a
// seed's road would hang on how busy the machine was.
#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "CampaignWorld.h"

namespace zv::test {
namespace {

// The save writer has a thread of its own and holds the game's busy flag while it writes; a frame that
// met it still at work would skip a due save or hold a pressed button back for a frame or more, as many
// as the machine's load makes it. A save handed over in a frame is on disk when the frame is done.
TEST(CampaignWorld, ASaveHandedOverInAFrameIsWrittenBeforeTheNext) {
  CampaignWorld world(DateTime::FromCivil(2026, 3, 2, 8, 0, 0, DateTimeKind::Utc));
  ASSERT_TRUE(world.Open());
  world.Game().SaveService().WaitForWriter();
  world.files.beforeWrite = [](std::string_view) { std::this_thread::sleep_for(std::chrono::milliseconds(40)); };
  for (int save = 0; save < 3; ++save) {
    const Bytes before = world.SaveFileBytes();
    world.Game().Save(true);
    world.Frames(1, 1.0f / 60.0f);
    EXPECT_FALSE(world.Game().Locked()) << "save " << save;
    EXPECT_TRUE(world.SaveFileBytes() != before) << "save " << save << " is not on disk yet";
  }
  world.files.beforeWrite = nullptr;
  world.Close();
}

}  // namespace
}  // namespace zv::test
