// A printing service that keeps what it is sent, for the printing tests:
// printers by name, a page size, and every document with its rows.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/printing.h"

struct FakeDocument {
  std::string printer;
  std::string name;
  int pages = 0;
  bool accepted = false;
  // Rows by y: blue, green, red bytes of the width drawn.
  std::map<int, std::vector<uint8_t>> rows;
  int Width() const { return rows.empty() ? 0 : int(rows.begin()->second.size() / 3); }
  int Height() const { return int(rows.size()); }
  // Blue byte of (x, y): the pictures of these tests are grey.
  int At(int x, int y) const { return rows.at(y).at(size_t(x) * 3); }
};

class FakePrintService : public plat::PrintService {
 public:
  FakePrintService() { plat::SetPrintService(this); }
  ~FakePrintService() override { plat::SetPrintService(nullptr); }

  std::vector<std::string> printers{"Laser", "Inkjet"};
  std::string defaultPrinter;
  uint32_t version = 0x00000006;
  int pageWidth = 480;
  int pageHeight = 660;
  bool refuseDocuments = false;
  std::vector<FakeDocument> documents;

  std::vector<std::string> ListPrinters() override { return printers; }
  std::string DefaultPrinter() override { return defaultPrinter; }
  uint32_t VersionWord() override { return version; }
  std::unique_ptr<plat::PrinterDevice> OpenPrinter(const std::string& name) override;
};

class FakePrinter : public plat::PrinterDevice {
 public:
  FakePrinter(FakePrintService& service, std::string name) : service_(service), name_(std::move(name)) {}
  int PageWidth() const override { return service_.pageWidth; }
  int PageHeight() const override { return service_.pageHeight; }
  bool StartDocument(const std::string& name) override {
    service_.documents.push_back(FakeDocument{name_, name, 0, false, {}});
    return true;
  }
  bool StartPage() override {
    ++Current().pages;
    return true;
  }
  void DrawRow(int y, const uint8_t* bgr, int width) override {
    Current().rows[y].assign(bgr, bgr + size_t(width) * 3);
  }
  bool EndPage() override { return true; }
  bool EndDocument() override {
    Current().accepted = !service_.refuseDocuments;
    return Current().accepted;
  }

 private:
  FakeDocument& Current() { return service_.documents.back(); }
  FakePrintService& service_;
  std::string name_;
};

inline std::unique_ptr<plat::PrinterDevice> FakePrintService::OpenPrinter(const std::string& name) {
  for (const std::string& p : printers) {
    if (p == name) return std::make_unique<FakePrinter>(*this, name);
  }
  return nullptr;
}
