/*
 * Rounds by adding 5 and cutting the last digit: 14 becomes 10, 15 becomes 20.
 */
#include "foundation/core/IntExtension.h"

#include <climits>

int IntExtension::RoundInt(int i) {
  if (i <= 10) return i;
  // long long keeps the addition from overflowing near INT_MAX.
  const long long rounded = (static_cast<long long>(i) + 5) / 10 * 10;
  return rounded > INT_MAX ? INT_MAX / 10 * 10 : static_cast<int>(rounded);
}
