#pragma once

#include "platform/services/Suite.h"

namespace Quillory::ThirdParty::StandIns {

/// Puts adverts, a social sign-in and a store review that a person can use in place of the absent ones.
void Install(Services::Suite& suite, const QString& deferredAppLink);

} // namespace Quillory::ThirdParty::StandIns
