#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Single.h"

#include <functional>

namespace Quillory::Screens::MessageBox {

/// The one message box, over every screen and outside the stack. A new message replaces the one shown,
/// callback included.
class MessageBoxScreen : public Engine::Behaviour,
                         public Engine::Single<MessageBoxScreen, Engine::Keep::Last> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* animatingTransform MEMBER animatingTransform REQUIRED)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY messageChanged)
    Q_PROPERTY(QString txtMessage MEMBER txtMessage NOTIFY messageChanged)
    Q_PROPERTY(QString txtYes MEMBER txtYes NOTIFY messageChanged)
    Q_PROPERTY(QString txtNo MEMBER txtNo NOTIFY messageChanged)
    Q_PROPERTY(bool btnNo MEMBER btnNo NOTIFY messageChanged)

public:
    static constexpr int DIALOG_OK = 1;
    static constexpr int DIALOG_YES = 1;
    static constexpr int DIALOG_NO = 0;
    static constexpr double FADE_TIME = 0.2;
    /// As a caption: the localised "YES" or "NO".
    static constexpr auto DEFAULT_CAPTION = "-";

    /// Gets the answer, once. The box outlives most callers: one that may go wraps it in Engine::Owned.
    using OptionEvent = std::function<void(int answer)>;

    MessageBoxScreen() { SetActive(false); }

    static void ShowDialogOK(const QString& title, const QString& msg, OptionEvent optionEvent = {});
    static void ShowDialogYesNo(const QString& title, const QString& msg, OptionEvent optionEvent,
                                bool isNoButtonActive = true, const QString& sNoButton = DEFAULT_CAPTION,
                                const QString& sYesButton = DEFAULT_CAPTION);
    static constexpr auto ShowRemoveAccountDialog = ShowDialogYesNo;

    Q_INVOKABLE void YesClickEvent() { Answer(DIALOG_YES); }
    Q_INVOKABLE void NoClickEvent() { Answer(DIALOG_NO); }
    /// Counts as No, also when that button is hidden.
    void OnBackKey() { Answer(DIALOG_NO); }

    bool PopupState() const { return IsActive(); }

signals:
    void messageChanged();

private:
    void _ShowDialogYesNo(const QString& title, const QString& msg, OptionEvent optionEvent,
                          bool isNoButtonActive, const QString& sNoButton, const QString& sYesButton);
    void Answer(int answer);
    Engine::Task AnimateTo(double shown);

    QQuickItem* animatingTransform = nullptr;
    QString txtTitle, txtMessage, txtYes, txtNo;
    bool btnNo = false;
    OptionEvent optionEvent;
    bool isAsking = false;
    Engine::Routine animation;
};

} // namespace Quillory::Screens::MessageBox
