// Synthesises the simulator's three noises, and each of them as heard through each glazing.

#include "sounds/Insulation.h"
#include "sounds/Noises.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr double OutdoorPeak = -1.5; // dB below full scale
/// Added to every indoor sound alike: at their true level the better glazings would be silent on a small speaker.
/// Where a glazing holds back less than this, the band passes as it is outdoors.
constexpr double IndoorGain = 16; // dB

constexpr struct
{
    Signal (*synthesise)();
    const char *outdoorName;
    const char *indoorSuffix;
} Noises[] = {
    {passingPlane, "Avions", "_Avions_V1"},
    {barkingDog, "Chien", "_chien_Pa"},
    {roadTraffic, "TrafficRoutier", "_Traffic_routier_V1"},
};

// The encoder needs a file to go back in: it then notes the exact length, which lets the sound loop without a gap.
void writeMp3(const QString &encoder, const Signal &signal, const QString &path)
{
    if (peakOf(signal) >= 1)
        throw ContentError(path, "would be clipped: the glazing is too weak for the indoor gain");
    std::vector<qint16_le> samples;
    for (const double value : signal)
        samples.emplace_back(qint16(qRound(value * std::numeric_limits<qint16>::max())));

    const QTemporaryDir folder;
    const QString encoded = folder.filePath("sound.mp3");
    QProcess process;
    process.start(encoder,
                  {"--quiet", "-r", "--little-endian", "-s", QString::number(SampleRate / 1000.0), "-m", "m", "-b",
                   "96", "--noreplaygain", "-", encoded});
    process.write(reinterpret_cast<const char *>(samples.data()), qint64(samples.size() * sizeof(qint16)));
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw ContentError(path, "cannot be encoded: " + process.readAllStandardError());
    writeFile(path, readFile(encoded));
}

void writeSounds(const QString &encoder, const Table &glazings, const QDir &output)
{
    for (const auto &noise : Noises) {
        Signal outdoors = noise.synthesise();
        outdoors = scaled(outdoors, fromDecibels(OutdoorPeak) / peakOf(outdoors));
        writeMp3(encoder, outdoors, output.filePath("SonsNonFiltre/") + noise.outdoorName + ".mp3");

        for (const TableRow &glazing : glazings) {
            const Insulation insulation(glazing);
            // The gain never lifts a band above its outdoor level: no window makes a noise louder.
            const Signal indoors = filtered(outdoors, [&](double hz) {
                return fromDecibels(std::min(0.0, IndoorGain - insulation.decibelsAt(hz)));
            });
            writeMp3(encoder, indoors, output.filePath("Sons/") + glazing.text("stem") + noise.indoorSuffix + ".mp3");
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        qCritical("Usage: make-sounds LAME SIMULATOR.TSV OUTPUT-FOLDER");
        return 2;
    }
    return runTool([&] { writeSounds(arguments[1], readTable(arguments[2]), arguments[3]); });
}
