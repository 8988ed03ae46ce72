#pragma once

#include "core/model/Calls.h"
#include "platform/engine/Behaviour.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::CrossPromotion {

/// A full-screen promotion that the server fills. It takes no part in the screen stack: each is a copy at the
/// root of the scene, which destroys itself when it closes.
class CrossPromoInterstitial : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY filled)
    Q_PROPERTY(QString txtAction MEMBER txtAction NOTIFY filled)
    Q_PROPERTY(QColor actionColor MEMBER actionColor NOTIFY filled)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* adImage MEMBER adImage CONSTANT)
    /// Whether the countdown shows. The close button takes its place.
    Q_PROPERTY(bool timer MEMBER timer NOTIFY countdownChanged)
    Q_PROPERTY(QString txtTimer MEMBER txtTimer NOTIFY countdownChanged)

public:
    static constexpr int BUTTON_YES = 1;
    static constexpr int BUTTON_CANCEL = -1;
    enum class BackFillType { INTERNAL, EXTERNAL };

    using Closed = std::function<void(int button)>;

    /// Fetches a promotion and shows it. When there is none to be had, `onAdClosed` is never called.
    static void ShowInterstitial(const QObject* owner, Closed onAdClosed);
    /// Whether a promotion is showing whose picture has arrived or failed.
    static bool IsLoaded();

    void Init(const Poco::RewardedBackfillResponse::Payload& backfillData, Closed onAdClosed);

    Q_INVOKABLE void OnYesClick();
    Q_INVOKABLE void OnNoClicked();

signals:
    void filled();
    void countdownChanged();

protected:
    void OnFrame() override;

private:
    void OnImageLoaded(bool /*success*/) { isLoaded = true; }
    double SecondsLeft() const;
    void SetCountdown(bool isShown);
    void Close(int button);

    QString txtTitle, txtAction, txtTimer;
    QColor actionColor;
    PictureSlot* adImage = new PictureSlot(this);
    bool timer = false;

    Poco::RewardedBackfillResponse::Payload promotion;
    Closed OnAdClosed;
    bool isLoaded = false;
    QString adUrl;
    BackFillType backfillTargetType = BackFillType::INTERNAL;
    double adShownAt = 0;
};

} // namespace Quillory::CrossPromotion
