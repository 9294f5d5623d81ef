/*
 * Reports drivers, modes and depth, and makes the surfaces, palettes and clippers of an emulated
 * display. File-wide overrides set by the testing functions take precedence over the built-in
 * answers and hold for every device until changed.
 */
#include "platform/display.h"

#include "platform/system.h"

namespace plat {

namespace {
// An unset optional means the built-in answer; a set but empty list reports no entries at all.
std::optional<std::vector<DriverInfo>> g_drivers;
std::optional<std::vector<DisplayModeInfo>> g_modes;
std::optional<int> g_desktopBits;
bool g_blitter = true;
bool g_primaryFails = false;
}  // namespace

namespace testing {
void SetReportedDrivers(std::optional<std::vector<DriverInfo>> drivers) { g_drivers = std::move(drivers); }
void SetReportedDisplayModes(std::optional<std::vector<DisplayModeInfo>> modes) { g_modes = std::move(modes); }
void SetDesktopBitsPerPixel(std::optional<int> bits) { g_desktopBits = bits; }
void SetBlitterPresent(bool present) { g_blitter = present; }
void SetPrimaryCreationFails(bool fails) { g_primaryFails = fails; }
}  // namespace testing

std::vector<DriverInfo> DisplayDevice::EnumerateDrivers() {
  if (g_drivers) return *g_drivers;
  return {DriverInfo{std::nullopt, "Primary Display Driver", "display"}};
}

int DisplayDevice::DesktopBitsPerPixel() { return g_desktopBits.value_or(8); }

Point DisplayDevice::ScreenSize() { return System::Get().GetSettings().screenSize; }

bool DisplayDevice::HasBlitter() { return g_blitter; }

std::unique_ptr<DisplayDevice> DisplayDevice::Create(const DriverGuid* guid) {
  // A null guid is accepted without a lookup. The built-in driver has no guid, so without an
  // override every non-null guid is refused.
  if (guid) {
    bool known = false;
    for (const DriverInfo& d : EnumerateDrivers()) known = known || (d.guid && *d.guid == *guid);
    if (!known) return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<DisplayDevice>(new DisplayDevice());
}

DisplayDevice::~DisplayDevice() = default;

std::vector<DisplayModeInfo> DisplayDevice::EnumerateDisplayModes() const {
  if (g_modes) return *g_modes;
  const Point screen = ScreenSize();
  std::vector<DisplayModeInfo> modes;
  for (uint32_t bits : {8u, 16u, 32u}) {
    // The screen's own size comes last and may repeat a standard one, hence the duplicate check.
    // An 800 x 600 screen drops 1024 x 768 and its own repeat, giving two sizes at three depths,
    // six modes.
    for (Point p : {Point{640, 480}, Point{800, 600}, Point{1024, 768}, screen}) {
      if (p.x > screen.x || p.y > screen.y) continue;
      bool seen = false;
      for (const auto& m : modes) seen = seen || (m.width == uint32_t(p.x) && m.height == uint32_t(p.y) && m.bitsPerPixel == bits);
      if (!seen) modes.push_back({uint32_t(p.x), uint32_t(p.y), bits});
    }
  }
  return modes;
}

std::unique_ptr<Surface> DisplayDevice::CreatePrimarySurface() {
  if (g_primaryFails) return nullptr;
  const Point screen = ScreenSize();
  auto surface = std::make_unique<Surface>(screen.x, screen.y, 1);
  surface->MarkPrimary();
  // The system gets a plain pointer while the caller receives ownership of the surface.
  System::Get().SetPrimarySurface(surface.get());
  return surface;
}

std::unique_ptr<Surface> DisplayDevice::CreateSurface(int width, int height, int bytesPerPixel) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
  if (bytesPerPixel < 1 || bytesPerPixel > 4) return nullptr;
  return std::make_unique<Surface>(width, height, bytesPerPixel);
}

Palette* DisplayDevice::CreatePalette(const PaletteEntries& entries) {
  // Growing the vector moves only the owning pointers, so palette addresses handed out earlier
  // stay valid.
  palettes_.push_back(std::make_unique<Palette>(entries));
  return palettes_.back().get();
}

std::unique_ptr<Clipper> DisplayDevice::CreateClipper() { return std::make_unique<Clipper>(); }

}  // namespace plat
