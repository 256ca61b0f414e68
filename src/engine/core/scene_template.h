#pragma once

#include <functional>
#include <string>

namespace engine {

class Node;

// A named builder of a node tree. A copy of a template is a fresh build, named as the template;
// its components wake once the whole tree is built, so builders may wire references freely.
struct Template {
  std::string name;
  std::function<void(Node& root)> build;
};

}  // namespace engine
