#pragma once
// How a failed expectation prints the math types: their numbers, not their bytes. Every test
// file gets these through the suites' precompiled header, so one printer is used everywhere.
#include <ostream>

#include "platform/core/Math.h"

namespace platform {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
  Vector3 euler = q.eulerAngles() + Vector3(0, 0, 0);  // adding zero turns -0 into 0
  *os << "(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << "; euler " << euler.x << ", " << euler.y
      << ", " << euler.z << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(r " << c.r << ", g " << c.g << ", b " << c.b << ", a " << c.a << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(x " << r.x << ", y " << r.y << ", " << r.width << " x " << r.height << ")";
}

}  // namespace platform
