#pragma once

#include "devserver/User.h"

#include <optional>

namespace DevServer {

struct Journey {
    int steps = 0;
    int answerPrices = 0; ///< In hard currency.
};

/// Plays a chapter by the client's rules from one bookmark to another, giving the answers that the
/// second has logged. None when that does not lead there.
std::optional<Journey> Replay(const Json& chapter, const Bookmark& from, const Bookmark& to);

/// The hard-currency price of a display entry.
int PriceOf(const Json& entry);

} // namespace DevServer
