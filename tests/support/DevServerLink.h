#pragma once

#include "devserver/GameServer.h"
#include "tests/support/LoopbackServer.h"

namespace Quillory::Testing {

/// Passes a request on to the development server and gives its reply. With `ownOrigin`, the addresses in a
/// document are rewritten to it, so that pictures are asked for by the same road.
Reply Relay(const DevServer::GameServer& server, const RecordedRequest& request,
            const QString& ownOrigin = {});

} // namespace Quillory::Testing
