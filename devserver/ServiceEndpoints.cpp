/*
 * Answers small requests that change no user: support messages and client error reports go to
 * standard error, a notification's id is echoed, and a dictionary is looked up in the content.
 */
#include "devserver/Endpoints.h"

#include <algorithm>
#include <iostream>

namespace DevServer {

Reply ContactSupport(Call& call)
{
    call.RequiredText("email");
    const int category = ToInt(Member(call.body, "category_id"));
    const Json& categories = call.content.Document("app").at("screens").at("support").at("categories");
    // The categories come from the same "app" document that describes the support screen, so both
    // change together.
    if (std::ranges::none_of(categories, [&](const Json& known) { return known.at("id") == category; }))
        throw Refusal{422, "UNKNOWN_CATEGORY"};
    std::cerr << "Support message, category " << category << ": " << Dump(Member(call.body, "message"))
              << '\n';
    return Success();
}

Reply OpenNotification(Call& call)
{
    return Success({{"id", call.arguments.at(0)}});
}

Reply Translations(Call& call)
{
    // An unknown dictionary gives status 200 with an empty array, not an error.
    return {200, call.content.Dictionary(call.arguments.at(0)).value_or(Json::array())};
}

Reply TrackError(Call& call)
{
    const Json report = call.RequiredText("message");
    std::cerr << "Error report from the client: " << Dump(report) << '\n';
    return Success();
}

} // namespace DevServer
