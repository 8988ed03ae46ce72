#pragma once

#include <QRandomGenerator>

/// Long runs of abuse. Each makes `count` attempts from a seeded generator and throws at the first fault.
namespace Quillory::Faults {

/// Kills the real program at random moments while it plays and downloads. Needs an X display and xdotool.
void Kill(QRandomGenerator& random, int count);

/// Taps, back keys and pauses over the whole game, against a server that delays, drops and reorders replies.
void Monkey(QRandomGenerator& random, int count);

/// Feeds mutations of the development server's documents to the readers and the story parser.
void Mutate(QRandomGenerator& random, int count);

template <class List>
auto& Pick(QRandomGenerator& random, List& list)
{
    return list[random.bounded(int(std::size(list)))];
}

} // namespace Quillory::Faults
