#pragma once

#include "core/model/Envelope.h"

namespace Quillory::CallbackDispatcher {

/// Carries out one server callback. The next one follows at once, unless this one opened a presenter, which
/// then asks for it when it closes. A callback that lacks what its kind needs is logged and skipped.
void Dispatch(const Base::Callback& callback);

} // namespace Quillory::CallbackDispatcher
