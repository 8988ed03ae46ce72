/*
 * Runs the chosen measurements one after another and prints their rows as a table. They run in the
 * order of the list below, not of the arguments, and a name that is not in the list is passed over
 * silently.
 */
#include "bench/Bench.h"
#include "tests/support/Harness.h"

#include <QGuiApplication>

#include <iostream>

// Prints the table in Markdown. Arguments name the measurements to make; without any, all are made.
int main(int argc, char** argv)
{
    using namespace Quillory::Bench;
    const std::pair<const char*, Rows (*)()> measurements[] = {
        {"launch", MeasureLaunch}, {"session", MeasureLongSession}, {"parser", MeasureParser},
        {"tap", MeasureTap},       {"chat", MeasureChat},           {"preload", MeasurePreload}};

    // Qt picks its platform while the application object is built, so this must come first.
    Quillory::Testing::Harness::UseHeadlessPlatform();
    const QGuiApplication qt(argc, argv);
    const QStringList wanted = QGuiApplication::arguments().mid(1);

    std::cout << "| what | measured | reference | goal | reached |\n|---|---|---|---|---|\n";
    for (const auto& [name, measure] : measurements) {
        if (!wanted.isEmpty() && !wanted.contains(name)) continue;
        for (const Row& row : measure()) {
            const QStringList cells = {row.what, row.measured, row.reference, row.goal,
                                       row.isReached ? "yes" : "no"};
            // endl flushes, so a measurement's rows show before the next one starts.
            std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
        }
    }
}
