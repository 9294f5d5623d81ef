// Writes the fuzz targets' starting inputs: small files of every format,
// made by the generator's own writers, and the small text files of a
// generated tree. Run by hand when a format changes:
//   velmora-fuzz-seeds <generated tree> tests/fuzz_seeds
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demodata/avi_writer.h"
#include "demodata/bmp_writer.h"
#include "demodata/jpeg_writer.h"
#include "demodata/rr_writer.h"
#include "demodata/wav_writer.h"
#include "shell/user_file_format.h"
#include "shell/user_record.h"

namespace fs = std::filesystem;

namespace {

// The seed folder from the command line. main sets it before any writer runs, since Put and
// CopyFromTree both build their paths from it.
fs::path g_out;

// Writes one seed as <seed folder>/<reader>/<name>, a subfolder for each reader. The folder is
// made first because an ofstream does not create directories; a seed of the same name is replaced.
void Put(const std::string& reader, const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::create_directories(g_out / reader);
  std::ofstream(g_out / reader / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Only the file name of `relative` is kept: "bin/VelStr.txt" for "strings_file" lands in
// strings_file/VelStr.txt.
void CopyFromTree(const fs::path& tree, const std::string& reader, const std::string& relative) {
  fs::create_directories(g_out / reader);
  // Without overwrite_existing a second run into the same folder would fail on the copy left by
  // the first.
  fs::copy_file(tree / relative, g_out / reader / fs::path(relative).filename(), fs::copy_options::overwrite_existing);
}

// The lesson file's comment head and its first three lessons: every kind
// of line, small enough to mutate quickly.
void CopyFirstLessons(const fs::path& tree, const std::string& relative) {
  std::ifstream in(tree / relative, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The search runs on a lowered copy, so the marker matches in any letter case. The copy has the
  // same length as the text, so an offset found in it also fits the original, whose bytes are kept
  // as they are.
  std::string lower = text;
  // tolower takes only unsigned char values and EOF; without the cast a byte above 0x7F could
  // arrive negative.
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  size_t end = 0;
  // Each pass searches on from the end of the last marker, and adding 5, the length of "[end]",
  // puts `end` just past it. With fewer than three markers `end` becomes npos and the loop stops.
  for (int block = 0; block < 3 && end != std::string::npos; ++block) {
    end = lower.find("[end]", end);
    if (end != std::string::npos) end += 5;
  }
  // npos means the text ran out of markers, so all of it is kept. The cut falls right behind a
  // marker, before its line break, so a new one is added.
  const std::string kept = text.substr(0, end == std::string::npos ? text.size() : end) + "\n";
  Put("teach_ini", fs::path(relative).filename().string(), std::vector<uint8_t>(kept.begin(), kept.end()));
}

// Repeatable filler: byte i is i * step modulo 256, so a rerun gives the same seeds. In Ramp(45,
// 7) the last byte is 44 * 7 = 308, stored as 52.
std::vector<uint8_t> Ramp(size_t n, int step) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * size_t(step));
  return v;
}

// The third value wraps: index 86 gives 258, stored as 2.
plat::PaletteEntries SomeColors() {
  plat::PaletteEntries p{};
  for (size_t i = 0; i < p.size(); ++i) p[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)};
  return p;
}

void Bitmaps() {
  // Ramp's length must match the picture: 7 * 3 = 21 bytes here, and 3 * 2 * 3 = 18 for the 24-bit
  // one. Neither row length is a multiple of four, so the BMP rows need padding.
  Put("bmp", "8bit.bmp", EncodeBmp8(7, 3, Ramp(21, 11), SomeColors(), {16, false, 0}));
  Put("bmp", "8bit_zero_size.bmp", EncodeBmp8(5, 2, Ramp(10, 23), SomeColors(), {0, true, 4}));
  Put("bmp", "24bit.bmp", EncodeBmp24(3, 2, Ramp(18, 13)));
}

// The printing reads 24-bit pictures only.
void PrintPictures() {
  Put("print_bmp", "24bit.bmp", EncodeBmp24(3, 2, Ramp(18, 13)));
  // Rows of 5 * 3 = 15 bytes need one byte of padding.
  Put("print_bmp", "24bit_odd_rows.bmp", EncodeBmp24(5, 3, Ramp(45, 7)));
}

void Sprites() {
  RrSpriteArt art;
  for (int f = 0; f < 3; ++f) {
    // The byte count follows the frame's size: 12, 16 and 20 bytes for the three frames.
    art.frames.push_back(RrFrameArt{3 + f, 4, f, 1, Ramp(size_t((3 + f) * 4), 5 + f)});
  }
  Put("rr", "three_frames.rr", EncodeRr(art));
  // The same art is reused with both flags changed and only its first two frames kept.
  art.oneFrameBuffer = true;
  art.transparent = false;
  art.frames.resize(2);
  Put("rr", "one_frame_buffer.rr", EncodeRr(art));
}

void Waves() {
  Put("wav", "pcm16.wav", EncodeWav16(ToneSamples(440.0, 4, 8000), 8000));
  // 24 bytes make 12 stereo frames of two 8-bit samples.
  Put("wav", "pcm8_stereo.wav", EncodeWav(WavFormat{2, 11025, 8}, Ramp(24, 9)));
  // An extra chunk before the data, as some editors write.
  Put("wav", "list_chunk.wav",
      EncodeRiffWave({{"fmt ", WavFormatPayload(WavFormat{})}, {"LIST", Ramp(6, 1)}, {"data", Ramp(8, 31)}}));
}

void Videos() {
  for (AviCompression c : {AviCompression::Uncompressed, AviCompression::Rle8}) {
    AviVideo v;
    v.width = 8;
    v.height = 6;
    v.compression = c;
    v.palette = SomeColors();
    // One byte for each of the 8 * 6 pixels; the steps 3, 4 and 5 make successive frames differ.
    for (int f = 0; f < 3; ++f) v.frames.push_back(Ramp(48, 3 + f));
    v.soundRate = 8000;
    // Only the RLE8 video gets samples, so the seeds cover a file with sound and one without.
    if (c == AviCompression::Rle8) v.sound = ToneSamples(300.0, 10, 8000);
    Put("avi", c == AviCompression::Rle8 ? "rle8_sound.avi" : "uncompressed.avi", EncodeAvi(v));
  }
}

void Jpegs() {
  // 8 * 8 pixels of 3 components take 192 bytes; the grey picture below takes 9 * 5 = 45.
  Put("jpeg", "colour.jpg", EncodeJpeg(8, 8, 3, Ramp(192, 7), 50));
  Put("jpeg", "grey.jpg", EncodeJpeg(9, 5, 1, Ramp(45, 17), 50));
}

void UserFiles() {
  // The 2 matches the number of records appended below; change them together.
  std::vector<uint8_t> file = EncodeUserFileHeader(2);
  UserRecord played = NewUserRecord("anna");
  played.scores[1] = 30;
  for (const UserRecord& r : {played, NewUserRecord("ben")}) {
    const auto bytes = EncodeUserRecord(r);
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  Put("user_file", "two_users.ini", file);
}

void Scripts() {
  const std::string s =
      "# a visit\nwait 1500\nmove 320 240\nclick 100 200\ndown 5 6\nup 7 8\nkey Return\n"
      "type anna\nkey BackSpace\nshot frame.png\nquit\n";
  Put("script", "visit.txt", std::vector<uint8_t>(s.begin(), s.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <generated tree> <seed folder>\n", argv[0]);
    return 2;
  }
  const fs::path tree = argv[1];
  g_out = argv[2];
  Bitmaps();
  PrintPictures();
  Sprites();
  Waves();
  Videos();
  Jpegs();
  UserFiles();
  Scripts();
  // The tree is read last, so the seeds made in memory are already written if a missing file makes
  // copy_file throw.
  CopyFromTree(tree, "strings_file", "bin/VelStr.txt");
  CopyFromTree(tree, "media_root", "paperres/teach/InsPath.dat");
  CopyFirstLessons(tree, "paperres/teach/Teach.ini");
  return 0;
}
