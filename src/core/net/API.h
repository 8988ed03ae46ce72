#pragma once

#include "platform/device/Json.h"

/// Replies that were saved to a file, for samples and tools.
namespace Quillory::HTTP::API {

/// The "payload" of the reply in the file. Throws when the file cannot be read as JSON.
Json::Value Read(const QString& jsonFilePath);

/// A saved reply always counts as a success.
inline bool IsSuccess(const Json::Value&)
{
    return true;
}

} // namespace Quillory::HTTP::API
