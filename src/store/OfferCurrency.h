#pragma once

#include "store/CurrencyType.h"

#include <functional>

namespace Quillory {

/// Opens the out-of-currency modal for a player who cannot pay `cost`. The caller's own step ends here.
///
/// `onFailure` runs for the close button only; `onGone` once the modal has gone, however it went. Nothing is
/// sold, so `onSuccess` never runs. The modal keeps all three: wrap them in Engine::Owned.
void OfferCurrency(int cost, CurrencyType type, std::function<void()> onSuccess = {},
                   std::function<void()> onFailure = {}, std::function<void()> onGone = {});

} // namespace Quillory
