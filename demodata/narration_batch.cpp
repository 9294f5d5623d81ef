/*
 * Makes the WAV bytes in parallel, then writes them to the tree from the calling thread alone,
 * after the join.
 */
#include "demodata/narration_batch.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "demodata/narration.h"
#include "demodata/tree.h"

void WriteNarrations(DemoTree& tree, const NarrationList& list) {
  std::vector<std::vector<uint8_t>> wavs(list.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // Each index is claimed once, so no two threads touch the same element and the presized list
    // needs no lock.
    for (size_t i = next++; i < list.size(); i = next++) wavs[i] = NarrationWav(list[i].second);
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (size_t i = 0; i < list.size(); ++i) tree.Write(list[i].first, wavs[i]);
}
