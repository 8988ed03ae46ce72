#pragma once

#include <QQuickItem>

namespace Quillory::Story {

/// The stage's world as its camera sees it. The world has units of its own, with the origin in the middle.
class StageCamera : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The length of one unit of the world on the canvas, before any zoom.
    Q_PROPERTY(double unit READ Unit NOTIFY heightChanged)

public:
    /// Half the height that the camera sees at rest, in the world's units.
    static constexpr double REST_SIZE = 3.8;

    double Unit() const { return height() / (2 * REST_SIZE); }
    void SetOrthographicSize(double size) { setScale(REST_SIZE / size); }
};

} // namespace Quillory::Story
