#pragma once

#include "devserver/GameServer.h"
#include "tests/support/LoopbackServer.h"

#include <QTemporaryDir>

namespace Quillory::Testing {

/// The development server and its sample stories, on a fresh data folder that goes with it.
class SampleServer {
public:
    SampleServer();

    /// The game's API address, ending in "/".
    QString ApiUrl() const;
    /// The same without the origin: from the root, ending in "/".
    QString ApiPath() const;

    /// Passes a request on and gives the reply. With `ownOrigin`, the addresses in a document are rewritten
    /// to it, so that pictures are asked for by the same road.
    Reply Relay(const RecordedRequest& request, const QString& ownOrigin = {}) const;

private:
    QTemporaryDir data;
    DevServer::GameServer server;
};

} // namespace Quillory::Testing
