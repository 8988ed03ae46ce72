#pragma once

#include "platform/engine/Sprite.h"

#include <QFuture>
#include <QQuickItem>

namespace Engine {

/// Draws a sprite. Scaling, rounding and tinting are done once on the CPU, while the item is visible, so
/// that it looks the same with and without a graphics card; the pixels are let go once they are a texture.
/// Animate its `scale`, not its size.
class SpriteItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Sprite sprite MEMBER sprite NOTIFY spriteChanged)
    /// A packaged drawing, such as "Icons/star", shown while there is no sprite. It is drawn at the size that
    /// it has on the screen.
    Q_PROPERTY(QString art MEMBER art NOTIFY spriteChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY lookChanged)
    /// The part of the picture to use, in fractions of its size.
    Q_PROPERTY(QRectF crop MEMBER crop NOTIFY lookChanged)
    /// What Cover keeps of a picture that is too tall, and where Fit puts one that is too flat: 0 is the
    /// top, 1 the bottom.
    Q_PROPERTY(double focusY MEMBER focusY NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY lookChanged)
    /// Leaves the lower corners square, for a picture that heads a card.
    Q_PROPERTY(bool flatBottom MEMBER flatBottom NOTIFY lookChanged)
    Q_PROPERTY(bool grayscale MEMBER grayscale NOTIFY lookChanged)
    /// Multiplies the picture; with a gradient it runs from `color` at the left or top to `endColor`.
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(QColor endColor MEMBER endColor NOTIFY lookChanged)
    Q_PROPERTY(Gradient gradient MEMBER gradient NOTIFY lookChanged)

public:
    enum FillMode { Cover, Fit, Stretch };
    Q_ENUM(FillMode)
    enum Gradient { NoGradient, Horizontal, Vertical };
    Q_ENUM(Gradient)

    explicit SpriteItem(QQuickItem* parent = nullptr);

signals:
    void spriteChanged();
    void lookChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// The part of a picture of that size that is shown, and the pixels that it gets.
    struct Placement {
        QRect part;
        QSize pixels;
    };

    /// What is done to the pixels once they are cut and scaled; a copy of the look, for the pool.
    struct Finish {
        bool isTinted;
        bool grayscale;
        QColor color, endColor;
        Gradient gradient;
        double cornerPixels;
        bool flatBottom;

        void Apply(QImage& image) const;
        void Tint(QImage& image) const;
        void RoundCorners(QImage& image) const;
    };

    void Invalidate();
    /// Also sets `target`.
    Placement Place(QSize source);
    Finish FinishFor(QSize pixels) const;
    static QFuture<QImage> PrepareInPool(const QImage& source, QRect part, QSize pixels,
                                         const Finish& finish);
    QImage Drawn(const QString& name);

    Sprite sprite;
    QString art;
    FillMode fillMode = Cover;
    QRectF crop{0, 0, 1, 1};
    double focusY = 0.5;
    double radius = 0;
    bool flatBottom = false;
    bool grayscale = false;
    QColor color = Qt::white;
    QColor endColor = Qt::white;
    Gradient gradient = NoGradient;

    bool isStale = true;
    bool isUploaded = false;
    QImage prepared;
    /// Until the frame takes it into `prepared`.
    std::optional<QFuture<QImage>> preparing;
    QRectF target;
};

} // namespace Engine
