#pragma once

#include "core/model/AppData.h"
#include "platform/engine/Single.h"
#include "screens/actions/DynamicButtonActions.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::BookDisplay {

/// The sheet that slides up with a story's cover and lets the player read on or restart.
class BookDisplayScreen : public Quillory::UI::CustomCanvasSceneObject,
                          public Engine::Single<BookDisplayScreen> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgCover MEMBER imgCover CONSTANT)
    Q_PROPERTY(QString txtTitle READ Title NOTIFY bookChanged)
    Q_PROPERTY(QString txtSeason READ Season NOTIFY bookChanged)
    Q_PROPERTY(QString txtDescription READ Description NOTIFY bookChanged)
    Q_PROPERTY(QQuickItem* restartPopup MEMBER restartPopup REQUIRED)

public:
    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::BottomSlide; }

    /// Fills the sheet and opens it. One that is open over the top screen is refilled in place.
    void Init(const AppData::ScreenWidgetItem& item);

    QString Title() const { return book.title; }
    QString Season() const { return book.season; }
    QString Description() const { return book.excerpt; }

    Q_INVOKABLE void OnReadClickEvent();
    Q_INVOKABLE void OnCloseClickEvent();
    Q_INVOKABLE void OnRestartClickEvent();
    Q_INVOKABLE void OnRestartChapterClickEvent() { AskToRestart(UI::StoryStart::RestartChapter); }
    Q_INVOKABLE void OnRestartStoryClickEvent() { AskToRestart(UI::StoryStart::RestartStory); }
    Q_INVOKABLE void OnRestartCancelClickEvent();

signals:
    void bookChanged();

private:
    void Open();
    void CallEndpoint();
    void AskToRestart(UI::StoryStart start);
    void ShowRestartPopup() { restartPopup->setVisible(true); }
    void HideRestartPopup() { restartPopup->setVisible(false); }

    AppData::ScreenWidgetItem book;
    PictureSlot* const imgCover = new PictureSlot(this);
    QQuickItem* restartPopup = nullptr;
};

} // namespace Quillory::Screens::BookDisplay
