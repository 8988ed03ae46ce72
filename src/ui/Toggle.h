#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

namespace Quillory::UI {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup {
public:
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

private:
    friend Toggle;
    QPointer<Toggle> active;
};

/// The base of a row or tab that is on or off.
class Toggle : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)

public:
    /// The group must outlive the toggle's last change.
    void SetGroup(ToggleGroup* value) { group = value; }

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

signals:
    void isOnChanged();

private:
    ToggleGroup* group = nullptr;
    bool isOn = false;
};

} // namespace Quillory::UI
