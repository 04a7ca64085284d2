#include "foundation/DeviceInfo.h"

#include <cctype>
#include <fstream>

std::string DeviceInfo::UUID() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id)) {
      while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
      if (!id.empty()) return id;
    }
  }
  return "n/a";
}
