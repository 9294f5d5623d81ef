// Runs the built program headless on the generated data tree, with a
// script, and gives back its exit status and trace.
#pragma once
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/shared_tree.h"
#include "tests/support/temp_dir.h"

class ProgramRun {
 public:
  ProgramRun() : tree_(testtree::Shared()) { home_ = dir_ / "home"; }

  // False when there is no tree to run on.
  bool HasTree() const { return !tree_.empty(); }
  // Runs on a copy of the tree of this run's own, for a test that changes it.
  bool UseOwnTree() {
    const std::string own = dir_ / "tree";
    if (!testtree::CopyTo(own)) return false;
    tree_ = own;
    return true;
  }

  // The user file the run starts with, "paper_user.ini" in its home.
  void WriteUserFile(const std::vector<uint8_t>& bytes) const {
    std::filesystem::create_directories(home_);
    std::ofstream(home_ + "/paper_user.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Runs the program with the script; returns its exit status (-1 when it
  // did not exit by itself within the time limit).
  int Run(const std::string& script, const std::map<std::string, std::string>& extraEnv = {}, int limitSeconds = 120) {
    {
      std::ofstream s(dir_ / "script.txt");
      s << script;
    }
    std::string env = "VELMORA_HEADLESS=1 VELMORA_DATA='" + tree_ + "' VELMORA_HOME='" + home_ + "' VELMORA_SCRIPT='" +
                      (dir_ / "script.txt") + "' VELMORA_TRACE='" + (dir_ / "trace.txt") + "' VELMORA_PRINT_DIR='" +
                      Prints() + "' ";
    for (const auto& [k, v] : extraEnv) env += k + "='" + v + "' ";
    const std::string cmd = env + "timeout " + std::to_string(limitSeconds) + " " + VELMORA_BINARY + " >'" +
                            (dir_ / "stdout.txt") + "' 2>&1";
    const int status = std::system(cmd.c_str());
    if (!WIFEXITED(status)) return -1;
    const int code = WEXITSTATUS(status);
    return code == 124 ? -1 : code;
  }

  std::vector<std::string> Trace() const {
    std::ifstream in(dir_ / "trace.txt");
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
  }

  std::vector<std::string> TraceLinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : Trace()) {
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }

  std::string Path(const std::string& name) const { return dir_ / name; }
  const std::string& Tree() const { return tree_; }
  const std::string& Home() const { return home_; }
  // Where the PDF printer of the run writes.
  std::string Prints() const { return dir_ / "prints"; }

 private:
  TempDir dir_;
  std::string tree_;
  std::string home_;
};
