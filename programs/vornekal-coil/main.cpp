// vornekal-coil: a Tesla coil's resonance from its geometry, with its
// primary's tuning and its tank capacitor, on the command line.
#include <iostream>

#include "run.h"

int main(int argc, char** argv) {
  return vk::coil_cli::RunCoil(std::vector<std::string>(argv + (argc > 0), argv + argc), std::cout,
                               std::cerr);
}
