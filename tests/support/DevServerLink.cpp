/*
 * Forwards a request recorded by the test server to the development server over a blocking HTTP
 * call and turns the answer, or the lack of one, into a scripted reply.
 */
#include "tests/support/DevServerLink.h"

#include <httplib.h>

namespace Quillory::Testing {

Reply Relay(const DevServer::GameServer& server, const RecordedRequest& request, const QString& ownOrigin)
{
    httplib::Request relayed;
    relayed.method = request.method.toStdString();
    // Recorded targets carry no leading slash, which an HTTP path needs.
    relayed.path = '/' + request.target.toStdString();
    relayed.body = request.body.toStdString();
    relayed.set_header("Content-Type", "application/json");
    relayed.set_header("Authorization", request.headers["authorization"].toStdString());

    const httplib::Result result = httplib::Client(server.Origin()).send(relayed);
    if (!result) return {.fault = Fault::DropConnection};
    Reply reply{result->status, QByteArray::fromStdString(result->body),
                QByteArray::fromStdString(result->get_header_value("Content-Type"))};
    // Only JSON is rewritten, because replacing bytes inside a picture could corrupt it.
    if (!ownOrigin.isEmpty() && reply.contentType.contains("json"))
        reply.body.replace(server.Origin().c_str(), ownOrigin.toUtf8());
    return reply;
}

} // namespace Quillory::Testing
