// Readable names of C++ types: singletons and settings assets are named after their class.
#pragma once

#include <string>
#include <typeinfo>

class TypeName {
 public:
  // With namespaces and template arguments: "ns::Foo<int>".
  static std::string Full(const std::type_info& type);
  // Without the enclosing namespaces or classes: "Foo<int>".
  static std::string Short(const std::type_info& type);
};
