#include <iostream>

#include "DealTool.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return RunDealTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
