/*
 * Synthesises a short melody as a mono 16-bit WAV in memory. For each sample the chimes of all
 * notes are summed, so notes ring on over one another, and the result is kept for later calls.
 */
#include "devserver/Ringtone.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace DevServer {
namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr double LENGTH_SECONDS = 3.2;
constexpr double BEAT_SECONDS = 0.14;
constexpr double VOLUME = 0.35;

// Beat 13 starts at 13 * 0.14 = 1.82 seconds, which leaves the last note 1.38 seconds to fade.
constexpr struct {
    int beat;
    int semitonesAboveA4;
} MELODY[] = {{0, 7}, {1, 14}, {2, 11}, {3, 16}, {5, 14}, {8, 9}, {9, 16}, {10, 12}, {11, 21}, {13, 19}};

/// A struck tine: a quick attack, a fading tone, and an overtone that fades faster.
double Chime(double hertz, double seconds)
{
    if (seconds < 0) return 0;
    const double phase = 2 * std::numbers::pi * hertz * seconds;
    const double tone = std::sin(phase) + 0.3 * std::sin(3 * phase) * std::exp(-14 * seconds);
    // The 4 ms ramp starts the note from silence, without a jump in level.
    return tone * std::fmin(1, seconds / 0.004) * std::exp(-6 * seconds);
}

// Independent of the host's byte order: 22050 (0x5622) in four bytes becomes 22 56 00 00.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string Synthesise()
{
    // 22050 * 3.2 = 70560 samples, hence 141120 bytes of data.
    constexpr int samples = static_cast<int>(SAMPLE_RATE * LENGTH_SECONDS);
    constexpr int bytesPerSample = 2;
    constexpr int dataSize = samples * bytesPerSample;

    std::string wav = "RIFF";
    // The 36 header bytes that follow this field, plus the data.
    AppendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4); // size of this block
    AppendLittleEndian(wav, 1, 2);  // PCM
    AppendLittleEndian(wav, 1, 2);  // mono
    AppendLittleEndian(wav, SAMPLE_RATE, 4);
    AppendLittleEndian(wav, SAMPLE_RATE * bytesPerSample, 4);
    AppendLittleEndian(wav, bytesPerSample, 2);
    AppendLittleEndian(wav, 8 * bytesPerSample, 2);
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);

    for (int i = 0; i < samples; ++i) {
        double level = 0;
        for (const auto& note : MELODY) {
            level += Chime(440 * std::exp2(note.semitonesAboveA4 / 12.0),
                           static_cast<double>(i) / SAMPLE_RATE - note.beat * BEAT_SECONDS);
        }
        AppendLittleEndian(wav, static_cast<std::int16_t>(level * VOLUME * INT16_MAX), bytesPerSample);
    }
    return wav;
}

} // namespace

const std::string& RingtoneWav()
{
    // Initialised once even when several threads arrive together.
    static const std::string wav = Synthesise();
    return wav;
}

} // namespace DevServer
