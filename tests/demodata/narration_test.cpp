/*
 * Parses generated wave bytes back and judges them by their playing time, for plain tones, spoken
 * text and effects alike.
 */
#include "demodata/narration.h"

#include <gtest/gtest.h>

#include "engine/wav_reader.h"

namespace {

// Data bytes divided by bytes per second. An unreadable wave or a zero rate gives -1.0, which
// fails the checks below since they expect positive lengths.
double Seconds(const std::vector<uint8_t>& wav) {
  WaveFile w;
  if (ParseWaveFile(wav, w) != kWaveOk || w.format.nAvgBytesPerSec == 0) return -1.0;
  return double(w.data.size()) / double(w.format.nAvgBytesPerSec);
}

// The length promised in milliseconds must match the wave within 10 ms, and empty text must still
// give some sound.
TEST(Narration, TheToneFollowsTheText) {
  const std::string shortText = "Hello";
  const std::string longText = "Fold the paper in half, then fold the corners down to the middle.";
  EXPECT_NEAR(Seconds(NarrationWav(shortText, NarrationVoice::ToneOnly)), NarrationToneMs(shortText) / 1000.0, 0.01);
  EXPECT_NEAR(Seconds(NarrationWav(longText, NarrationVoice::ToneOnly)), NarrationToneMs(longText) / 1000.0, 0.01);
  EXPECT_GT(NarrationToneMs(longText), NarrationToneMs(shortText));
  EXPECT_GT(Seconds(NarrationWav("", NarrationVoice::ToneOnly)), 0.0);
}

TEST(Narration, SpeechIsAPlayableWave) {
  // Where espeak-ng is installed the text is spoken; a text that looks
  // like an option is spoken too, never taken as one.
  for (const std::string text : {"Welcome to the paper folding lessons.", "--version"}) {
    const std::vector<uint8_t> wav = NarrationWav(text);
    EXPECT_GT(Seconds(wav), 0.1) << text;
  }
  // 250 ms is asked for; 0.24 s leaves room for rounding.
  EXPECT_GT(Seconds(EffectWav(250, 880.0)), 0.24);
}

}  // namespace
