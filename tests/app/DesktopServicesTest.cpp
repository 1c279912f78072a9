/*
 * Exercises the desktop clock, sleep watch, device, links, share sheet and audio, mostly in the
 * real process environment, and checks their answers against fixed numbers. What would otherwise
 * leave the process is caught: LinkCatcher stands in as Qt's handler for link schemes, and Collect
 * as its message handler. These handlers and the environment variables belong to the whole
 * process, so a test that changes them puts them back before it ends. The audio tests share a
 * fixture that writes its own sound files into a folder named after the running test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "Artifacts.h"
#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopClock.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopLinks.h"
#include "app/desktop/DesktopShareSheet.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

TEST(DesktopClock, GivesTheMachinesTimeInUtcAndInTheLocalZone) {
  const char* oldZone = std::getenv("TZ");
  // Copied, because a later setenv may invalidate the pointer that getenv returned.
  std::string saved = oldZone ? oldZone : "";
  // POSIX counts the offset westwards, so the minus sign means UTC+5:30.
  setenv("TZ", "XST-5:30", 1);  // a zone five and a half hours east of Greenwich
  tzset();
  DesktopClock clock;
  DateTime utc = clock.UtcNow();
  DateTime local = clock.LocalNow();
  // An unset TZ has to be unset again: an empty value would not mean the system's own zone.
  if (oldZone)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();

  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // 5.5 * 3600 = 19800 seconds between the two civil times; the second of tolerance covers the two
  // separate reads of the clock.
  EXPECT_NEAR(local.SecondsSince(utc), 5.5 * 3600, 1.0);
  double qt = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
  double ours = utc.SecondsSince(DateTime::FromCivil(1970, 1, 1));
  EXPECT_NEAR(ours, qt, 2.0);
}

TEST(SleepWatch, ReportsTheTimeTheMachineSleptOnce) {
  // The first number goes on counting during sleep and the second does not, so sleep shows as
  // growth of the gap between them, here 100 at the start.
  SleepWatch::Reading now{1000, 900};  // 100 s asleep before the watch started
  SleepWatch watch([&] { return now; });
  // The gap grows by only 0.0005 s, which is jitter between two clocks and must come out as
  // exactly 0.
  now = {1010.0005, 910};
  EXPECT_EQ(watch.SleptSeconds(), 0);
  // The gap is now 3700.5, so 3600.5 were slept since the start. The tight tolerance also shows
  // that the ignored 0.0005 did not move the baseline, which would give 3600.4995.
  now = {4620.5, 920};
  EXPECT_NEAR(watch.SleptSeconds(), 3600.5, 1e-6);
  EXPECT_EQ(watch.SleptSeconds(), 0);
  // Both clocks moved by one second, so the gap stays at 3700.5 and there is nothing new to
  // report.
  now = {4621.5, 921};
  EXPECT_EQ(watch.SleptSeconds(), 0);

  SleepWatch machine;
  EXPECT_EQ(machine.SleptSeconds(), 0);
}

TEST(DesktopDevice, AnswersAsTheDesktopAndForwardsToTheWindow) {
  DesktopDevice device;
  EXPECT_FALSE(device.IsMobile());
  EXPECT_FALSE(device.IsEditor());
  EXPECT_FALSE(device.IsAndroid());
  EXPECT_EQ(device.BatteryLevel(), 1.0f);
  EXPECT_EQ(device.PlatformName(), "Linux");

  // The version is one decimal number: all of it reads as a number.
  std::string version = device.ApplicationVersion();
  // stod stores how many characters it read: for "1.4.2" it would stop after 3 of 5, and the
  // comparison of lengths would fail.
  std::size_t used = 0;
  double number = std::stod(version, &used);
  EXPECT_EQ(used, version.size()) << version;
  // Rules out a bare whole number such as "2", which stod would also read to its end.
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 1) << version;
  EXPECT_GE(number, 1.4);

  // Set before the window hands in its handler: passed on when it does.
  std::vector<int> rates;
  std::vector<bool> background;
  device.SetTargetFrameRate(30);
  device.OnTargetFrameRate([&](int fps) { rates.push_back(fps); });
  // No background setting was made before this, so registering must not call the handler; the
  // single entry expected below comes from the later call.
  device.OnRunInBackground([&](bool run) { background.push_back(run); });
  device.SetTargetFrameRate(60);
  device.SetRunInBackground(true);
  EXPECT_EQ(rates, (std::vector<int>{30, 60}));
  EXPECT_EQ(background, std::vector<bool>{true});
  EXPECT_EQ(device.TargetFrameRate(), 60);
}

TEST(DesktopDevice, ShowsABusyCursorAndPutsTheOldOneBack) {
  DesktopDevice device;
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  device.SetBusyIndicator(true);
  // Qt keeps override cursors on a stack. If the second call pushed another one, the single call
  // with false below would still leave a busy cursor in place.
  device.SetBusyIndicator(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  device.SetBusyIndicator(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // One call too many must be harmless, with nothing left to take off the stack.
  device.SetBusyIndicator(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Catches the links the desktop would open.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string> opened;
  // NOLINTNEXTLINE(readability-redundant-access-specifiers): moc reads this section's functions as slots
 public slots:
  // Qt calls this by its name, so it has to stay a slot called "Open" taking a QUrl. The encoded
  // form keeps escapes such as %20 comparable.
  void Open(const QUrl& url) { opened.push_back(url.toEncoded().toStdString()); }
};

TEST(DesktopLinks, OpensMailAndWebLinksOnly) {
  LinkCatcher catcher;
  // The schemes that must be refused are caught as well, so one let through shows up in the list
  // instead of starting a program.
  for (const char* scheme : {"mailto", "https", "http", "file", "ftp", "steam"})
    QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
  DesktopLinks links;
  links.OpenUrl("mailto:help@example.com?subject=Error%20Report&body=Game%20version:%201.4");
  links.OpenUrl("https://example.com/store");
  links.OpenUrl("file:///etc/passwd");
  links.OpenUrl("steam://run/1");
  links.OpenUrl("/home/someone/script.sh");
  // The handlers point at the local catcher and must be gone before it is destroyed.
  for (const char* scheme : {"mailto", "https", "http", "file", "ftp", "steam"})
    QDesktopServices::unsetUrlHandler(scheme);
  EXPECT_EQ(catcher.opened,
            (std::vector<std::string>{"mailto:help@example.com?subject=Error%20Report&body=Game%20version:%201.4",
                                      "https://example.com/store"}));
}

TEST(DesktopShareSheet, OpensAWrittenFileWithTheDesktopsProgramForIt) {
  // The process id keeps two runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("zv-share-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The space and the apostrophe test that the path survives being turned into a URL.
  const fs::path picture = folder / "Raiders' Ford.png";
  std::ofstream(picture) << "picture";
  LinkCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  DesktopShareSheet sheet;
  const bool opened = sheet.ShareFile(picture.string(), "Zivarevovazo", "My setup for Raiders' Ford");
  const bool missing = sheet.ShareFile((folder / "gone.png").string(), "Zivarevovazo", "");
  const bool relative = sheet.ShareFile("Raiders' Ford.png", "Zivarevovazo", "");
  const bool folderItself = sheet.ShareFile(folder.string(), "Zivarevovazo", "");
  QDesktopServices::unsetUrlHandler("file");
  fs::remove_all(folder);

  EXPECT_TRUE(opened);
  EXPECT_FALSE(missing);
  EXPECT_FALSE(relative);
  EXPECT_FALSE(folderItself);
  EXPECT_EQ(catcher.opened,
            (std::vector<std::string>{
                QUrl::fromLocalFile(QString::fromStdString(picture.string())).toEncoded().toStdString()}));
}

// A PCM WAV file of the given length, with an extra chunk before the sound as some editors write.
void WriteWav(const fs::path& path, double seconds) {
  const std::uint32_t rate = 8000;
  const std::uint32_t byteRate = rate * 2;
  // At 16000 bytes a second, 0.75 seconds make 12000 bytes of sound.
  auto dataSize = static_cast<std::uint32_t>(seconds * byteRate);
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  auto u16 = [&](std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  };
  out += "RIFF";
  // Counts all that follows this field: "WAVE" 4, the format chunk 8 + 16, the LIST chunk 8 + 4,
  // the data header 8 and the sound. For 12000 bytes of sound that is 12048.
  u32(4 + 24 + 12 + 8 + dataSize);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(byteRate);
  u16(2);
  u16(16);
  // A reader that expects the sound right after the format chunk would stumble here; it has to
  // step over chunks by their size.
  out += "LIST";
  u32(4);
  out += "INFO";
  out += "data";
  u32(dataSize);
  out += std::string(dataSize, '\0');
  std::ofstream(path, std::ios::binary) << out;
}

// Collects what Qt logs.
std::vector<std::string>* qtMessages = nullptr;
// Qt takes a plain function pointer, so the target list is reached through a global; while that is
// null, messages are dropped.
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (qtMessages) qtMessages->push_back(message.toStdString());
}

class DesktopAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // The "/x" only gives parent_path something to cut off, leaving the test's own folder.
    folder = test::ArtifactPath(std::string("desktop-audio/") +
                                testing::UnitTest::GetInstance()->current_test_info()->name() + "/x")
                 .parent_path();
    fs::remove_all(folder);
    fs::create_directories(folder / "runtime");
    WriteWav(folder / "Intro.wav", 0.75);
    // Starts like a WAV file but holds no usable chunks, so its length must read as 0.
    std::ofstream(folder / "Broken.wav") << "RIFF....WAVEnothing here";
  }
  QString Clips() const { return QString::fromStdString(folder.string()); }
  fs::path folder;
};

TEST_F(DesktopAudioTest, ReadsTheLengthOfWavFiles) {
  EXPECT_NEAR(DesktopAudio::WavLength(Clips() + "/Intro.wav"), 0.75, 1e-6);
  EXPECT_EQ(DesktopAudio::WavLength(Clips() + "/Broken.wav"), 0);
  EXPECT_EQ(DesktopAudio::WavLength(Clips() + "/Missing.wav"), 0);
}

TEST_F(DesktopAudioTest, WithoutASoundDeviceSourcesAreSilentAndNothingIsLogged) {
  // A machine with no sound server: nothing listens in the runtime folder.
  std::string runtime = (folder / "runtime").string();
  const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
  const char* oldServer = std::getenv("PULSE_SERVER");
  std::string savedRuntime = oldRuntime ? oldRuntime : "";
  std::string savedServer = oldServer ? oldServer : "";
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // This variable could name a server elsewhere, which the empty runtime folder would not hide.
  unsetenv("PULSE_SERVER");
  std::vector<std::string> messages;
  qtMessages = &messages;
  QtMessageHandler previous = qInstallMessageHandler(Collect);

  DesktopAudio audio(Clips());
  auto intro = audio.CreateSource("Intro", false);
  auto loop = audio.CreateSource("Intro", true);
  auto missing = audio.CreateSource("Missing", false);
  EXPECT_FALSE(audio.HasSoundDevice());

  EXPECT_NEAR(intro->Length(), 0.75, 1e-6);
  EXPECT_FALSE(intro->IsPlaying());
  intro->Play();
  EXPECT_TRUE(intro->IsPlaying());
  intro->SetVolume(0.25f);
  EXPECT_EQ(intro->Volume(), 0.25f);
  intro->Stop();
  EXPECT_FALSE(intro->IsPlaying());
  // A delayed source counts as playing from the call on, not only once its 0.75 seconds have run
  // out.
  loop->PlayDelayed(intro->Length());
  EXPECT_TRUE(loop->IsPlaying());
  missing->Play();
  EXPECT_EQ(missing->Length(), 0);
  EXPECT_FALSE(missing->IsPlaying());
  // Lets queued work run while the handler is still installed, so that late messages are collected
  // too.
  QCoreApplication::processEvents();

  qInstallMessageHandler(previous);
  qtMessages = nullptr;
  if (oldRuntime)
    setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
  if (oldServer) setenv("PULSE_SERVER", savedServer.c_str(), 1);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// Plays through the real device; runs only where a sound server runs.
TEST_F(DesktopAudioTest, PlaysThroughTheSoundDevice) {
  DesktopAudio audio(Clips());
  if (!audio.HasSoundDevice()) GTEST_SKIP() << "no sound device";
  auto intro = audio.CreateSource("Intro", false);
  intro->Play();
  EXPECT_TRUE(intro->IsPlaying());
  intro->Stop();
  EXPECT_FALSE(intro->IsPlaying());

  // The delay runs out while the device plays on: still playing a moment later.
  intro->PlayDelayed(0.05f);
  // 200 ms is well past the 50 ms delay and well before the 750 ms clip could end.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(intro->IsPlaying());
  intro->Stop();
  EXPECT_FALSE(intro->IsPlaying());
}

}  // namespace
}  // namespace zv

#include "DesktopServicesTest.moc"
