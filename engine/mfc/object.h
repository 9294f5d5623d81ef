// The few pieces of MFC's shape that the program's classes keep: a common
// base with a virtual destructor, and BOOL results.
#pragma once

using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

class CObject {
 public:
  virtual ~CObject() = default;
};
