#include "tools/wheels/GroupText.h"

#include <numeric>
#include <sstream>
#include <stdexcept>

namespace zelvora::wheels {

namespace {
Perm parseGenerator(int v, const std::string& g) {
  Perm p(v);
  std::iota(p.begin(), p.end(), 0);
  if (g.rfind("cyc:", 0) == 0) {
    std::stringstream ss(g.substr(4));
    std::string part;
    int at = 0;
    while (std::getline(ss, part, ',')) {
      int len = std::stoi(part);
      if (at + len > v) throw std::invalid_argument("cycles longer than the points: " + g);
      for (int i = 0; i < len; ++i) p[at + i] = static_cast<std::uint8_t>(at + (i + 1) % len);
      at += len;
    }
  } else if (g.rfind("swap:", 0) == 0) {
    int m = std::stoi(g.substr(5));
    if (2 * m > v) throw std::invalid_argument("swap beyond the points: " + g);
    for (int i = 0; i < m; ++i) {
      p[i] = static_cast<std::uint8_t>(i + m);
      p[i + m] = static_cast<std::uint8_t>(i);
    }
  } else {
    throw std::invalid_argument("unknown generator " + g);
  }
  return p;
}
}  // namespace

Group parseGroup(int v, const std::string& text) {
  std::vector<Perm> gens;
  std::stringstream ss(text);
  std::string g;
  while (std::getline(ss, g, '/'))
    if (!g.empty()) gens.push_back(parseGenerator(v, g));
  return generateGroup(v, gens);
}

}  // namespace zelvora::wheels
