// The baseline of the whole-process figures: a hello-world built with the
// program's own flags. Like the program it then waits for its input, so that
// its memory can be read at that wait as the program's is at the menu.
#include <iostream>

int main() {
  std::cout << "Hello, world" << std::endl;
  std::cin.get();
}
