// Whole scripted playthroughs on a tree with a tenth of its files removed,
// cut short or replaced by random bytes, a different tenth for each seed:
// the program never crashes or hangs, and every damaged file it reaches
// shows as missing in its trace.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <poll.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lessons/teach_screen_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Removed, Truncated, RandomBytes };

const char* DamageName(Damage d) {
  switch (d) {
    case Damage::Removed:
      return "removed";
    case Damage::Truncated:
      return "truncated";
    case Damage::RandomBytes:
      return "random bytes";
  }
  return "?";
}

// A file's name inside the tree, lower case: the program matches names
// ignoring case, so "..\Wav\a.wav" and "wav/A.WAV" are one file.
std::string Key(std::string relative) {
  std::replace(relative.begin(), relative.end(), '\\', '/');
  std::transform(relative.begin(), relative.end(), relative.begin(), [](unsigned char c) { return std::tolower(c); });
  return relative;
}

// "missing ..\res\a.bmp": the program names files from its working folder bin/.
std::string KeyOfMissingLine(const std::string& line) {
  std::string path = line.substr(std::string("missing ").size());
  std::replace(path.begin(), path.end(), '\\', '/');
  const fs::path resolved = (fs::path("bin") / path).lexically_normal();
  return Key(resolved.generic_string());
}

// The files a run's "sound ..\\wav\\a.wav loop=0 music=0" lines name, in order.
std::vector<std::string> SoundKeys(const std::vector<std::string>& soundLines) {
  std::vector<std::string> keys;
  for (const std::string& line : soundLines) {
    const std::string path = line.substr(0, line.find(' ', std::string("sound ").size()));
    keys.push_back(KeyOfMissingLine("missing " + path.substr(std::string("sound ").size())));
  }
  return keys;
}

std::vector<std::string> FilesOf(const std::string& tree) {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(tree)) {
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), tree).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The files of the tree that a run opens, watched from outside the program.
class OpenedFiles {
 public:
  explicit OpenedFiles(const std::string& tree) : tree_(tree), fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ < 0) return;
    Watch(tree);
    for (const auto& e : fs::recursive_directory_iterator(tree)) {
      if (e.is_directory()) Watch(e.path().string());
    }
    reader_ = std::thread([this] { Read(); });
  }
  ~OpenedFiles() {
    Stop();
    if (fd_ >= 0) close(fd_);
  }
  bool Ok() const { return fd_ >= 0 && !overflowed_; }
  // Every file opened so far, by Key.
  std::set<std::string> Stop() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    return opened_;
  }

 private:
  void Watch(const std::string& dir) {
    const int wd = inotify_add_watch(fd_, dir.c_str(), IN_OPEN);
    if (wd >= 0) dirs_[wd] = fs::relative(dir, tree_).generic_string();
  }
  void Read() {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      const bool stopping = stop_;
      poll(&p, 1, stopping ? 0 : 50);
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) {
        if (stopping) return;
        continue;
      }
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        if (e->mask & IN_Q_OVERFLOW) overflowed_ = true;
        if (e->len && !(e->mask & IN_ISDIR)) {
          const std::string& dir = dirs_[e->wd];
          opened_.insert(Key(dir == "." ? e->name : dir + "/" + e->name));
        }
        at += ssize_t(sizeof(inotify_event) + e->len);
      }
    }
  }

  std::string tree_;
  int fd_;
  std::map<int, std::string> dirs_;
  std::set<std::string> opened_;
  std::atomic<bool> stop_{false};
  bool overflowed_ = false;
  std::thread reader_;
};

// Through the start screen and all five scenes, then home and the quit
// button; a `quit` at the end closes a run that took another way.
std::string ScenesPlaythrough() {
  std::string script = steps::kWaitThroughIntros + steps::kStopTheStartTour + "type anna\n" + steps::kGameButton;
  script += steps::kWalkHawkToFox + steps::kThroughTheFoxToTheGoose;
  script += steps::kThroughTheGooseAndQuit;  // the goose's right end leads home directly
  script += "wait 1000\n" + steps::kQuitButton + "wait 8000\nquit\n";
  return script;
}

