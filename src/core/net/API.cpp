/*
 * Loads a saved reply and returns its payload without the envelope; an unreadable file throws, so
 * it cannot pass for an empty reply.
 */
#include "core/net/API.h"

#include "platform/device/Storage.h"

namespace Quillory::HTTP::API {

Json::Value Read(const QString& jsonFilePath)
{
    const std::optional<QByteArray> content = Device::Storage::Read(jsonFilePath);
    if (!content) throw Engine::Failure("Cannot read " + jsonFilePath);
    return Json::Member(Json::Parse(*content), "payload");
}

} // namespace Quillory::HTTP::API
