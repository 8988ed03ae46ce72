#pragma once

#include "platform/engine/Single.h"
#include "story/engine/StoryPlayer.h"
#include "ui/assets/PictureSlot.h"

namespace Assets::Scripts::GamePlay {

/// The screen that opens a chapter: it starts it on the server, shows the download of its pictures and then
/// gives its place to the story player.
///
/// Its parameters are the story's id and title, the chapter's id and title, and optionally a restart mark.
class ChapterTitleCanvas : public Quillory::UI::CustomCanvasSceneObject,
                           public Engine::Single<ChapterTitleCanvas> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtGameTitle MEMBER txtGameTitle NOTIFY titlesChanged)
    Q_PROPERTY(QString txtChapterTitle MEMBER txtChapterTitle NOTIFY titlesChanged)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgBackground MEMBER imgBackground CONSTANT)
    Q_PROPERTY(QString txtLoadingStatus MEMBER txtLoadingStatus NOTIFY progressChanged)
    /// How full the bar is, from 0 to 1.
    Q_PROPERTY(double progressBar MEMBER progressBar NOTIFY progressChanged)
    Q_PROPERTY(QQuickItem* backgroundCanvas MEMBER backgroundCanvas REQUIRED)

public:
    static constexpr auto RESTART_CHAPTER = "RC";
    static constexpr auto RESTART_STORY = "RG";

    /// Call before pushing the screen.
    void PreloadCoverImage(const QString& imgUrl);

    void OnScreenInit(const QStringList& parameters) override;
    void OnScreenResume() override;
    void OnScreenClose() override;

signals:
    void titlesChanged();
    void progressChanged();

protected:
    void OnCreated() override;

private:
    /// One opening of a chapter. It owns all that the opening waits for, so dropping it abandons that.
    struct Opening : QObject {
        Engine::Clock::Timer timer;
        Quillory::ServerCall request;
        bool isRequested = false;
        bool isReady = false;
    };

    void AbandonOpening();
    void ReadChapterStart(const QString& restartOption);
    QString StartAddress(const QString& restartOption) const;
    void OnChapterReceived(Json::Value payload);
    void ShowProgress(const QString& status, double fill);
    void HandOver();

    void HandleStoryStart() { backgroundCanvas->setVisible(false); }
    void HandleStoryClose() { backgroundCanvas->setVisible(true); }

    QString txtGameTitle;
    QString txtChapterTitle;
    Quillory::PictureSlot* imgBackground = new Quillory::PictureSlot(this);
    QString txtLoadingStatus;
    double progressBar = 0;
    Quillory::Story::StoryPlayer* player = nullptr;
    QQuickItem* backgroundCanvas = nullptr;

    int currentGameId = 0;
    int currentChapterId = 0;
    std::unique_ptr<Opening> opening;
};

} // namespace Assets::Scripts::GamePlay

namespace Quillory {
using Assets::Scripts::GamePlay::ChapterTitleCanvas;
}
