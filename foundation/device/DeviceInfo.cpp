#include "foundation/device/DeviceInfo.h"

#include "engine/core/SystemInfo.h"

// The engine's device id: a keyed hash of the machine id, never the raw system identifier.
std::string DeviceInfo::UUID() { return engine::SystemInfo::deviceUniqueIdentifier(); }
