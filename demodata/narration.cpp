/*
 * Turns text into WAV bytes for the demo tree. NarrationWav tries SpeakWithEspeak first, which
 * runs the program on temporary files and returns empty bytes when anything fails; that empty
 * result is the signal to build a tone instead. Tones and effects are 16-bit samples at the shared
 * rate kRate, encoded in memory without an outside program.
 */
#include "demodata/narration.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "demodata/tree.h"
#include "demodata/wav_writer.h"
#include "engine/wav_reader.h"

extern char** environ;

namespace {

constexpr uint32_t kRate = 22050;
constexpr int kMsPerCharacter = 60;
constexpr int kMinToneMs = 300;
constexpr int kMaxToneMs = 20000;

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the program with this argument vector (no shell), its output
// thrown away; true when it ran and exited with 0.
bool Run(const std::vector<std::string>& args) {
  // The pointers borrow the strings in args, which must hold at least the program name, since
  // argv[0] is what gets looked up on the PATH. The list ends in a null pointer, as exec requires.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A program that is not installed shows up either here or as exit status 127 below, and both
  // give false.
  if (rc != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A rising and falling pitch for each letter, a pause for each space, so
// the tone has the rhythm of the sentence.
std::vector<int16_t> ToneForText(const std::string& text) {
  std::vector<int16_t> out;
  const int total = NarrationToneMs(text);
  // Three letters share the 300 ms minimum, so each gets 100 ms, or 2205 samples. Empty text plays
  // a single 300 ms tone as if it were the letter a.
  const int per = text.empty() ? total : std::max(1, total / int(text.size()));
  for (size_t i = 0; i < std::max<size_t>(text.size(), 1); ++i) {
    const unsigned char ch = i < text.size() ? static_cast<unsigned char>(text[i]) : 'a';
    if (std::isspace(ch)) {
      out.insert(out.end(), size_t(per) * kRate / 1000, int16_t(0));
      continue;
    }
    const std::vector<int16_t> part = ToneSamples(330.0 + 12.0 * double(ch % 24), per, kRate, 0.4);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace

// Ten characters give 600 ms, and from 334 characters on the result stays at 20000.
int NarrationToneMs(const std::string& text) {
  return std::clamp(int(text.size()) * kMsPerCharacter, kMinToneMs, kMaxToneMs);
}

std::vector<uint8_t> SpeakWithEspeak(const std::string& text) {
  char dirTemplate[] = "/tmp/velmora-speech-XXXXXX";
  const char* dir = ::mkdtemp(dirTemplate);
  if (!dir) return {};
  const std::string textPath = std::string(dir) + "/text.txt";
  const std::string wavPath = std::string(dir) + "/speech.wav";
  std::vector<uint8_t> wav;
  {
    // The inner block closes the stream, so the whole text is written out before the child reads
    // it.
    std::ofstream out(textPath, std::ios::binary);
    out << text;
  }
  // The text goes through a file, so nothing in it can be read as an option.
  if (Run({"espeak-ng", "-v", "en", "-s", "150", "-w", wavPath, "-f", textPath})) wav = ReadFileBytes(wavPath);
  // rmdir removes only an empty directory, so both files go first.
  std::remove(textPath.c_str());
  std::remove(wavPath.c_str());
  ::rmdir(dir);
  WaveFile parsed;
  if (wav.empty() || ParseWaveFile(wav, parsed) != kWaveOk || parsed.data.empty()) return {};
  return wav;
}

std::vector<uint8_t> NarrationWav(const std::string& text, NarrationVoice voice) {
  if (voice == NarrationVoice::Auto) {
    std::vector<uint8_t> spoken = SpeakWithEspeak(text);
    if (!spoken.empty()) return spoken;
  }
  return EncodeWav16(ToneForText(text), kRate);
}

bool WriteDemoNarration(DemoTree& tree, const std::string& programPath, const std::string& text) {
  return tree.Write(programPath, NarrationWav(text));
}

std::vector<uint8_t> EffectWav(int ms, double frequency) {
  // At least 1 ms gives 22 samples, so n is never zero in the division below.
  const size_t n = size_t(std::max(ms, 1)) * kRate / 1000;
  std::vector<int16_t> samples(n);
  double phase = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / double(n);
    // Summing the phase makes the pitch end at half of frequency; multiplying the falling pitch by
    // the elapsed time would take it down to zero.
    phase += 2.0 * M_PI * frequency * (1.0 - 0.5 * t) / kRate;
    samples[i] = int16_t(std::lround(32767.0 * 0.5 * (1.0 - t) * std::sin(phase)));
  }
  return EncodeWav16(samples, kRate);
}

bool WriteDemoEffect(DemoTree& tree, const std::string& programPath, int ms, double frequency) {
  return tree.Write(programPath, EffectWav(ms, frequency));
}
