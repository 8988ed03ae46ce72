#pragma once

#include "platform/engine/Behaviour.h"
#include "screens/actions/DynamicButtonActions.h"

#include <QColor>

namespace Quillory::UI {

/// A button whose caption, colours and actions come from the server.
class DynamicButtonView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString btnText MEMBER btnText NOTIFY lookChanged)
    Q_PROPERTY(QColor btnTextColor MEMBER btnTextColor NOTIFY lookChanged)
    /// The background's colour. A layout may set the one that the mode "text" keeps.
    Q_PROPERTY(QColor btnImage MEMBER btnImage NOTIFY lookChanged)

public:
    void Customize(const std::vector<Base::Action>& actions, const QString& title, const Base::UI& ui);

    Q_INVOKABLE void OnButtonAction();

signals:
    void lookChanged();

private:
    QString btnText;
    QColor btnTextColor = Qt::white;
    QColor btnImage = Qt::transparent;
    std::vector<Base::Action> buttonActions;
    DynamicButtonActions actionsHelper;
};

} // namespace Quillory::UI
