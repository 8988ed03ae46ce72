/*
 * Stores values in an INI file under the user's configuration folder. Each call opens its own
 * QSettings, so nothing is held between calls. Both setters go through Set, which drops the value
 * while storage is sealed and otherwise has Store write it out.
 */
#include "platform/device/Preferences.h"

#include "platform/device/Log.h"
#include "platform/device/Storage.h"

#include <QSettings>
#include <QStandardPaths>

namespace Device::Preferences {
namespace {

QSettings Open()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(folder + "/quillory/preferences.ini", QSettings::IniFormat);
}

void Store(QSettings& settings)
{
    // Writing now, not at some later time, lets the status below tell whether this change reached
    // the file.
    settings.sync();
    if (settings.status() == QSettings::AccessError) Log::Warning("Cannot write " + settings.fileName());
}

void Set(const QString& key, const QVariant& value)
{
    if (Storage::IsSealed()) return;
    QSettings settings = Open();
    settings.setValue(key, value);
    Store(settings);
}

} // namespace

bool HasKey(const QString& key)
{
    return Open().contains(key);
}

int GetInt(const QString& key, int fallback)
{
    // A stored value that is not a number gives 0, not the fallback.
    return Open().value(key, fallback).toInt();
}

QString GetString(const QString& key, const QString& fallback)
{
    return Open().value(key, fallback).toString();
}

void SetInt(const QString& key, int value)
{
    Set(key, value);
}

void SetString(const QString& key, const QString& value)
{
    Set(key, value);
}

void DeleteAll()
{
    QSettings settings = Open();
    settings.clear();
    Store(settings);
}

} // namespace Device::Preferences
