#pragma once

#include "tests/support/Harness.h"

#include <QQuickWindow>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    PrintTo(QString::fromUtf8(bytes), out);
}

namespace Quillory::Testing {

/// The base of every fixture that needs the game. It is launched, on an empty screen stack; to launch it in
/// another way, change `options` or `phone` and call Launch() again.
///
/// A test fails when QML complains or a failure goes unhandled. One that expects that calls ForgetLog().
class GameTest : public testing::Test, public Harness {
protected:
    void SetUp() override { Launch(); }

    void TearDown() override
    {
        Kill();
        EXPECT_THAT(Complaints(), testing::IsEmpty());
        if (HasFailure()) std::cerr << "The game's log:\n" << LogLines().join('\n').toStdString() << '\n';
    }
};

} // namespace Quillory::Testing
