#pragma once

#include "platform/device/Json.h"

#include <functional>

namespace Quillory::Testing {

/// The chapter document of story 1 with `count` generated dialogs, `perSequence` to a sequence, standing at
/// its first dialog. It has no assets.
Json::Value LongChapter(const char* mode, int count, int perSequence,
                        const std::function<Json::Value(int index)>& dialog);

/// A line that actor 1 says.
Json::Value SpokenLine(int index);

} // namespace Quillory::Testing
