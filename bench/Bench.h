#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <vector>

namespace Quillory::Bench {

/// One line of the table: a figure beside its reference from the same run.
struct Row {
    QString what, measured, reference, goal;
    bool isReached;
};
using Rows = std::vector<Row>;

Rows MeasureLaunch();
Rows MeasureLongSession();
Rows MeasureParser();
Rows MeasureTap();
Rows MeasureChat();
Rows MeasurePreload();

double ResidentMegabytes(qint64 processId);

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Milliseconds(const auto& work)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    work();
    return double(stopwatch.nsecsElapsed()) / 1e6;
}

} // namespace Quillory::Bench
