/*
 * Declares the support form, its request body and the Draft that holds one filling of the form.
 * QML owns the input fields and calls the invokable methods; C++ reads and writes the fields
 * through their text property. Category and button state go back to QML through two change
 * signals.
 */
#pragma once

#include "platform/device/JsonRecord.h"
#include "platform/engine/Single.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/Toggle.h"

#include <QColor>
#include <QQmlComponent>

namespace Quillory::Screens::Support {

/// The form with which the player writes to support.
class SupportCanvas : public Quillory::UI::CustomCanvasSceneObject, public Engine::Single<SupportCanvas> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString inputFieldPlaceholder MEMBER inputFieldPlaceholder NOTIFY categoryChanged)
    Q_PROPERTY(QColor placeholderColor MEMBER placeholderColor NOTIFY categoryChanged)
    /// The name of the chosen category; empty while there is none.
    Q_PROPERTY(QString txtCategory MEMBER txtCategory NOTIFY categoryChanged)
    Q_PROPERTY(bool btnSend MEMBER btnSend NOTIFY btnSendChanged)
    Q_PROPERTY(QQuickItem* inputFieldName MEMBER inputFieldName REQUIRED)
    Q_PROPERTY(QQuickItem* inputFieldEmail MEMBER inputFieldEmail REQUIRED)
    Q_PROPERTY(QQuickItem* inputFieldMessage MEMBER inputFieldMessage REQUIRED)
    Q_PROPERTY(Engine::Behaviour* categoryPopup MEMBER categoryPopup REQUIRED)
    Q_PROPERTY(QQuickItem* categoryContainer MEMBER categoryContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* categoryPrefab MEMBER categoryPrefab REQUIRED)

public:
    // At 0 a message of any length passes, even an empty one, which leaves the decision in
    // ActivateSendButton to the email.
    static constexpr int MINIMUM_CHARACTER_COUNT = 0;

    // The body that Send serializes. The category id is a text here, though GetCategoryID gives a
    // number.
    struct InputParams {
        struct Infos {
            QString app_version, bundle_version;
            JSON_RECORD(app_version, bundle_version)
        };
        // Has no fields, and Send leaves it at its default.
        struct Data {
            JSON_RECORD()
        };

        QString category_id, email;
        int user_id = 0;
        QString message, name;
        Infos infos;
        Data data;
        JSON_RECORD(category_id, email, user_id, message, name, infos, data)
    };

    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::AutoSlide; }
    int Index() const override { return 5; }
    void OnScreenInit(const QStringList& parameters) override;

    Q_INVOKABLE void ShowSupportCategoriesClickEvent();
    Q_INVOKABLE void OnCancelCateogyClick();
    // The class does not watch the input fields itself, so the page has to call this when their
    // text changes.
    Q_INVOKABLE void ActivateSendButton();
    Q_INVOKABLE void OnSendClickEvent();
    Q_INVOKABLE void OnCloseClicked();

    void PopulateCategories();
    void OnSelectCategory();
    /// The server's id of the category at `index`, or of the general one when there is none there.
    static int GetCategoryID(int index);
    QString GetPlaceholderText() const;

signals:
    // Covers the category's name, the placeholder and its colour, which SelectCategory sets
    // together.
    void categoryChanged();
    void btnSendChanged();

private:
    // Lies outside any list, so CategoryAt gives null for it and GetCategoryID the general id.
    static constexpr int NO_CATEGORY = -1;

    /// What the player has put into the form.
    struct Draft {
        QString name, email, message;
        // An index like selectedCategoryIndex, not a server id; Send does the conversion.
        int categoryIndex = NO_CATEGORY;
    };

    Draft ReadForm() const;
    void FillForm(const Draft& draft);
    void Send(const Draft& draft);
    void TellOfFailure(const Draft& unsent);
    void GiveBack(const Draft& unsent);
    void SelectCategory(int index);
    void EnableSend(bool value);

    QString inputFieldPlaceholder, txtCategory;
    QColor placeholderColor;
    // Starts off and is changed through EnableSend, which also tells QML.
    bool btnSend = false;
    QQuickItem* inputFieldName = nullptr;
    QQuickItem* inputFieldEmail = nullptr;
    QQuickItem* inputFieldMessage = nullptr;
    Engine::Behaviour* categoryPopup = nullptr;
    QQuickItem* categoryContainer = nullptr;
    QQmlComponent* categoryPrefab = nullptr;
    // The rows of the popup get a pointer to this group, so it has to outlive them.
    UI::ToggleGroup toggleGroup;
    // Kept when the screen closes; OnScreenInit selects it again at the next opening.
    int selectedCategoryIndex = NO_CATEGORY;
};

} // namespace Quillory::Screens::Support
