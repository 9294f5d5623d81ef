// Stands in for the DirectDraw object: driver and display-mode enumeration,
// and the factory of surfaces, palettes and clippers. The screen is an
// emulated 8-bit display of the size the settings give; the system layer
// presents its primary surface in a window.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/surface.h"
#include "platform/types.h"

namespace plat {

using DriverGuid = std::array<uint8_t, 16>;

struct DriverInfo {
  std::optional<DriverGuid> guid;  // none: the primary display driver
  std::string description;
  std::string name;
};

struct DisplayModeInfo {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
};

class DisplayDevice {
 public:
  // The drivers the layer reports: one primary display driver.
  static std::vector<DriverInfo> EnumerateDrivers();
  // The depth the desktop runs in; the emulated display is 8-bit.
  static int DesktopBitsPerPixel();
  static Point ScreenSize();

  // Null for an unknown driver.
  static std::unique_ptr<DisplayDevice> Create(const DriverGuid* guid);

  std::vector<DisplayModeInfo> EnumerateDisplayModes() const;

  // The surface that the system presents; one per device.
  std::unique_ptr<Surface> CreatePrimarySurface();
  std::unique_ptr<Surface> CreateSurface(int width, int height, int bytesPerPixel);
  // Palettes end with the device, as DirectDraw palettes do.
  Palette* CreatePalette(const PaletteEntries& entries);
  std::unique_ptr<Clipper> CreateClipper();

  // A device without blitter hardware refuses colour fills.
  static bool HasBlitter();

  ~DisplayDevice();

 private:
  DisplayDevice() = default;
  std::vector<std::unique_ptr<Palette>> palettes_;
};

// What tests change to see how the program meets other machines.
namespace testing {
void SetReportedDrivers(std::optional<std::vector<DriverInfo>> drivers);
void SetReportedDisplayModes(std::optional<std::vector<DisplayModeInfo>> modes);
void SetDesktopBitsPerPixel(std::optional<int> bits);
void SetBlitterPresent(bool present);
void SetPrimaryCreationFails(bool fails);
}  // namespace testing

}  // namespace plat
