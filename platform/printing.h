// Stands in for the Windows print spooler and printer device contexts: the
// printers are the CUPS destinations plus one printer that always exists
// and writes each document as a one-page PDF file into the print folder.
// A document is one page drawn row by row, made into a PDF with cairo at
// the printer's page size and, for a CUPS printer, sent under its name.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The printer that needs no server: it writes PDF files.
constexpr const char kPdfPrinterName[] = "Velmora-PDF";

// A printer opened for printing, like a printer device context.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // The printable area in device pixels.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual bool StartDocument(const std::string& name) = 0;
  virtual bool StartPage() = 0;
  // One scan line of `width` pixels, three bytes each in the order blue,
  // green, red, at (0, y) of the printable area; clipped to it.
  virtual void DrawRow(int y, const uint8_t* bgr, int width) = 0;
  virtual bool EndPage() = 0;
  // Hands the document over; true only when it was accepted (written, or
  // taken by the server).
  virtual bool EndDocument() = 0;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // Every printer, in the order a chooser lists them: the server's default
  // destination first, the other destinations, then the PDF printer.
  virtual std::vector<std::string> ListPrinters() = 0;
  // The server's default destination; empty when there is none.
  virtual std::string DefaultPrinter() = 0;
  // What the program's version check reads, in the form of GetVersion:
  // high bit clear for the NT family, low byte the major version.
  virtual uint32_t VersionWord() = 0;
  // Null when the printer does not exist or cannot be used.
  virtual std::unique_ptr<PrinterDevice> OpenPrinter(const std::string& name) = 0;
};

// The process's printing service: CUPS and the PDF printer, unless a test
// put its own in place.
PrintService& Printing();
// Tests: the service to use instead; null gives the real one back.
void SetPrintService(PrintService* service);

// The folder the PDF printer writes to (the print folder setting).
std::string PdfPrinterFolder();

}  // namespace plat
