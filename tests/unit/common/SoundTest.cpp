/*
 * Checks background music, click sounds and the guide's voice, first through the state the audio
 * service reports and finally through the samples it puts out. For the latter SDL writes its
 * output to a file, and clips of a constant level make the expected mix a simple sum. Clips are
 * written into a temporary package root by ship before they are played.
 */
#include "commonModule/services/BGMusicService.h"
#include "commonModule/services/GuideSound.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/device/Application.h"
#include "platform/files/FileTree.h"
#include "support/Testing.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

namespace kestu {
namespace {

/// A minute of one steady level, so that a mix is the sum of its levels. A clip is read by its content, not its suffix.
QByteArray steadyWave(qint16 level) {
    constexpr int Rate = 44'100;
    const QList<qint16> samples(Rate * 60, level);
    const int size = static_cast<int>(samples.size()) * 2;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own eight bytes, hence 36 bytes of header plus the samples.
    out << 36 + size;
    out.writeRawData("WAVEfmt ", 8);
    // The stream writes four bytes for an int and two for a qint16, so the casts set the field
    // widths. The values are the format chunk's size, PCM, one channel, the rate, bytes per
    // second, bytes per frame and bits per sample.
    out << 16 << qint16(1) << qint16(1) << Rate << Rate * 2 << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << size;
    out.writeRawData(reinterpret_cast<const char*>(samples.data()), size);
    return bytes;
}

class Sounds : public testing::Test, public Owner {
protected:
    Sounds() { packageFiles().setRoot(folder.path()); }

    static void ship(const QString& path, const QByteArray& bytes = "sound") {
        ASSERT_TRUE(packageFiles().write(path, bytes));
    }

    QTemporaryDir folder;
};

TEST_F(Sounds, ATrackRestartsOnlyAfterAnotherRequest) {
    ship("a.mp3");
    QStringList started;
    Audio& audio = Audio::getInstance();
    audio.started.add({this, [&](const QString& path) { started << path; }});
    BGMusicService music;

    // The immediate repeat leaves the track running. The empty path counts as another request, so
    // the fourth call starts the track a second time.
    for (const char* path : {"a.mp3", "a.mp3", "", "a.mp3"})
        music.play(path);
    EXPECT_EQ(started.size(), 2);

    // The path leaves the root and comes back to a file that exists. It is refused all the same,
    // and no music is left playing.
    music.play(concat("../", QDir(folder.path()).dirName(), "/a.mp3"));
    EXPECT_EQ(audio.music(), "");
}

TEST_F(Sounds, TheBackgroundIsSilentAndTheInterruptedTrackComesBack) {
    ship("a.mp3");
    ship("b.mp3");
    const Audio& audio = Audio::getInstance();
    BGMusicService music;
    music.setVolume(30);
    EXPECT_EQ(audio.volume(), 1);
    music.play("a.mp3");
    EXPECT_EQ(audio.volume(), 0.3);

    Application::getInstance().setActive(false);
    // The track asked for in the background does not take over on return, whereas the volume does:
    // 150 is held to the maximum and becomes 1.
    music.play("b.mp3");
    music.setVolume(150);
    EXPECT_EQ(audio.music(), "");
    EXPECT_EQ(audio.volume(), 0);

    Application::getInstance().setActive(true);
    EXPECT_EQ(audio.music(), "a.mp3");
    EXPECT_EQ(audio.volume(), 1);
}

TEST_F(Sounds, TheDeviceGetsTheMixOfTrackSoundsAndOneVoice) {
    QFile recording(folder.filePath("mix.raw"));
    // SDL reads these variables when it opens the device, so they must be set before the sounds
    // are initialised.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording.fileName()));
    const auto reaches = [&recording](qint16 level) {
        return pumpUntil([&] {
            // While the file is still empty, last stays at -1, which is far from the levels waited
            // for.
            qint16 last = -1;
            if (recording.size() >= 2 && recording.seek(recording.size() - 2))
                recording.read(reinterpret_cast<char*>(&last), 2);
            return std::abs(last - level) < 8;
        });
    };
    ship("track.wav", steadyWave(8000));
    ship("/assets/music/operate/putongdianji.mp3", steadyWave(1000));
    ship("/assets/music/guide/1.mp3", steadyWave(400));
    ship("/assets/music/guide/2.mp3", steadyWave(200));
    OperateSoundPlay::getInstance().init();
    ASSERT_TRUE(recording.open(QFile::ReadOnly | QFile::Unbuffered));

    BGMusicService music;
    music.play("track.wav");
    for (const char* name : {Sound::Click, Sound::Click, Sound::Close, "misspelt"})
        playSound(name);
    GuideSound::getInstance().play("1");
    GuideSound::getInstance().play("2");
    // The two clicks start together, so each sounds at 1 / sqrt(2), as near as the mixer's 128 steps come.
    const auto twoClicks = [](double volume) { return cut(2 * 1000 * std::round(128 * volume / std::sqrt(2)) / 128); };
    // Track and voice give (8000 + 200) / 2 = 4100, as the second voice replaced the first. For
    // the clicks 128 * 0.5 / sqrt(2) rounds to 45 steps, about 703 more. At full volume, further
    // down, it is 91 steps, about 1421.
    EXPECT_TRUE(reaches((8000 + 200) / 2 + twoClicks(0.5)));

    music.stop();
    GuideSound::getInstance().stop();
    music.setVolume(100);
    EXPECT_TRUE(reaches(twoClicks(1)));
}

} // namespace
} // namespace kestu
