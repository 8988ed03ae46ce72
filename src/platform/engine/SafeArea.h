#pragma once

#include <QQuickItem>

namespace Engine {

/// Fills its parent except for the strips that a notch and a home bar would cover. A desktop window has
/// none, unless such a device is simulated.
class SafeArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Simulation { None, NotchedPhone };

    /// Takes effect when a safe area is next laid out, so set it while the scene is being created.
    static void Simulate(Simulation device) { simulation = device; }

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    static inline Simulation simulation = Simulation::None;
};

} // namespace Engine
