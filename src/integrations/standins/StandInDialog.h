#pragma once

#include "platform/engine/Behaviour.h"

namespace Quillory::ThirdParty::StandIns {

/// What an outside service would show over the game. Like the real thing it takes all input, the back key
/// included, which dismisses it.
class StandInDialog : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleKey MEMBER titleKey NOTIFY changed)
    Q_PROPERTY(QString textKey MEMBER textKey NOTIFY changed)
    Q_PROPERTY(QString acceptKey MEMBER acceptKey NOTIFY changed)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft NOTIFY changed)

public:
    struct TextKeys {
        QString title, text, accept;
    };
    using Answered = std::function<void(bool isAccepted)>;

    /// Shows one of this module's layouts. `answered` is called once, in the frame after it has closed.
    static StandInDialog* Open(const QString& layout, const TextKeys& keys, Answered answered);

    /// Accepts by itself when the time is up.
    Engine::Task CountDown(int seconds);

    Q_INVOKABLE void Answer(bool isAccepted);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString titleKey, textKey, acceptKey;
    int secondsLeft = 0;
    Answered answered;
};

} // namespace Quillory::ThirdParty::StandIns
