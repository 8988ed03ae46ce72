#pragma once

#include "platform/device/Host.h"

namespace Device {

/// A Linux desktop in the part of a phone. What it has no hardware for, it logs.
class DesktopHost : public Host {
public:
    QString Model() const override;
    QString OperatingSystem() const override;
    QString UniqueIdentifier() override;
    QLocale::Language Language() const override;
    std::optional<int> SystemSetting(const QString& name) const override;
    std::optional<qint64> FreeBytes(const QString& path) const override;

    void AllowOrientations(Qt::ScreenOrientations orientations) override;
    void Vibrate(const std::vector<qint64>& pattern, int repeat) override;
    void Open(const QUrl& address) override;
    void Quit() override;

    void LoadClip(QObject* owner, const QString& path, ClipLoaded done) override;
    std::unique_ptr<Speaker> MakeSpeaker() override;

private:
    QString identifier;
};

} // namespace Device
