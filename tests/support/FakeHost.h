#pragma once

#include "platform/device/Host.h"

namespace Quillory::Testing {

/// A phone that a test sets up and then inspects. It outlives the application, as a real one does.
struct FakePhone {
    struct Sound {
        QString path;
        bool isLooping = false;
        bool isPlaying = false;
        double volume = 1;
    };

    QString model = "Test Phone";
    QString identifier = "test-device";
    QLocale::Language language = QLocale::English;
    std::optional<qint64> freeBytes = qint64(1) << 30;
    std::optional<int> autoRotation;
    /// Every sound file is this many seconds long, except one that begins with "broken".
    double clipLength = 3;

    std::vector<std::vector<qint64>> vibrations;
    QStringList openedAddresses;
    /// One for each channel that has ever played.
    std::vector<std::shared_ptr<Sound>> sounds;
    std::optional<Qt::ScreenOrientations> orientations;
    bool hasQuit = false;
};

std::unique_ptr<Device::Host> MakeFakeHost(FakePhone& phone);

} // namespace Quillory::Testing
