// dorvalen-cli: the terminal face of the reminder engine.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    std::puts("usage: dorvalen-cli COMMAND [OPTIONS]");
    return 0;
  }
  std::fputs("usage: dorvalen-cli COMMAND [OPTIONS]\n", stderr);
  return 2;
}
