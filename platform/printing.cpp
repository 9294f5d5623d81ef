// The printers: CUPS destinations through libcups, and the PDF printer
// that writes files; each delivers the one-page PDF of a document.
#include "platform/printing.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/print_page.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace plat {

namespace {

bool MakeFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

// A document name as part of a file name: only plain characters.
std::string FileNamePart(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    out += (std::isalnum(c) || c == '~' || c == '-' || c == '_') ? char(c) : '_';
  }
  return out.empty() ? "document" : out;
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Each document becomes "<name>-NNNN.pdf" in the print folder; a number
// already taken is never overwritten.
class PdfFilePrinter : public RasterPrinter {
 public:
  PdfFilePrinter() : RasterPrinter(PageGeometry{}) {}

 protected:
  bool Deliver(const std::string& documentName, const std::vector<unsigned char>& pdf) override {
    const std::string folder = PdfPrinterFolder();
    if (folder.empty() || !MakeFolders(folder)) return false;
    const std::string stem = folder + "/" + FileNamePart(documentName) + "-";
    for (int n = 1; n < 100000; ++n) {
      char number[16];
      std::snprintf(number, sizeof number, "%04d", n);
      const std::string path = stem + number + ".pdf";
      const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return false;
      }
      const bool written = WriteAll(fd, pdf);
      const bool closed = close(fd) == 0;
      if (written && closed) return true;
      unlink(path.c_str());
      return false;
    }
    return false;
  }
};

// A CUPS destination: the PDF goes to the server as a job with the
// document's name as its title.
class CupsPrinter : public RasterPrinter {
 public:
  CupsPrinter(std::string queue, const PageGeometry& page) : RasterPrinter(page), queue_(std::move(queue)) {}

 protected:
  bool Deliver(const std::string& documentName, const std::vector<unsigned char>& pdf) override {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/velmora-print-XXXXXX";
    std::vector<char> buffer(path.begin(), path.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) return false;
    path = buffer.data();
    const bool written = WriteAll(fd, pdf);
    const bool closed = close(fd) == 0;
    int job = 0;
    if (written && closed) {
      job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue_.c_str(), path.c_str(), documentName.c_str(), 0, nullptr);
    }
    unlink(path.c_str());
    return job > 0;
  }

 private:
  std::string queue_;
};

PageGeometry MediaOf(cups_dest_t* dest) {
  PageGeometry page;
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  if (!info) return page;
  cups_size_t size{};
  if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) && size.width > 0 && size.length > 0 &&
      size.left + size.right < size.width && size.top + size.bottom < size.length) {
    page.width = size.width;
    page.length = size.length;
    page.left = size.left;
    page.right = size.right;
    page.top = size.top;
    page.bottom = size.bottom;
  }
  cupsFreeDestInfo(info);
  return page;
}

// The server named by the environment as it is now (CUPS_SERVER, the
// client configuration), not as libcups first read it.
void UseConfiguredServer() { cupsSetServer(nullptr); }

// A headless run (a test, a scripted run) never reaches the machine's own
// printers: it prints through a server only when one is named for it.
bool ServerAllowed() {
  const char* named = std::getenv("CUPS_SERVER");
  return !System::Get().Headless() || (named && *named);
}

class CupsPrintService : public PrintService {
 public:
  std::vector<std::string> ListPrinters() override {
    std::vector<std::string> names;
    if (!ServerAllowed()) return {kPdfPrinterName};
    UseConfiguredServer();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
      if (dests[i].instance || !dests[i].name) continue;
      if (dests[i].is_default) {
        names.insert(names.begin(), dests[i].name);
      } else {
        names.push_back(dests[i].name);
      }
    }
    cupsFreeDests(count, dests);
    names.erase(std::remove(names.begin(), names.end(), std::string(kPdfPrinterName)), names.end());
    names.push_back(kPdfPrinterName);
    return names;
  }

  std::string DefaultPrinter() override {
    if (!ServerAllowed()) return "";
    UseConfiguredServer();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    std::string name = dest && dest->name ? dest->name : "";
    if (dest) cupsFreeDests(1, dest);
    return name;
  }

  // The NT family: the printers are listed as the service lists them.
  uint32_t VersionWord() override { return 0x00000006; }

  std::unique_ptr<PrinterDevice> OpenPrinter(const std::string& name) override {
    if (name == kPdfPrinterName) return std::make_unique<PdfFilePrinter>();
    if (name.empty() || !ServerAllowed()) return nullptr;
    UseConfiguredServer();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (!dest) return nullptr;
    const PageGeometry page = MediaOf(dest);
    cupsFreeDests(1, dest);
    return std::make_unique<CupsPrinter>(name, page);
  }
};

PrintService* g_override = nullptr;

}  // namespace

PrintService& Printing() {
  static CupsPrintService real;
  return g_override ? *g_override : real;
}

void SetPrintService(PrintService* service) { g_override = service; }

std::string PdfPrinterFolder() {
  const std::string& configured = System::Get().GetSettings().printDir;
  return configured.empty() ? Settings::FromEnvironment().printDir : configured;
}

}  // namespace plat
