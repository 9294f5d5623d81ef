// The window tests' own X server serves every client, however the clients
// come and go: a client that connects just as the last one leaves (the
// program starting right after a pointer move) is served too.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/xvfb.h"

namespace {

TEST(WindowTestsXserver, ServesEveryClientWhileOthersComeAndGo) {
  Xserver x({640, 480});
  ASSERT_TRUE(x.Up());
  std::atomic<int> unserved{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < 4; ++c) {
    clients.emplace_back([&] {
      for (int i = 0; i < 60; ++i) unserved += x.Xdotool("getdisplaygeometry").empty() ? 1 : 0;
    });
  }
  for (auto& t : clients) t.join();
  EXPECT_EQ(unserved.load(), 0);
}

TEST(WindowTestsXserver, ServersStartedAtOnceEachGetADisplayOfTheirOwn) {
  std::vector<std::unique_ptr<Xserver>> servers(3);
  std::vector<std::thread> starts;
  for (auto& s : servers) starts.emplace_back([&s] { s = std::make_unique<Xserver>(plat::Point{320, 240}); });
  for (auto& t : starts) t.join();
  for (size_t i = 0; i < servers.size(); ++i) {
    ASSERT_TRUE(servers[i]->Up()) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(servers[i]->Display(), servers[j]->Display());
  }
}

}  // namespace
