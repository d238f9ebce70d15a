#pragma once

#include <string>

namespace Host {

/// For start-up on the desktop: installs the stand-in host with the answers of the file (one of
/// assets/hosts), and puts its advert cards on a canvas that survives scene loads. Throws
/// Engine::FileError when the file cannot be read or does not fit.
void InstallStandIn(const std::string& path);

} // namespace Host
