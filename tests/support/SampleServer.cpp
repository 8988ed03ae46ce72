/*
 * Runs the development server on a temporary data folder and passes recorded requests on to it
 * over HTTP, turning the answer, or the lack of one, into a Reply.
 */
#include "tests/support/SampleServer.h"

#include <QUrl>

#include <httplib.h>

namespace Quillory::Testing {

SampleServer::SampleServer() : server({.dataDir = data.path().toStdString()}) {}

QString SampleServer::ApiUrl() const
{
    return QString::fromStdString(server.ApiUrl());
}

QString SampleServer::ApiPath() const
{
    return QUrl(ApiUrl()).path();
}

Reply SampleServer::Relay(const RecordedRequest& request, const QString& ownOrigin) const
{
    httplib::Request relayed;
    relayed.method = request.method.toStdString();
    // The recorded target has no leading slash, which an HTTP path needs.
    relayed.path = '/' + request.target.toStdString();
    relayed.body = request.body.toStdString();
    relayed.set_header("Content-Type", "application/json");
    relayed.set_header("Authorization", request.headers["authorization"].toStdString());

    const httplib::Result result = httplib::Client(server.Origin()).send(relayed);
    // Without a response there is no status to pass on, so the caller sees a dropped connection.
    if (!result) return {.fault = Fault::DropConnection};
    Reply reply{result->status, QByteArray::fromStdString(result->body),
                QByteArray::fromStdString(result->get_header_value("Content-Type"))};
    // Only JSON is searched for addresses, so the bytes of a picture go through unchanged.
    if (!ownOrigin.isEmpty() && reply.contentType.contains("json"))
        reply.body.replace(server.Origin().c_str(), ownOrigin.toUtf8());
    return reply;
}

} // namespace Quillory::Testing
