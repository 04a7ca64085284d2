/*
 * Turns a std::type_info into a readable name through the C++ ABI demangler, falling back to the
 * raw name when that fails.
 */
#include "foundation/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName::Full(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, so free has to release it, not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName::Short(const std::type_info& type) {
  const std::string full = Full(type);
  // The last "::" outside template arguments and parentheses ("(anonymous namespace)").
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    const char c = full[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}
