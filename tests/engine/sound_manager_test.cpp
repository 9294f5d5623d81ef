/*
 * Tests the sound manager from slider arithmetic up to playback, loop and music flags, volumes,
 * failures and a headless run. The fixture opens a sink that moves only when a test pulls frames
 * through NextLeft or Skip, so playback positions are exact and no real time passes. What the
 * manager did is read from the samples, from buffer and master volumes, and from the trace. The
 * headless test uses the silent sink instead, where the idle passes drive the virtual clock and
 * with it the sound.
 */
#include "engine/sound_manager.h"

#include <gtest/gtest.h>

#include "demodata/wav_writer.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "tests/engine/test_files.h"

namespace {

// 16-bit mono at the device rate: sample i is 100 * (i + 1).
std::vector<uint8_t> RampWav(int frames) {
  std::vector<int16_t> s;
  // The first 327 samples fit 16 bits; from 328 on, 32800 and up, the cast wraps. Longer files
  // therefore serve for their length, not for their sample values.
  for (int i = 0; i < frames; ++i) s.push_back(int16_t(100 * (i + 1)));
  return EncodeWav16(s, plat::kSoundRate);
}

// Mixes one stereo frame and returns its left sample; the call also moves playback on by that
// frame.
int16_t NextLeft() {
  int16_t out[2] = {0, 0};
  plat::MixSound(out, 1);
  return out[0];
}

// The buffer holds two samples per frame, left and right, hence twice the frame count.
void Skip(size_t frames) {
  std::vector<int16_t> out(frames * 2);
  plat::MixSound(out.data(), frames);
}

TEST(VolumeArithmetic, MusicSlider) {
  struct Case {
    int x, left, attenuation;
  };
  // The track is 67 pixels long: its left end gives 3000, its right end 1, and positions beyond
  // either end are held there. In the last case only the low 16 bits of the position count, so
  // 65536 + 467 acts as 467.
  const Case cases[] = {{467, 400, 1}, {400, 400, 3000}, {433, 400, 1523}, {399, 400, 3000}, {500, 400, 1},
                        {65536 + 467, 400, 1}};
  for (const Case& c : cases) EXPECT_EQ(AttenuationFromSliderPos(c.x, c.left), c.attenuation) << c.x;
  EXPECT_EQ(SliderPosFromAttenuation(1, 400), 466);  // a written position reads back one pixel left
  EXPECT_EQ(SliderPosFromAttenuation(0, 400), 466);
  EXPECT_EQ(SliderPosFromAttenuation(3000, 400), 400);
  EXPECT_EQ(SliderPosFromAttenuation(kNewMusicAttenuation, 400), 690);
  EXPECT_EQ(SliderPosFromAttenuation(1000, -1), 2000);
  // Goes through the whole track to show that the one-pixel loss is constant: 401 reads back as
  // 400, and 467 as 466.
  for (int d = 1; d <= 67; ++d) EXPECT_EQ(SliderPosFromAttenuation(AttenuationFromSliderPos(400 + d, 400), 400), 399 + d);
}

TEST(VolumeArithmetic, MasterSlider) {
  // 34 of 67 pixels is just over half the track, and gives just over half of 65535.
  EXPECT_EQ(MasterVolumeFromSliderPos(434, 400), 33256);
  EXPECT_EQ(MasterVolumeFromSliderPos(467, 400), 65534);
  EXPECT_EQ(MasterVolumeFromSliderPos(400, 400), 0);
  EXPECT_EQ(MasterVolumeFromSliderPos(390, 400), 0);  // kept on the track, never a wrap to loud
  EXPECT_EQ(SliderPosFromMasterVolume(65535, 400), 466);
  EXPECT_EQ(SliderPosFromMasterVolume(0, 400), 400);
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink has to be open before the manager is initialised; TearDown undoes the two in
    // reverse order.
    ASSERT_EQ(plat::OpenSound(plat::SoundSink::Pulled), plat::SoundSink::Pulled);
    ASSERT_EQ(manager_.Init(nullptr), 0);
    ramp_ = dir_.Write("ramp.wav", RampWav(10));
    long_ = dir_.Write("long.wav", RampWav(1000));
  }
  void TearDown() override {
    // Some tests have already shut the manager down, so this can be the second call in a row.
    manager_.Shutdown();
    plat::CloseSound();
  }
  ScratchDir dir_;
  // Built from dir_, so it must stay declared after it.
  TraceCapture trace_{dir_};
  CSoundManager manager_;
  std::string ramp_;
  std::string long_;
};