// Into the first lesson from the teach button: two steps, the whole
// lesson, a page turn, the list, the chart, the print sizes, and back.
std::string LessonPlaythrough() {
  using steps::ClickAt;
  return steps::kWaitThroughIntros + steps::kStopTheStartTour + "type anna\n" + ClickAt(kUserScreenRects[CtlTeach]) +
         "wait 1000\n" + ClickAt(kModelTable[ModelDog01].icon) + "wait 1000\n" + ClickAt(kStepTileRects[0]) + "wait 3000\n" +
         ClickAt(kStepTileRects[1]) + "wait 3000\n" + ClickAt(kTeachRects[CtlPlay]) + "wait 20000\n" +
         ClickAt(kTeachRects[CtlNextPage]) + "wait 500\n" + ClickAt(kTeachRects[CtlMenu]) + "wait 800\n" +
         ClickAt(kTeachRects[CtlChart]) + "wait 500\n" + ClickAt(kTeachRects[CtlChartBack]) + "wait 300\n" +
         ClickAt(kThumbnailRects[1]) + "wait 300\n" + ClickAt(kTeachRects[CtlSizeCancel]) + "wait 300\n" +
         ClickAt(kTeachRects[CtlBack]) + "wait 1000\nquit\n";
}

const std::vector<std::string>& Playthroughs() {
  static const std::vector<std::string> scripts{ScenesPlaythrough(), LessonPlaythrough()};
  return scripts;
}

// Files whose reader must refuse any cut or random form. Text files read
// as text whatever they hold, and a cut video may still play its frames.
bool RefusedWhenDamaged(const std::string& key, Damage d) {
  if (d == Damage::Removed) return true;
  const std::string ext = fs::path(key).extension().string();
  if (d == Damage::Truncated) return ext == ".bmp" || ext == ".rr" || ext == ".wav";
  return ext == ".bmp" || ext == ".rr" || ext == ".wav" || ext == ".avi" || ext == ".jpg";
}

void DamageFile(const std::string& path, Damage d, std::mt19937& random) {
  switch (d) {
    case Damage::Removed:
      fs::remove(path);
      return;
    case Damage::Truncated: {
      const auto size = fs::file_size(path);
      fs::resize_file(path, size ? std::uniform_int_distribution<uintmax_t>(0, size - 1)(random) : 0);
      return;
    }
    case Damage::RandomBytes: {
      const auto size = std::max<uintmax_t>(1, std::min<uintmax_t>(fs::file_size(path), 4096));
      std::vector<char> bytes(size);
      for (char& c : bytes) c = char(random() & 0xFF);
      std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
      return;
    }
  }
}

constexpr int kRunLimitSeconds = 150;

