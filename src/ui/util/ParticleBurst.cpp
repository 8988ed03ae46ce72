/*
 * Plays a burst as one coroutine that owns the flying copies and one linear tween that moves them.
 * Play shrinks the picture if need be and puts a new routine in the place of the last; Stop ends
 * it early. A particle draws its random values once, when it is constructed, and each step
 * computes its pose afresh from the elapsed time, so no error builds up between frames.
 */
#include "ui/util/ParticleBurst.h"

#include "platform/engine/SpriteItem.h"
#include "platform/engine/Tween.h"

#include <QRandomGenerator>
#include <QtMath>

namespace Quillory::UI {
namespace {

using namespace Engine;

constexpr int PARTICLE_COUNT = 44;
constexpr double PARTICLE_SIZE = 120;
constexpr int MAX_TEXTURE_SIZE = 192;
constexpr double EMISSION_TIME = 0.3;
// 1.5 - 0.3 = 1.2 seconds, so that the last particle, born just before 0.3, has faded out just
// before the tween ends.
constexpr double LIFETIME = ParticleBurst::DURATION - EMISSION_TIME;
constexpr double GROW_TIME = 0.15;
constexpr double FADE_TIME = 0.35;
constexpr double MAX_SPREAD = 38; ///< degrees to either side of straight up
constexpr double MIN_SPEED = 700;
constexpr double MAX_SPEED = 2200;
constexpr double GRAVITY = 3000;
constexpr double MAX_SPIN = 260;
constexpr double MIN_SCALE = 0.45;

double Between(double low, double high)
{
    return low + QRandomGenerator::global()->bounded(high - low);
}

struct Particle {
    std::unique_ptr<SpriteItem> item;
    double birth = 0;
    double direction = qDegreesToRadians(Between(-MAX_SPREAD, MAX_SPREAD));
    double speed = Between(MIN_SPEED, MAX_SPEED);
    double spin = Between(-MAX_SPIN, MAX_SPIN);
    double scale = Between(MIN_SCALE, 1);

    void Place(QPointF origin, double time) const
    {
        // A particle that is not born yet has the age 0 and so the scale 0: it waits unseen at the
        // origin.
        const double age = std::max(0.0, time - birth);
        // The y axis points down, so direction 0 gives (0, -1), straight up.
        const QPointF velocity = QPointF(std::sin(direction), -std::cos(direction)) * speed;
        const QPointF centre = origin + velocity * age + QPointF(0, GRAVITY * age * age / 2);
        item->setPosition(centre - item->boundingRect().center());
        item->setRotation(spin * age);
        item->setScale(scale * Tween::Progress(age, 0, GROW_TIME));
        item->setOpacity(1 - Tween::Progress(age, LIFETIME - FADE_TIME, FADE_TIME, QEasingCurve::InQuad));
    }
};

/// Every particle scales its picture for itself, so a large one is made small once, for all of them.
Sprite Shrunk(const Sprite& sprite)
{
    const QImage& texture = sprite.Texture();
    if (std::max(texture.width(), texture.height()) <= MAX_TEXTURE_SIZE) return sprite;
    return Sprite(
        texture.scaled(MAX_TEXTURE_SIZE, MAX_TEXTURE_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

void ParticleBurst::Play(const Sprite& sprite)
{
    flight = Fly(Shrunk(sprite));
}

void ParticleBurst::Stop()
{
    flight.Stop();
}

// The particles belong to the routine, so they go with it however it ends.
Task ParticleBurst::Fly(Sprite sprite)
{
    std::vector<Particle> particles(PARTICLE_COUNT);
    for (int index = 0; Particle & particle : particles) {
        // Spreads the births evenly: particle 22 of 44 appears at 0.3 * 22 / 44 = 0.15 seconds.
        particle.birth = EMISSION_TIME * index++ / PARTICLE_COUNT;
        particle.item = std::make_unique<SpriteItem>();
        particle.item->setParentItem(this);
        particle.item->setSize({PARTICLE_SIZE, PARTICLE_SIZE});
        particle.item->setProperty("fillMode", SpriteItem::Fit);
        particle.item->setProperty("sprite", QVariant::fromValue(sprite));
    }
    // Capturing by reference holds because the particles live in the frame of this coroutine,
    // which waits for the tween.
    const auto place = [&](double progress) {
        for (const Particle& particle : particles)
            particle.Place(boundingRect().center(), progress * DURATION);
    };
    place(0);
    co_await Tween::Run(this, DURATION, place, QEasingCurve::Linear);
}

} // namespace Quillory::UI
