/*
 * Gives each test a development server on an empty temporary folder and a client for it. SetUp
 * starts the server and signs in; Join keeps the token, and Send puts it on later requests and
 * returns status and parsed body as an Answer. Restart keeps folder and token, so a test can look
 * at what the server stored.
 */
#pragma once

#include "devserver/GameServer.h"
#include "devserver/Json.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

namespace DevServer::Testing {

struct Answer {
    int status = 0;
    Json body;

    const Json& Payload() const { return body.at("payload"); }
    int Soft() const { return Payload().at("user").at("soft_currency"); }
    int Hard() const { return Payload().at("user").at("hard_currency"); }
    std::string ErrorCode() const { return body.at("errors").at("messages").at(0).at("code"); }
};

/// A server on a fresh data folder, and a device that has signed in to it.
class DevServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.dataDir = folder.filePath("data").toStdString();
        Restart();
        joined = Join("first-device");
    }

    void Restart()
    {
        // The old server has to go first: the assignment alone would build the new one while the
        // old still holds its port and the data folder.
        server.reset();
        server = std::make_unique<GameServer>(options);
    }

    httplib::Client Connect() const
    {
        httplib::Client client(server->Origin());
        client.set_tcp_nodelay(true);
        return client;
    }

    /// The status is 0 when no reply came. A body that is a text is sent as it stands.
    Answer Send(const std::string& method, const std::string& path, const Json& body = "") const
    {
        httplib::Request request;
        request.method = method;
        request.path = "/heartwell/native/" + path;
        request.body = body.is_string() ? ToText(body) : body.dump();
        request.set_header("Content-Type", "application/json; charset=UTF-8");
        if (!token.empty()) request.set_header("Authorization", "Bearer " + token);
        const auto result = Connect().send(request);
        if (!result) return {};
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json") << path;
        return {result->status, Json::parse(result->body)};
    }

    Answer Join(const std::string& device, int language = 1)
    {
        const Answer answer = Send("POST", "auth/join", {{"udid", device}, {"language_id", language}});
        token = answer.Payload().at("token");
        return answer;
    }

    // Declared before server and so destroyed after it: the server is gone before its data folder
    // is removed.
    QTemporaryDir folder;
    Options options;
    std::unique_ptr<GameServer> server;
    std::string token;
    Answer joined;
};

} // namespace DevServer::Testing
