/*
 * Runs the linked tests after choosing the headless platform, before the application object
 * exists.
 */
#include "tests/support/Harness.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    Quillory::Testing::Harness::UseHeadlessPlatform();
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
