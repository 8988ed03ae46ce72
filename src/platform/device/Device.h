#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace Device {

/// Hands an http, https or market address to the browser or the store; any other is logged and left.
void OpenAddress(const QString& address);

/// Lets the screen turn with the device to the given orientations.
void SetAutoRotation(Qt::ScreenOrientations allowed);

namespace DeviceInfo {

QString Model();
QString OperatingSystem();
QString UniqueIdentifier();
QLocale::Language Language();
std::optional<int> SystemSetting(const QString& name);

/// Whole megabytes left where the game keeps its files; none when the device does not say.
std::optional<qint64> FreeMegabytes();

QString ProductName();
QString ApplicationVersion();
QString PackageIdentifier();

} // namespace DeviceInfo

namespace Haptics {

constexpr int NO_REPEAT = -1;

/// The device's standard vibration.
void Vibrate();

/// `pattern` alternates pauses and vibrations in milliseconds; `repeat` is the index to loop from.
void Vibrate(const std::vector<qint64>& pattern, int repeat);

} // namespace Haptics

} // namespace Device
