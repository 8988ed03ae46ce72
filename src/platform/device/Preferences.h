#pragma once

#include <QString>

/// Small values by key that survive a restart. Every change is stored at once.
namespace Device::Preferences {

bool HasKey(const QString& key);
int GetInt(const QString& key, int fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetString(const QString& key, const QString& value);
void DeleteAll();

} // namespace Device::Preferences
