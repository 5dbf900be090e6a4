/*
 * Answers each query afresh from the operating system through uname, sysconf and a sysfs file, and
 * caches nothing.
 */
#include "platform/engine/scene/system_info.h"

#include <fstream>

#include <sys/utsname.h>
#include <unistd.h>

namespace OrvanEngine {
namespace {

utsname SystemNames() {
  // Zeroed, so that the names are empty strings if uname fails.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string SystemInfo::get_operatingSystem() {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

std::string SystemInfo::get_deviceModel() {
  std::string name;
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), name);
  // An unreadable file also leaves the name empty.
  return name.empty() ? "Desktop" : name;
}

std::string SystemInfo::get_processorType() { return SystemNames().machine; }

int SystemInfo::get_processorCount() { return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); }

int SystemInfo::get_systemMemorySize() {
  // The product is taken before the shift: 2097152 pages of 4096 bytes give 8192.
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace OrvanEngine