TEST_F(SoundManagerTest, PlayIsAtOnceAndTraced) {
  EXPECT_EQ(manager_.PlayWave(ramp_, FALSE, FALSE), 1);
  EXPECT_TRUE(manager_.IsPlaying(ramp_));
  EXPECT_TRUE(trace_.Has("sound " + ramp_ + " loop=0 music=0"));
  // Exactly the length of the ramp, so the sound has just run out.
  Skip(10);
  EXPECT_FALSE(manager_.IsPlaying(ramp_));
  // A sound that has ended keeps its entry: stopping it still succeeds and is traced, and the
  // count stays at 1.
  EXPECT_TRUE(manager_.StopWave(ramp_));
  EXPECT_TRUE(trace_.Has("stop " + ramp_));
  EXPECT_EQ(manager_.WaveCount(), 1u);
}

TEST_F(SoundManagerTest, ReplayStartsFromTheBeginning) {
  ASSERT_EQ(manager_.PlayWave(ramp_, FALSE, FALSE), 1);
  Skip(4);
  ASSERT_EQ(manager_.PlayWave(ramp_, FALSE, FALSE), 1);  // still playing: restarted
  // 100 is the first sample; had playback merely gone on after four frames, this would be 500.
  EXPECT_EQ(NextLeft(), 100);
  Skip(3);
  manager_.StopWave(ramp_);
  ASSERT_EQ(manager_.PlayWave(ramp_, FALSE, FALSE), 1);  // stopped half way: from the start too
  EXPECT_EQ(NextLeft(), 100);
}

TEST_F(SoundManagerTest, TheFirstPlayFixesTheFlags) {
  ASSERT_EQ(manager_.PlayWave(ramp_, FALSE, FALSE), 1);
  ASSERT_EQ(manager_.PlayWave(ramp_, TRUE, TRUE), 1);
  EXPECT_TRUE(trace_.Has("sound " + ramp_ + " loop=0 music=0"));
  EXPECT_EQ(manager_.FindMusic(), nullptr);
  // Twice the length of the ramp: had the second call's loop flag been taken, it would still be
  // playing.
  Skip(20);
  EXPECT_FALSE(manager_.IsPlaying(ramp_));

  ASSERT_EQ(manager_.PlayWave(long_, TRUE, FALSE), 1);
  EXPECT_TRUE(trace_.Has("sound " + long_ + " loop=1 music=0"));
  // Five times the length of the file, so only a looping sound can still be playing.
  Skip(5000);
  EXPECT_TRUE(manager_.IsPlaying(long_));
}

TEST_F(SoundManagerTest, UnknownNamesAndExactNames) {
  EXPECT_FALSE(manager_.StopWave("none.wav"));
  EXPECT_FALSE(manager_.RemoveWave("none.wav"));
  EXPECT_FALSE(manager_.IsPlaying(""));
  EXPECT_EQ(manager_.GetMusicVolumePos(400), -1);
  EXPECT_EQ(manager_.SetMusicAttenuation(10), -1);
  ASSERT_EQ(manager_.PlayWave(ramp_, FALSE, FALSE), 1);
  std::string upper = ramp_;
  // The path ends in ramp.wav, so this swaps the four letters before the extension. Only the case
  // differs, and the lookup must still miss.
  upper.replace(upper.size() - 8, 4, "RAMP");
  EXPECT_FALSE(manager_.IsPlaying(upper));
  EXPECT_TRUE(manager_.RemoveWave(ramp_));
  EXPECT_EQ(manager_.FindWave(ramp_), nullptr);
  EXPECT_TRUE(trace_.Has("stop " + ramp_));
}

TEST_F(SoundManagerTest, NewMusicIsSilentUntilItsVolumeIsSet) {
  ASSERT_EQ(manager_.PlayWave(long_, TRUE, TRUE), 1);
  const std::string second = dir_.Write("second.wav", RampWav(1000));
  ASSERT_EQ(manager_.PlayWave(second, TRUE, TRUE), 1);
  const plat::SoundBufferId first = manager_.FindWave(long_)->pBuffer;
  // Of two pieces of music, the one played first is the one found, and the volume calls below act
  // on it alone.
  EXPECT_EQ(manager_.FindMusic(), manager_.FindWave(long_));
  EXPECT_EQ(plat::SoundBufferVolume(first), -10000);
  // Far to the right of the track, whose right end reads back as 466: the start volume is no
  // slider position.
  EXPECT_EQ(manager_.GetMusicVolumePos(400), 690);
  EXPECT_EQ(NextLeft(), 0);
  EXPECT_EQ(manager_.SetMusicVolumePos(467, 400), 0);
  EXPECT_EQ(manager_.FindMusic()->nAttenuation, 1);
  // The buffer takes the attenuation with its sign turned: 1 becomes -1, and 3000 below becomes
  // -3000.
  EXPECT_EQ(plat::SoundBufferVolume(first), -1);
  EXPECT_EQ(manager_.GetMusicVolumePos(400), 466);
  manager_.SetMusicVolumePos(400, 400);
  EXPECT_EQ(plat::SoundBufferVolume(first), -3000);
  EXPECT_EQ(plat::SoundBufferVolume(manager_.FindWave(second)->pBuffer), -10000);
}

