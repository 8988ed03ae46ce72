#pragma once

#include "platform/engine/Sprite.h"
#include "ui/assets/Asset.h"

#include <QColor>
#include <QObject>

#include <functional>

namespace Quillory::Helpers {

/// A picture field of a view, which the kit's Picture draws. It is also the one way to show a remote
/// picture: whatever is asked of it last wins, so a picture that arrives late is not shown.
class PictureSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view owns its picture slots")
    Q_PROPERTY(Engine::Sprite sprite READ GetSprite NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ AspectRatio NOTIFY changed)
    Q_PROPERTY(QColor color READ Color NOTIFY changed)
    Q_PROPERTY(bool grayscale READ IsGrayscale NOTIFY changed)
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)

public:
    explicit PictureSlot(QObject* view) : QObject(view) {}

    /// Fetches the picture through the asset cache, shows it and takes its aspect ratio. When there is none
    /// to be had, a blank address included, the slot keeps what it shows. `done` gets whether it is shown,
    /// in this very call when the picture is cached.
    void Fetch(const QString& address, std::function<void(bool isShown)> done = {},
               int expirationDays = ExpirationModes::EXPIRATION_DEFAULT);
    /// The same for a picture that is hidden, rather than left as it is, when there is none.
    void FetchOrHide(const QString& address);

    /// Without a sprite the layout's own art shows. Any fetch under way is abandoned.
    void SetSprite(const Engine::Sprite& value);
    void SetAspectRatio(double value) { Change(aspectRatio, value); }
    void SetColor(const QColor& value) { Change(color, value); }
    void SetGrayscale(bool value) { Change(grayscale, value); }
    void SetActive(bool value) { Change(active, value); }

    const Engine::Sprite& GetSprite() const { return sprite; }
    double AspectRatio() const { return aspectRatio; }
    QColor Color() const { return color; }
    bool IsGrayscale() const { return grayscale; }
    bool IsActive() const { return active; }

signals:
    void changed();

private:
    template <class T>
    void Change(T& field, const T& value)
    {
        if (std::exchange(field, value) != value) emit changed();
    }

    Engine::Sprite sprite;
    double aspectRatio = 1;
    QColor color = Qt::white;
    bool grayscale = false;
    bool active = true;
    quint64 latestRequest = 0;
};

namespace Utils {

/// Grays and darkens the picture, or gives it `color` back.
void EnableDisableGrayscale(bool value, PictureSlot* image, const QColor& color);
void EnableDisableGrayscale(bool value, const QList<PictureSlot*>& images, const QList<QColor>& colors);

} // namespace Utils

} // namespace Quillory::Helpers

namespace Quillory {
using Helpers::PictureSlot;
}
