/*
 * Declares the screen on which QML click handlers lead to one of three account links or to the
 * removal of the account. The three link methods take the identity as plain texts, while the
 * private send, reply and acknowledge steps take a LinkKind to tell the links apart. QML supplies
 * the panel, the input fields and the removal component, and shows its sections by the three
 * flags.
 */
#pragma once

#include "core/net/ClientServerManager.h"
#include "platform/engine/Single.h"
#include "ui/CustomCanvasSceneObject.h"

#include <QQmlComponent>

namespace Quillory::Screens::Login {

// A declaration is enough here, since the methods below take it by reference alone.
struct LinkKind;

/// Links the account, which began as nothing but a device id, to a lasting identity; or removes it for good.
class LoginScreen : public Quillory::UI::CustomCanvasSceneObject, public Engine::Single<LoginScreen> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fbSection MEMBER fbSection NOTIFY sectionsChanged)
    Q_PROPERTY(bool appleIdSection MEMBER appleIdSection CONSTANT)
    Q_PROPERTY(bool emailSection MEMBER emailSection NOTIFY sectionsChanged)
    Q_PROPERTY(Engine::Behaviour* emailPanel MEMBER emailPanel REQUIRED)
    Q_PROPERTY(QQuickItem* inputEmail MEMBER inputEmail REQUIRED)
    Q_PROPERTY(QQuickItem* inputPassword MEMBER inputPassword REQUIRED)
    Q_PROPERTY(QQmlComponent* removeAccountPrefab MEMBER removeAccountPrefab REQUIRED)

public:
    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::AutoSlide; }
    int Index() const override { return 5; }
    void OnScreenInit(const QStringList& parameters) override;

    Q_INVOKABLE void OnBackClickeEvent();
    Q_INVOKABLE void LinkWithFBClickEvent();
    Q_INVOKABLE void OnLinkWithEmailClickEvent();
    Q_INVOKABLE void OnContinueEmailClickEvent();
    Q_INVOKABLE void OnCancelEmailClickEvent();
    Q_INVOKABLE void OnDeleteAccountClickEvent();
    Q_INVOKABLE void LoginWithAppleIdClickEvent();

    /// Each of these sends nothing while a link is under way.
    void LinkWithEmail(const QString& email, const QString& pwd);
    void LinkWithFB(const QString& fbId, const QString& fbUsername, const QString& fbEmail, int languageId);
    void LinkWithApple(const QString& appleId, const QString& email, const QString& name,
                       const QString& identityToken, const QString& authToken);

    /// Offers only the links that the account does not have yet.
    void UpdateOrHideLoginButtons();

signals:
    // Writing fbSection or emailSection from C++ does not raise this by itself, so code that
    // changes them has to emit it.
    void sectionsChanged();

protected:
    void OnActivated() override;

private:
    // The email comes before the user name here, but after it in LinkWithFB. All are QStrings, so
    // a swap would compile without a warning.
    void HandleOnFacebookProfileLoaded(const QString& accToken, const QString& fbId, const QString& fbEmail,
                                       const QString& fbUsername);
    void HandleOnFacebookProfileError(int errorCode, const QString& errorMessage);
    void StopListeningToFacebook();

    void SendLink(const LinkKind& kind, const QString& body);
    void OnLinkReply(const LinkKind& kind, const QString& text);
    void OnLinkAcknowledged(const LinkKind& kind);
    void CloseEmailPanel();
    void SendRemoval();
    void OnAccountRemoved();

    // QML takes appleIdSection as CONSTANT and does not follow later changes, so its value has to
    // stand before the page binds to it.
    bool fbSection = false;
    bool appleIdSection = false;
    bool emailSection = false;
    // These are null until QML has set the required properties, so the constructor cannot use
    // them.
    Engine::Behaviour* emailPanel = nullptr;
    QQuickItem* inputEmail = nullptr;
    QQuickItem* inputPassword = nullptr;
    QQmlComponent* removeAccountPrefab = nullptr;
    // No property exposes this item, so unlike the pointers above it is not filled in by QML.
    QQuickItem* removeAccountBG = nullptr;
    ServerCall linkCall, removalCall;
};

} // namespace Quillory::Screens::Login