TEST_F(SoundManagerTest, MasterVolumeIsTheMixersAndIsPutBack) {
  EXPECT_EQ(manager_.GetMasterVolumePos(400), 466);
  EXPECT_EQ(manager_.SetMasterVolumePos(434, 400), 0);
  // Multiplying by 65537 puts the same 16-bit level, 33256, into the low and the high half, one
  // for each channel.
  EXPECT_EQ(plat::MasterVolume(), 33256u * 65537u);
  EXPECT_EQ(manager_.GetMasterVolumePos(400), 433);
  manager_.SetMasterVolumePos(400, 400);
  EXPECT_EQ(plat::MasterVolume(), 0u);
  // The volume is at zero here, so a full master afterwards can only come from Shutdown.
  manager_.Shutdown();
  EXPECT_EQ(plat::MasterVolume(), plat::kMasterVolumeFull);
}

TEST_F(SoundManagerTest, StopAllRemovesEverything) {
  manager_.PlayWave(ramp_, FALSE, FALSE);
  manager_.PlayWave(long_, TRUE, FALSE);
  EXPECT_EQ(manager_.StopAll(), 0);
  EXPECT_EQ(manager_.WaveCount(), 0u);
  EXPECT_TRUE(trace_.Has("stop " + long_));
  EXPECT_FALSE(manager_.IsPlaying(long_));
}

TEST_F(SoundManagerTest, FailuresAndTheirMessages) {
  EXPECT_EQ(manager_.PlayWave(dir_.File("absent.wav"), FALSE, FALSE), 0);
  EXPECT_TRUE(trace_.Has("missing " + dir_.File("absent.wav")));
  EXPECT_EQ(trace_.Text().find("message"), std::string::npos);  // no box for a file that is not there

  std::vector<uint8_t> adpcm = RampWav(10);
  adpcm[20] = 2;  // format tag 2 with no count: refused by the reader
  EXPECT_EQ(manager_.PlayWave(dir_.Write("adpcm.wav", adpcm), FALSE, FALSE), 0);
  // 24-bit samples get past the reader, but no buffer can be made for them; that failure, unlike
  // an absent file, shows a box.
  const std::string odd = dir_.Write("odd.wav", EncodeWav({1, 44100, 24}, std::vector<uint8_t>(30)));
  EXPECT_EQ(manager_.PlayWave(odd, FALSE, FALSE), 0);
  EXPECT_TRUE(trace_.Has("message Direct Sound Error | Cannot create new buffer -> ok"));
  // Failed plays leave no entry behind, so a later play of the same name starts afresh.
  EXPECT_EQ(manager_.WaveCount(), 0u);
  EXPECT_EQ(manager_.PlayWave(std::string(300, 'a'), FALSE, FALSE), 0);

  CSoundManager notInitialised;
  EXPECT_EQ(notInitialised.PlayWave(ramp_, FALSE, FALSE), 0);
  EXPECT_TRUE(trace_.Has("message Not Initialized | Please Init DSnd at first -> ok"));
}

// A headless run: the sink follows the virtual clock of the idle passes.
TEST(SoundManagerHeadless, PlaysOnTheVirtualClock) {
  ScratchDir dir;
  // 4410 frames at 22050 a second last 0.2 seconds.
  const std::string wav = dir.Write("hello.wav", EncodeWav16(std::vector<int16_t>(4410, 1000), 22050));  // 200 ms
  plat::Settings settings;
  settings.headless = true;
  settings.tracePath = dir.File("run.trace");
  plat::System& sys = plat::System::Get();
  ASSERT_TRUE(sys.Start(settings));
  uint32_t elapsed = 0;
  {
    CSoundManager manager;
    ASSERT_EQ(manager.Init(nullptr), 0);
    EXPECT_EQ(plat::CurrentSoundSink(), plat::SoundSink::Silent);
    ASSERT_EQ(manager.PlayWave(wav, FALSE, FALSE), 1);
    const uint32_t start = plat::TimeGetTime();
    // The limit of 5000 ms ends the loop if the sound never finishes; the checks after it then
    // fail instead of the test hanging.
    while (manager.IsPlaying(wav) && elapsed < 5000) {
      sys.EndIdlePass();
      elapsed = plat::TimeGetTime() - start;
    }
    // The manager is shut down and destroyed inside this block, before the system it plays through
    // is stopped.
    manager.Shutdown();
  }
  sys.Stop();
  plat::clock::UseVirtual(false);
  EXPECT_GE(elapsed, 200u);
  // Time moves in whole steps, so the end is noticed at the first pass at or after 200 ms, less
  // than one step late.
  EXPECT_LT(elapsed, 200u + plat::System::kVirtualStepMs);
  std::ifstream in(settings.tracePath);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "sound " + wav + " loop=0 music=0");
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rest.find("message"), std::string::npos);  // the silent sink plays without a box
}

}  // namespace
