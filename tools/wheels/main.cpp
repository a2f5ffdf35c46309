// zelvora_wheels_build: builds the four wheel tables of the program.
//   zelvora_wheels_build tables <data folder>   writes bolmega.dat, bolquina.dat, bolquin2.dat
//                                               and boltrin.dat from the recipes, then checks them
//   zelvora_wheels_build prizes <data folder> <out folder>
//                                               writes the figures of the help texts' prize tables
//   zelvora_wheels_build search --v .. --k .. --t .. [--r ..] --blocks .. [--group ..] ...
//                                               tries seeds for one covering problem
#include <cstdio>
#include <cstring>
#include <exception>

namespace zelvora::wheels {
int runSearch(int argc, char** argv);
int runTables(int argc, char** argv);
int runPrizes(int argc, char** argv);
}  // namespace zelvora::wheels

int main(int argc, char** argv) {
  try {
    if (argc >= 2 && std::strcmp(argv[1], "search") == 0) return zelvora::wheels::runSearch(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "tables") == 0) return zelvora::wheels::runTables(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "prizes") == 0) return zelvora::wheels::runPrizes(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 2;
  }
  std::fprintf(stderr, "usage: zelvora_wheels_build tables <data folder> | search --v V --k K --t T --blocks B ...\n");
  return 2;
}
