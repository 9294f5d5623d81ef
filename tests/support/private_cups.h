// A CUPS server of the test's own: its configuration, spool and logs in a
// scratch folder, listening only on a socket there, with one queue that
// writes PDF files. Stopped when the object goes. Clients in this process
// find it through CUPS_SERVER while it runs.
#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

class PrivateCupsServer {
 public:
  static constexpr const char* kQueue = "velmora-test-pdf";

  ~PrivateCupsServer() { Stop(); }

  // Empty when the server runs with its queue; otherwise why it cannot.
  std::string Start() {
    if (::access("/usr/sbin/cupsd", X_OK) != 0) return "cupsd is not installed";
    if (::geteuid() != 0) return "a private cupsd needs root here (its filters run as lp)";
    if (!std::filesystem::exists("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd")) {
      return "cups-filters' PDF printer description is not installed";
    }
    const std::string d = dir_.Path();
    for (const char* sub : {"etc/ppd", "spool", "tmp", "cache", "state", "log", "out"}) {
      std::filesystem::create_directories(d + "/" + sub);
    }
    // The filters run as lp: the temporary folder is theirs too.
    if (::chown((d + "/tmp").c_str(), 0, 7) != 0 || ::chmod((d + "/tmp").c_str(), 01770) != 0) return "chown failed";
    ::chmod((d + "/out").c_str(), 0777);
    ::chmod(d.c_str(), 0755);
    std::ofstream(d + "/cups-files.conf") << "ServerRoot " << d << "/etc\nRequestRoot " << d << "/spool\nTempDir " << d
                                          << "/tmp\nCacheDir " << d << "/cache\nStateDir " << d << "/state\n"
                                          << "AccessLog " << d << "/log/access_log\nErrorLog " << d
                                          << "/log/error_log\nPageLog " << d << "/log/page_log\n"
                                          << "SystemGroup root lpadmin\nFileDevice Yes\n";
    std::ofstream(d + "/cupsd.conf")
        << "LogLevel warn\nListen " << Socket() << "\nBrowsing No\nWebInterface No\n"
        << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    const std::string conf = d + "/cupsd.conf";
    const std::string files = d + "/cups-files.conf";
    char* argv[] = {const_cast<char*>("cupsd"),
                    const_cast<char*>("-f"),
                    const_cast<char*>("-c"),
                    const_cast<char*>(conf.c_str()),
                    const_cast<char*>("-s"),
                    const_cast<char*>(files.c_str()),
                    nullptr};
    // The server ends with the test process even when the test crashes.
    pid_ = ::fork();
    if (pid_ < 0) {
      pid_ = 0;
      return "cupsd did not start";
    }
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::execv("/usr/sbin/cupsd", argv);
      ::_exit(127);
    }
    for (int i = 0; i < 200 && !std::filesystem::exists(Socket()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    if (!std::filesystem::exists(Socket())) return "cupsd did not listen: " + Log("error_log");
    ::setenv("CUPS_SERVER", Socket().c_str(), 1);
    const std::string admin = "lpadmin -p " + std::string(kQueue) + " -E -v 'file://" + OutputFile() +
                              "' -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd >/dev/null 2>&1 && lpadmin -p " +
                              kQueue + " -o PageSize=A4 >/dev/null 2>&1";
    if (std::system(admin.c_str()) != 0) return "lpadmin failed: " + Log("error_log");
    return "";
  }

  void Stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      pid_ = 0;
      ::unsetenv("CUPS_SERVER");
    }
  }

  std::string Socket() const { return dir_.Path() + "/cups.sock"; }
  // The queue writes each job over this one file.
  std::string OutputFile() const { return dir_.Path() + "/out/page.pdf"; }
  std::string Log(const std::string& name) const {
    std::ifstream in(dir_.Path() + "/log/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  TempDir dir_;
  pid_t pid_ = 0;
};
