/*
 * Builds a demo AVI in memory and hands its bytes to the demo tree. MakeDemoVideo paints frames of
 * palette indices and a sound track into an AviVideo, and EncodeAvi turns that into RIFF chunks.
 * The frames are encoded before the headers are written, because the headers state the largest
 * chunk. A chunk opened with Riff::Begin has to be closed with End, inner ones first, since End
 * works out the size from how far the output has grown. The index follows the frames because it is
 * collected while they are written.
 */
#include "demodata/avi_writer.h"

#include <cmath>
#include <cstring>

#include "demodata/canvas.h"
#include "demodata/demo_palette.h"
#include "demodata/jpeg_writer.h"
#include "demodata/tree.h"

namespace {

class Riff {
 public:
  std::vector<uint8_t> bytes;

  void U8(uint8_t v) { bytes.push_back(v); }
  void U16(uint32_t v) {
    U8(uint8_t(v));
    U8(uint8_t(v >> 8));
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // Copies exactly four characters and no terminator, so the name must have at least four.
  void FourCc(const char* c) { bytes.insert(bytes.end(), c, c + 4); }
  // Opens a chunk (or a list when `listType` is given); returns where its size goes.
  size_t Begin(const char* id, const char* listType = nullptr) {
    FourCc(id);
    const size_t at = bytes.size();
    U32(0);
    if (listType) FourCc(listType);
    return at;
  }
  // The size leaves out the name and the size field itself. An odd chunk gets a padding byte that
  // its own size doesn't count but the enclosing list's does. In an empty output, Begin returns 4.
  // After 5 data bytes the length is 13, so the size is 13 - 4 - 4 = 5 and one zero is added.
  void End(size_t sizeAt) {
    const uint32_t size = uint32_t(bytes.size() - sizeAt - 4);
    std::memcpy(&bytes[sizeAt], &size, 4);  // little-endian hosts only, as the program itself
    if (size & 1) U8(0);
  }
  void Data(const std::vector<uint8_t>& data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
};

// Bottom-up rows, each padded to 4 bytes.
std::vector<uint8_t> DibRows(const AviVideo& v, const std::vector<uint8_t>& frame) {
  // Rounds the width up to a multiple of 4, so 5 becomes 8. The added bytes stay zero from the
  // vector's fill.
  const size_t stride = (size_t(v.width) + 3) & ~size_t(3);
  std::vector<uint8_t> out(stride * size_t(v.height), 0);
  for (int y = 0; y < v.height; ++y) {
    std::memcpy(&out[size_t(v.height - 1 - y) * stride], &frame[size_t(y) * size_t(v.width)], size_t(v.width));
  }
  return out;
}

// RLE8 in encoded runs only: (count, value) pairs, end of line, end of picture.
std::vector<uint8_t> Rle8Rows(const AviVideo& v, const std::vector<uint8_t>& frame) {
  std::vector<uint8_t> out;
  for (int y = v.height - 1; y >= 0; --y) {
    const uint8_t* row = &frame[size_t(y) * size_t(v.width)];
    for (int x = 0; x < v.width;) {
      // The count has to fit in one byte, so a row of 300 equal pixels becomes the pairs 255 and
      // 45. Runs never cross into the next row.
      int run = 1;
      while (x + run < v.width && run < 255 && row[x + run] == row[x]) ++run;
      out.push_back(uint8_t(run));
      out.push_back(row[x]);
      x += run;
    }
    out.push_back(0);
    // Row 0 is the top of the picture and is written last, so it alone gets the end of picture
    // mark in place of an end of line.
    out.push_back(y == 0 ? 1 : 0);
  }
  return out;
}

AviFrameSize SizeOfFrame(const AviVideo& v, size_t i) {
  // The list of sizes may be shorter than the list of frames. Frames without an entry take the
  // video's own size.
  if (i < v.frameSizes.size()) return v.frameSizes[i];
  return {v.width, v.height};
}

// A frame of palette indices as a colour JPEG of the frame's own size.
std::vector<uint8_t> JpegFrame(const AviVideo& v, size_t i) {
  const AviFrameSize size = SizeOfFrame(v, i);
  const std::vector<uint8_t>& frame = v.frames[i];
  std::vector<uint8_t> rgb;
  rgb.reserve(frame.size() * 3);
  for (uint8_t index : frame) {
    const plat::Color& c = v.palette[index];
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  return EncodeJpeg(size.width, size.height, 3, rgb);
}

std::vector<uint8_t> FrameChunk(const AviVideo& v, size_t i) {
  switch (v.compression) {
    case AviCompression::Rle8:
      return Rle8Rows(v, v.frames[i]);
    case AviCompression::Mjpeg:
      return JpegFrame(v, i);
    case AviCompression::Stored:
      // Stored frames are already encoded and go into the file byte for byte.
      return v.frames[i];
    case AviCompression::Uncompressed:
      break;
  }
  return DibRows(v, v.frames[i]);
}

uint32_t FourCcValue(const char* c) {
  // The first character lands in the lowest byte, so U32 writes the letters in reading order:
  // "MJPG" becomes 0x47504A4D. The step through uint8_t keeps a negative char from spreading its
  // sign into the other bytes.
  return uint32_t(uint8_t(c[0])) | uint32_t(uint8_t(c[1])) << 8 | uint32_t(uint8_t(c[2])) << 16 |
         uint32_t(uint8_t(c[3])) << 24;
}

// Rate divided by scale gives units per second, which are frames for video and samples for sound.
// A sample size of 0 says that each chunk is one frame of its own length.
void StreamHeader(Riff& r, const char* type, uint32_t handler, uint32_t scale, uint32_t rate, uint32_t length,
                  uint32_t bufferSize, uint32_t sampleSize, int width, int height) {
  const size_t at = r.Begin("strh");
  r.FourCc(type);
  r.U32(handler);
  r.U32(0);  // flags
  r.U16(0);  // priority
  r.U16(0);  // language
  r.U32(0);  // initial frames
  r.U32(scale);
  r.U32(rate);
  r.U32(0);  // start
  r.U32(length);
  r.U32(bufferSize);
  r.U32(0xFFFFFFFFu);  // quality
  r.U32(sampleSize);
  r.U16(0);
  r.U16(0);
  r.U16(uint32_t(width));
  r.U16(uint32_t(height));
  r.End(at);
}

}  // namespace

std::vector<uint8_t> EncodeAvi(const AviVideo& v) {
  const bool storedRaw = v.compression == AviCompression::Stored && v.codec.empty();
  const bool storedRle = v.compression == AviCompression::Stored && v.codec == "RLE8";
  // Indexed video stores 8 bits a pixel and needs the palette after its format. The other kinds
  // are declared as 24 bits and have none.
  const bool indexed =
      v.compression == AviCompression::Uncompressed || v.compression == AviCompression::Rle8 || storedRaw || storedRle;
  std::vector<std::vector<uint8_t>> chunks;
  size_t largest = 0;
  for (size_t i = 0; i < v.frames.size(); ++i) {
    chunks.push_back(FrameChunk(v, i));
    largest = std::max(largest, chunks.back().size());
  }
  // The codec as the stream header and the format name it; 0 for uncompressed.
  uint32_t codec = 0;
  if (v.compression == AviCompression::Rle8 || storedRle) codec = 1;
  if (v.compression == AviCompression::Mjpeg) codec = FourCcValue("MJPG");
  if (v.compression == AviCompression::Stored && !storedRaw && !storedRle) {
    // The added spaces fill up a short name, as FourCcValue reads four characters. Anything after
    // the fourth is ignored.
    codec = FourCcValue((v.codec + "    ").c_str());
  }
  const uint32_t handler = indexed ? 0 : codec;
  const bool sound = !v.sound.empty();
  const uint32_t frames = uint32_t(v.frames.size());
  const uint32_t streams = sound ? 2 : 1;
  // A scale of 1 and a rate of 25 give 40000 microseconds. The product is made in 64 bits so that
  // a large scale can't overflow it, and a rate of 0 counts as 1 to avoid dividing by zero.
  const uint32_t frameUs = uint32_t(uint64_t(1000000) * v.scale / std::max<uint32_t>(v.rate, 1));
  const char* frameId = v.compression == AviCompression::Uncompressed || storedRaw ? "00db" : "00dc";

  Riff r;
  const size_t riff = r.Begin("RIFF", "AVI ");
  const size_t hdrl = r.Begin("LIST", "hdrl");
  const size_t avih = r.Begin("avih");
  r.U32(frameUs);
  r.U32(0);
  r.U32(0);
  r.U32(0x10);  // has an index
  r.U32(frames);
  r.U32(0);
  r.U32(streams);
  r.U32(uint32_t(largest));
  r.U32(uint32_t(v.width));
  r.U32(uint32_t(v.height));
  for (int i = 0; i < 4; ++i) r.U32(0);
  r.End(avih);

  const size_t vstrl = r.Begin("LIST", "strl");
  StreamHeader(r, "vids", handler, v.scale, v.rate, frames, uint32_t(largest), 0, v.width, v.height);
  const size_t vstrf = r.Begin("strf");
  const int bitCount = indexed ? 8 : 24;
  r.U32(40);
  r.U32(uint32_t(v.width));
  // A positive height tells readers that the rows run from bottom to top, which is how DibRows and
  // Rle8Rows write them.
  r.U32(uint32_t(v.height));
  r.U16(1);
  r.U16(uint32_t(bitCount));
  r.U32(codec);
  // The image size as a 32-bit field holds it; a declared size may not fit.
  r.U32(uint32_t(((uint64_t(v.width) * uint64_t(bitCount / 8) + 3) & ~uint64_t(3)) * uint64_t(uint32_t(v.height))));
  r.U32(0);
  r.U32(0);
  // The count promises 256 entries, so the palette written below must have that many.
  r.U32(indexed ? 256 : 0);
  r.U32(0);
  if (indexed) {
    for (const plat::Color& c : v.palette) {
      r.U8(c.b);
      r.U8(c.g);
      r.U8(c.r);
      r.U8(0);
    }
  }
  r.End(vstrf);
  r.End(vstrl);

  // Sound is cut into one piece per frame, interleaved with the frames.
  std::vector<std::vector<uint8_t>> pieces(frames);
  if (sound) {
    const size_t total = v.sound.size();
    for (uint32_t i = 0; i < frames; ++i) {
      // Working out each cut from the total loses no samples to rounding. Ten samples over 3
      // frames are cut at 0, 3, 6 and 10, so the pieces hold 3, 3 and 4.
      const size_t a = total * i / frames;
      const size_t b = total * (i + 1) / frames;
      for (size_t s = a; s < b; ++s) {
        // Low byte first. The cast to unsigned comes before the shift, so -2 is written as FE FF.
        pieces[i].push_back(uint8_t(uint16_t(v.sound[s])));
        pieces[i].push_back(uint8_t(uint16_t(v.sound[s]) >> 8));
      }
    }
    const size_t astrl = r.Begin("LIST", "strl");
    // Scale and rate are both doubled, as bytes per sample and bytes per second, so their quotient
    // is still the sample rate.
    StreamHeader(r, "auds", 0, 2, uint32_t(v.soundRate) * 2, uint32_t(total), 0, 2, 0, 0);
    const size_t astrf = r.Begin("strf");
    r.U16(1);  // PCM
    r.U16(1);
    r.U32(uint32_t(v.soundRate));
    r.U32(uint32_t(v.soundRate) * 2);
    r.U16(2);
    r.U16(16);
    r.U16(0);
    r.End(astrf);
    r.End(astrl);
  }
  r.End(hdrl);

  struct IndexEntry {
    const char* id;
    uint32_t offset;
    uint32_t size;
  };
  std::vector<IndexEntry> index;
  const size_t movi = r.Begin("LIST", "movi");
  const size_t moviStart = movi - 4;  // offsets count from the "movi" type
  auto chunk = [&](const char* id, const std::vector<uint8_t>& data) {
    index.push_back({id, uint32_t(r.bytes.size() - moviStart - 4), uint32_t(data.size())});
    const size_t at = r.Begin(id);
    r.Data(data);
    r.End(at);
  };
  for (uint32_t i = 0; i < frames; ++i) {
    // A frame's sound goes in ahead of the frame. With fewer samples than frames some pieces are
    // empty, and these get no chunk.
    if (sound && !pieces[i].empty()) chunk("01wb", pieces[i]);
    chunk(frameId, chunks[i]);
  }
  r.End(movi);
  const size_t idx1 = r.Begin("idx1");
  for (const IndexEntry& e : index) {
    r.FourCc(e.id);
    r.U32(0x10);  // every frame a key frame
    r.U32(e.offset);
    r.U32(e.size);
  }
  r.End(idx1);
  r.End(riff);
  return r.bytes;
}

AviVideo MakeDemoVideo(int width, int height, double seconds, const std::string& label, int frameRate,
                       AviCompression compression) {
  AviVideo v;
  v.width = width;
  v.height = height;
  v.rate = uint32_t(frameRate);
  v.scale = 1;
  v.compression = compression;
  v.palette = DemoPalette(DemoPaletteKind::Story);
  // Even a very short video gets one frame.
  const int frames = std::max(1, int(std::lround(seconds * frameRate)));
  // Labels as large as fit the width.
  int scale = std::max(1, width / 160);
  while (scale > 1 && Canvas::TextWidth(label, 2 * scale) > width) --scale;
  for (int f = 0; f < frames; ++f) {
    // The canvas uses the same palette kind as v.palette above, so the pixel indices mean the same
    // colours in the file.
    Canvas c(width, height, DemoPaletteKind::Story);
    c.VerticalGradient(0, height, 60, 120, 220, 200, 230, 255);
    c.Hills(height * 3 / 4, height / 10, std::max(8, width / 3), c.Color(40, 150, 60), f * 4);
    // Keeps the ball's centre height / 8 or more from both sides. At 320 by 240 the travel is 260,
    // so bx runs from 30 to 289, and after frame 37 the ball starts again at the left.
    const int travel = std::max(1, width - height / 4);
    const int bx = height / 8 + (f * 7) % travel;
    // The absolute value turns the wave into bounces: at height 240 the ball moves between 120 and
    // 60.
    const int by = height / 2 - int(std::abs(std::sin(f * 0.3)) * height / 4);
    c.FillCircle(bx, by, std::max(4, height / 10), c.Color(250, 200, 40));
    c.Label(0, height / 12, width, 8 * 2 * scale, label, c.Color(255, 255, 255), c.Color(20, 20, 20), 2 * scale);
    c.Label(0, height - 12 * scale, width, 8 * scale, "FRAME " + std::to_string(f), c.Color(255, 255, 255),
            c.Color(20, 20, 20), scale);
    v.frames.push_back(c.Pixels());
  }
  const size_t samples = size_t(seconds * v.soundRate);
  double phase = 0;
  for (size_t i = 0; i < samples; ++i) {
    const double t = double(i) / double(samples);
    // Adding up the phase step by step lets the tone slide from 330 towards 660 Hz with no jump in
    // the wave. Computing it from the current pitch and time alone would bend the slide.
    phase += 2 * M_PI * (330.0 + 330.0 * t) / v.soundRate;
    v.sound.push_back(int16_t(6000 * std::sin(phase)));
  }
  return v;
}

bool WriteDemoVideo(DemoTree& tree, const std::string& programPath, int width, int height, double seconds,
                    const std::string& label) {
  // Leaves the frame rate and compression at their defaults and passes on whether the tree could
  // write the file.
  return tree.Write(programPath, EncodeAvi(MakeDemoVideo(width, height, seconds, label)));
}
