#pragma once

#include "devserver/Call.h"

#include <mutex>

namespace DevServer {

struct ApiRequest {
    std::string method;
    std::string path; ///< Below the base address.
    std::string token;
    std::string body;
    bool leaving = false;
};

/// Finds a request's endpoint and its user, and runs one request at a time.
class Api {
public:
    Api(Content content, const std::filesystem::path& dataDir);

    Reply Handle(const ApiRequest& request);

private:
    Reply Dispatch(const ApiRequest& request);

    const Content content;
    std::mutex mutex;
    UserStore users;
};

} // namespace DevServer