// A person facing a broken tree gives up at a question (the disc prompt
// asks again for as long as it is answered OK): every question with a
// Cancel button is answered cancel; a message with OK alone stays ok.
const std::map<std::string, std::string>& GiveUpAtQuestions() {
  static const std::map<std::string, std::string> env = [] {
    std::string answers = "cancel";
    for (int i = 0; i < 200; ++i) answers += ",cancel";
    return std::map<std::string, std::string>{{"VELMORA_ANSWERS", answers}};
  }();
  return env;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WriteUserFileOfBytes(const std::string& home, size_t size) {
  const std::string path = home + "/paper_user.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
  return path;
}

// Each playthrough on the whole tree, once for all seeds: the files it
// opens and the screens it passes.
struct Reference {
  std::set<std::string> opened;
  std::vector<std::string> modes;
  std::vector<std::string> sounds;
  std::string fault;  // why the whole tree's run cannot serve
};

Reference RunOnTheWholeTree(const std::string& script) {
  Reference r;
  ProgramRun run;
  if (!run.UseOwnTree()) {
    r.fault = "no tree";
    return r;
  }
  OpenedFiles watch(run.Tree());
  const int status = run.Run(script, GiveUpAtQuestions(), kRunLimitSeconds);
  r.opened = watch.Stop();
  r.modes = run.TraceLinesStartingWith("mode ");
  r.sounds = SoundKeys(run.TraceLinesStartingWith("sound "));
  const auto missing = run.TraceLinesStartingWith("missing ");
  if (status != 0) r.fault = "exit status " + std::to_string(status);
  if (!watch.Ok()) r.fault = "the files opened could not be watched";
  if (!missing.empty()) r.fault = missing.front();
  if (r.opened.empty()) r.fault += " (no file seen opened)";
  return r;
}

const Reference& WholeTreeRun(size_t playthrough) {
  static const std::vector<Reference> references = [] {
    std::vector<Reference> all;
    for (const std::string& script : Playthroughs()) all.push_back(RunOnTheWholeTree(script));
    return all;
  }();
  return references[playthrough];
}

constexpr char kLessonIndex[] = "paperres/teach/teach.ini";
constexpr char kLessonFolder[] = "paperres/teach/";

class DamagedTreeRun : public ::testing::TestWithParam<unsigned> {};

TEST_P(DamagedTreeRun, NeverCrashesOrHangsAndTracesTheDamagedFilesItReaches) {
  for (size_t p = 0; p < Playthroughs().size(); ++p) {
    ASSERT_TRUE(WholeTreeRun(p).fault.empty())
        << "playthrough " << p << " on the whole tree: " << WholeTreeRun(p).fault;
  }

  ProgramRun run;
  ASSERT_TRUE(run.UseOwnTree());
  std::mt19937 random(GetParam());
  std::vector<std::string> files = FilesOf(run.Tree());
  // Two files whose names differ only in case are one to the program: a
  // damaged one may be read through its twin, so neither is checked.
  std::map<std::string, int> namesakes;
  for (const std::string& f : files) ++namesakes[Key(f)];
  std::shuffle(files.begin(), files.end(), random);
  files.resize((files.size() + 9) / 10);
  std::map<std::string, Damage> damaged;
  for (const std::string& f : files) {
    const Damage d = Damage(random() % 3);
    DamageFile(run.Tree() + "/" + f, d, random);
    if (namesakes[Key(f)] == 1) damaged[Key(f)] = d;
  }
  // The user file too: random bytes, kept beside as ".bad" once replaced.
  fs::create_directories(run.Home());
  const std::string userFile = WriteUserFileOfBytes(run.Home(), 700);
  DamageFile(userFile, Damage::RandomBytes, random);
  const std::string userBytes = Contents(userFile);

  int reached = 0;
  for (size_t p = 0; p < Playthroughs().size(); ++p) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", playthrough " + std::to_string(p));
    const Reference& whole = WholeTreeRun(p);
    OpenedFiles watch(run.Tree());
    const int status = run.Run(Playthroughs()[p], GiveUpAtQuestions(), kRunLimitSeconds);
    const std::set<std::string> opened = watch.Stop();
    const std::string output = Contents(run.Path("stdout.txt"));
    ASSERT_EQ(status, 0) << (status < 0 ? "no end within the limit" : "bad exit") << "\n"
                         << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
    EXPECT_TRUE(watch.Ok());

    std::set<std::string> missing;
    for (const std::string& line : run.TraceLinesStartingWith("missing ")) missing.insert(KeyOfMissingLine(line));
    // A damaged file counts when this run opened it; a removed one, when the
    // run took the whole tree's way and that run opened it.
    // The same way means the same screens and, but for the damaged files
    // themselves, the same sounds: a removed narration may cut a story short
    // and leave the files after it untried.
    const auto undamaged = [&damaged](std::vector<std::string> keys) {
      keys.erase(std::remove_if(keys.begin(), keys.end(), [&damaged](const std::string& k) { return damaged.count(k); }),
                 keys.end());
      return keys;
    };
    const bool sameWay = run.TraceLinesStartingWith("mode ") == whole.modes &&
                         undamaged(SoundKeys(run.TraceLinesStartingWith("sound "))) == undamaged(whole.sounds);
    // Without its "Teach.ini" the lesson screen knows none of the lessons'
    // files, so it cannot be asked to try the removed ones.
    const bool lessonsKnown = !damaged.count(kLessonIndex);
    for (const auto& [key, d] : damaged) {
      const bool known = lessonsKnown || key.rfind(kLessonFolder, 0) != 0;
      const bool tried = d == Damage::Removed ? sameWay && known && whole.opened.count(key) : opened.count(key) != 0;
      if (!tried || !RefusedWhenDamaged(key, d)) continue;
      ++reached;
      EXPECT_TRUE(missing.count(key)) << key << " (" << DamageName(d) << ") is not traced as missing";
    }
  }
  // The unreadable user file is never lost: still in place, or kept beside.
  if (Contents(userFile) != userBytes) {
    EXPECT_EQ(Contents(userFile + ".bad"), userBytes);
  }
  RecordProperty("damaged", int(damaged.size()));
  RecordProperty("reached", reached);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedTreeRun, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
