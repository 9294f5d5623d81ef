// The run's trace: one line for each event worth checking (modes, sounds,
// videos, missing files, message boxes, printing).
#pragma once
#include <string>

namespace plat {

// `withTimes`: each line in the file begins with the program's clock (ms)
// and a space, to see when things happened; a script's `until` still
// looks at the lines without it.
bool OpenTrace(const std::string& path, bool withTimes = false);
void CloseTrace();
void TraceLine(const std::string& line);
void TraceMissing(const std::string& programPath);

// A scripted run waits on the trace (its `until` lines): from WatchTrace()
// on, every line is kept, with or without a trace file, numbered from 0,
// until ForgetTraceLinesBefore lets go of it.
void WatchTrace();
// The number of the first kept line at or after `from` that begins with
// `beginning`; -1 while there is none.
long FindTraceLine(const std::string& beginning, long from);
void ForgetTraceLinesBefore(long number);

}  // namespace plat
