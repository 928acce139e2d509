/*
 * Hands the arguments after the program name to RunDealTool, with standard output and std::cerr.
 */
#include <unistd.h>

#include <iostream>

#include "DealTool.h"

int main(int argc, char** argv) {
  TFdOutput out(STDOUT_FILENO);
  return RunDealTool(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
}
