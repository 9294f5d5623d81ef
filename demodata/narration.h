// Placeholder narration and effects that a person can hear: espeak-ng
// speaking the text where it is installed, otherwise a tone whose length
// follows the text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class DemoTree;

enum class NarrationVoice { Auto, ToneOnly };

// The WAV bytes of the narration of `text`.
std::vector<uint8_t> NarrationWav(const std::string& text, NarrationVoice voice = NarrationVoice::Auto);
// The length of the tone that stands in for speech.
int NarrationToneMs(const std::string& text);
// espeak-ng's WAV of the text, or empty when it is missing or fails.
std::vector<uint8_t> SpeakWithEspeak(const std::string& text);

bool WriteDemoNarration(DemoTree& tree, const std::string& programPath, const std::string& text);
// A short effect: a tone gliding from `frequency` to half of it.
bool WriteDemoEffect(DemoTree& tree, const std::string& programPath, int ms = 250, double frequency = 880.0);
std::vector<uint8_t> EffectWav(int ms, double frequency);
