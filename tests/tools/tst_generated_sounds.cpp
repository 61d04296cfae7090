// Checks the sounds the build synthesises into the program folder: each one the game plays is
// there, in a format every output plays, short, quiet and without a click at either end.

#include "core/game_sounds.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>

using namespace vorpex;

Q_DECLARE_METATYPE(vorpex::GameSound)

namespace {

struct Wav
{
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    QList<qint16> samples;
};

// The chunks in file order; a missing chunk leaves its fields zero.
Wav readWav(const QByteArray &bytes)
{
    Wav wav;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto length = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char *body = bytes.constData() + at + 8;
        if (at + 8 + length > bytes.size())
            break;
        if (id == "fmt " && length >= 16) {
            wav.format = qFromLittleEndian<quint16>(body);
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.rate = qFromLittleEndian<quint32>(body + 4);
            wav.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < length; i += 2)
                wav.samples.append(qFromLittleEndian<qint16>(body + i));
        }
        at += 8 + length + (length & 1);
    }
    return wav;
}

} // namespace

class TestGeneratedSounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soundIsShortQuietAndSoft_data()
    {
        QTest::addColumn<GameSound>("sound");
        for (GameSound sound : kEverySound)
            QTest::newRow(qPrintable(soundFileName(sound))) << sound;
    }

    void soundIsShortQuietAndSoft()
    {
        QFETCH(GameSound, sound);
        QFile file(QStringLiteral(VORPEX_APP_DIR) + u'/' + QString::fromUtf16(kSoundFolder) + u'/' +
                   soundFileName(sound));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const Wav wav = readWav(file.readAll());
        QCOMPARE(wav.format, quint16(1));
        QCOMPARE(wav.bits, quint16(16));
        QCOMPARE(wav.channels, quint16(1));
        QVERIFY(wav.rate == 44100 || wav.rate == 48000);
        const double seconds = double(wav.samples.size()) / wav.rate;
        QVERIFY2(seconds > 0.1 && seconds <= 0.6, qPrintable(QString::number(seconds)));

        int peak = 0;
        int step = 0;
        for (qsizetype i = 0; i < wav.samples.size(); ++i) {
            peak = std::max(peak, std::abs(int(wav.samples[i])));
            if (i > 0)
                step = std::max(step, std::abs(wav.samples[i] - wav.samples[i - 1]));
        }
        // Heard, and well under full scale.
        QVERIFY2(peak > 32767 / 10 && peak < 32767 * 6 / 10, qPrintable(QString::number(peak)));
        // Starts and ends at rest; no jump between samples that would be a click.
        QVERIFY(std::abs(wav.samples.front()) < 64);
        QVERIFY(std::abs(wav.samples.back()) < 64);
        QVERIFY2(step < 32767 / 8, qPrintable(QString::number(step)));
    }
};

QTEST_GUILESS_MAIN(TestGeneratedSounds)
#include "tst_generated_sounds.moc"
