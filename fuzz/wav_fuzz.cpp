// The WAV reader: any bytes give a whole file or an error with nothing kept.
#include "engine/wav_reader.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveFile wave;
  const int result = ParseWaveFile(InputBytes(data, size), wave);
  if (result != kWaveOk && !wave.data.empty()) __builtin_trap();
  if (wave.data.size() > size) __builtin_trap();
  return 0;
}
