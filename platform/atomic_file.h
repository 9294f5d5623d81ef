// Replacing a file so that a crash or a kill at any moment leaves either the
// old file or the new one in place, never a part of either.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

enum class PathKind { Missing, RegularFile, Other };

// What stands at a host path (a symbolic link counts as what it names).
PathKind HostPathKind(const std::string& hostPath);

// Makes the host folder and every folder on the way; true when it exists.
bool MakeHostDirectories(const std::string& hostPath);

// Writes the pieces to "<hostPath>.tmp", flushes them to the disk and
// renames the result over `hostPath`. With `keepExistingAs` set, whatever
// stands at `hostPath` is first kept under that name (hard-linked when the
// filesystem allows, so the old file never disappears before the new one is
// in place). False, with the old file untouched, when any step fails or
// when the file is there but may not be written (a read-only file).
bool ReplaceFileAtomically(const std::string& hostPath, const std::vector<std::vector<uint8_t>>& pieces,
                           const std::string& keepExistingAs = std::string());

// Why the last replacement on this thread failed ("cannot create X: No space
// left on device"); empty after one that worked.
const std::string& LastReplaceError();

// For tests that interrupt a replacement: called before every step with its
// number, from 0 upwards. Null (the default) calls nothing.
using ReplaceStepHook = void (*)(int step);
void SetReplaceStepHookForTesting(ReplaceStepHook hook);

}  // namespace plat
