/*
 * Offers the game plain functions and passes most of them to the current Host, which does the
 * platform's work. Decided here are the addresses that may be opened, the unit of free space, the
 * standard vibration and the fixed product names.
 */
#include "platform/device/Device.h"

#include "platform/device/Host.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"

#include <QCoreApplication>

namespace Device {

void OpenAddress(const QString& address)
{
    static const QStringList SCHEMES = {"http", "https", "market"};
    const QUrl url(address);
    // QUrl keeps schemes in lower case, so HTTPS in capitals passes too; an address without a
    // scheme is refused.
    if (url.isValid() && SCHEMES.contains(url.scheme()))
        Host::Instance()->Open(url);
    else
        Log::Warning("Not opening \"" + address + "\": it is no web or store address");
}

void SetAutoRotation(Qt::ScreenOrientations allowed)
{
    Host::Instance()->AllowOrientations(allowed);
}

QString DeviceInfo::Model()
{
    return Host::Instance()->Model();
}

QString DeviceInfo::OperatingSystem()
{
    return Host::Instance()->OperatingSystem();
}

QString DeviceInfo::UniqueIdentifier()
{
    return Host::Instance()->UniqueIdentifier();
}

QLocale::Language DeviceInfo::Language()
{
    return Host::Instance()->Language();
}

std::optional<int> DeviceInfo::SystemSetting(const QString& name)
{
    return Host::Instance()->SystemSetting(name);
}

std::optional<qint64> DeviceInfo::FreeMegabytes()
{
    const std::optional<qint64> bytes = Host::Instance()->FreeBytes(Storage::PersistentDataPath());
    // Rounds down, so 5000000 bytes give 4. An unknown amount stays distinct from 0, which means
    // less than one megabyte.
    return bytes ? std::optional(*bytes / (1024 * 1024)) : std::nullopt;
}

QString DeviceInfo::ProductName()
{
    return "Quillory";
}

QString DeviceInfo::ApplicationVersion()
{
    return QCoreApplication::applicationVersion();
}

QString DeviceInfo::PackageIdentifier()
{
    return "com.quillory.game";
}

void Haptics::Vibrate()
{
    constexpr qint64 STANDARD_LENGTH = 500;
    // No pause first, then 500 milliseconds of vibration.
    Vibrate({0, STANDARD_LENGTH}, NO_REPEAT);
}

void Haptics::Vibrate(const std::vector<qint64>& pattern, int repeat)
{
    Host::Instance()->Vibrate(pattern, repeat);
}

} // namespace Device
