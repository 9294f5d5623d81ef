// A scratch file name of the running test, so that tests run side by side
// (ctest -j) never share a file.
#pragma once
#include <gtest/gtest.h>

#include <string>

inline std::string TestPath(const std::string& name) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string prefix = t ? std::string(t->test_suite_name()) + "." + t->name() + "." : std::string();
  for (char& c : prefix) {
    if (c == '/') c = '_';
  }
  return ::testing::TempDir() + prefix + name;
}
