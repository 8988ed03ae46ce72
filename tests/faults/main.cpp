/*
 * Runs the fault check that the first argument names, with a random generator seeded by the third.
 * An exception ends in exit code 1, wrong usage in 2.
 */
#include "tests/faults/Faults.h"
#include "tests/support/Harness.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace Quillory;
    const std::map<std::string, void (*)(QRandomGenerator&, int)> runs = {
        {"kill", Faults::Kill}, {"monkey", Faults::Monkey}, {"mutate", Faults::Mutate}};
    if (argc != 4 || !runs.contains(argv[1])) {
        std::cerr << "Usage: quillory-faults kill|monkey|mutate COUNT SEED\n";
        return 2;
    }

    // Comes before the application object, because Qt picks its platform while constructing that.
    Testing::Harness::UseHeadlessPlatform();
    const QGuiApplication qt(argc, argv);
    // Text that is no number turns into 0.
    QRandomGenerator random(QByteArray(argv[3]).toUInt());
    const std::string name = std::string(argv[1]) + ", seed " + argv[3];
    try {
        runs.at(argv[1])(random, QByteArray(argv[2]).toInt());
    } catch (const std::exception& fault) {
        std::cerr << name << ": " << fault.what() << '\n';
        return 1;
    }
    std::cout << name << ": " << argv[2] << " without a fault\n";
}
