// Contact sheets for reviewing the generated art: one PNG per folder of a
// tree, with every picture and every frame of every sprite at its size,
// each under its file name (and frame number), and five frames of each
// video from its first to its last.
#pragma once
#include <string>

// Writes "<outDir>/<folder path with _>.png" for each folder of `treeRoot`
// that holds pictures or sprites; false when a sheet cannot be written.
bool WriteContactSheets(const std::string& treeRoot, const std::string& outDir);
