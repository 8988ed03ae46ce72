/*
 * Drives the scale of a button and the opacity and stretch of its shadow from one function of
 * time. StartAnimation captures their present state as the start of each cycle and leaves the
 * looping to Play, which also resumes it when the item becomes active again. Hiding stops the loop
 * but keeps the pose function; StopAnimation drops that too, so a later activation does not bring
 * the pulse back.
 */
#include "ui/util/ScaleAnimation.h"

#include "platform/engine/Tween.h"

#include <QMatrix4x4>

#include <cmath>

namespace Quillory {
namespace {

using namespace Engine;

constexpr double PRESSED_SCALE = 0.99;
// In units of the duration: the button shrinks, grows back while its shadow spreads, and rests.
constexpr double SHRINK_TIME = 0.5;
constexpr double SPREAD_TIME = 1;
// Shrinking and spreading take 0.5 + 1 = 1.5 durations, which leaves 1 for the rest.
constexpr double CYCLE_TIME = 2.5;

/// Scales an item about its centre by a factor for each axis, which its own `scale` cannot.
class Stretch : public QQuickTransform {
public:
    static Stretch* Of(QQuickItem* item)
    {
        // Finds the transform of an earlier start again, so that a second one is not stacked on
        // it.
        auto* known = item->findChild<QQuickTransform*>(NAME, Qt::FindDirectChildrenOnly);
        return known ? static_cast<Stretch*>(known) : new Stretch(item);
    }

    QPointF Factors() const { return factors; }
    void SetFactors(QPointF value)
    {
        if (std::exchange(factors, value) != value) update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(item->boundingRect().center());
        // Without the two shifts the item would stretch away from its top left corner.
        matrix->translate(centre);
        matrix->scale(float(factors.x()), float(factors.y()));
        matrix->translate(-centre);
    }

private:
    static inline const QString NAME = "stretch";

    explicit Stretch(QQuickItem* item) : QQuickTransform(item), item(item)
    {
        setObjectName(NAME);
        appendToItem(item);
    }

    const QQuickItem* item;
    QPointF factors{1, 1};
};

} // namespace

void ScaleAnimation::OnStarted()
{
    if (PlayAnimationOnStart) StartAnimation();
}

void ScaleAnimation::StartAnimation()
{
    Stretch* stretch = Stretch::Of(shadowImage);
    pose = [this, stretch, alpha = shadowImage->opacity(), factors = stretch->Factors(),
            scale = parentItem()->scale()](double seconds) {
        const double time = seconds / duration;
        const double shrunk = Tween::Progress(time, 0, SHRINK_TIME, QEasingCurve::Linear);
        const double spread = Tween::Progress(time, SHRINK_TIME, SPREAD_TIME, QEasingCurve::Linear);
        shadowImage->setOpacity(alpha * (1 - spread));
        stretch->SetFactors(factors * (1 - spread) + ScaleVector * spread);
        // Halfway through the spread, at time 1, shrunk is 1 and spread 0.5, so the scale is
        // 0.995, midway between 0.99 and 1.
        parentItem()->setScale(std::lerp(std::lerp(scale, PRESSED_SCALE, shrunk), 1.0, spread));
    };
    Play();
}

void ScaleAnimation::StopAnimation()
{
    sequence.Stop();
    pose = {};
}

void ScaleAnimation::Play()
{
    if (pose && IsActiveInHierarchy())
        sequence = Tween::Loop(this, CYCLE_TIME * duration, Tween::Looping::Restart, pose);
}

} // namespace Quillory
