// varnello-chart: the loan tables on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return vn::RunChartTool(args, std::cout, std::cerr);
}
