// The floor of a whole chart-tool run: a plain program that computes 77 monthly payments (the
// default payment chart's cells) and prints them, with nothing else loaded.
#include <cmath>
#include <cstdio>

int main() {
  const int months = 360;
  for (int c = -3; c <= 3; ++c) {
    const double monthly = (8.75 + 0.5 * c) / 1200;
    const double factor = 1 - std::pow(1 + monthly, -months);
    for (int r = -5; r <= 5; ++r) std::printf("%.2f\n", (100000 + 1000.0 * r) * monthly / factor);
  }
  return 0;
}
