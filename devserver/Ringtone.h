#pragma once

#include <string>

namespace DevServer {

/// A short music-box phrase with a rest after it, so that it loops like a ring.
const std::string& RingtoneWav();

} // namespace DevServer
