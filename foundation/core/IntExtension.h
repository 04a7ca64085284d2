#pragma once

class IntExtension {
 public:
  // Up to 10 unchanged; above, the nearest multiple of 10 with a last digit of 5 going up.
  static int RoundInt(int i);
};
