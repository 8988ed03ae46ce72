#pragma once

#include "platform/device/HttpMessage.h"

namespace Quillory::ClientServerCommunication {

/// One request to the game server, over all its attempts.
struct CSRequestHelper {
    QString Uri;
    QString Method;
    std::optional<Device::HttpHeaders> Headers;
    QString BodyString;
    int retryCounter = 5;
    int Timeout = 60; ///< seconds to connect
};

} // namespace Quillory::ClientServerCommunication

namespace Quillory {
using ClientServerCommunication::CSRequestHelper;
}
