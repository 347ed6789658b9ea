/*
 * Reads tunes from their notation and performs whole scores, then measures the samples: their
 * number, pitch, tail and peak. Faulty scores must throw with the place of the fault.
 */
#include "bake/sound/Notation.h"
#include "bake/sound/Sounds.h"

#include <gmock/gmock.h>

#include <numeric>

namespace kestu::bake {
namespace {

using namespace testing;

Wave performed(const char* xml) {
    return perform(Element::parse(xml, "score.xml")).samples();
}

/// The lag, in samples, at which the wave is most like itself.
int periodOf(const Wave& wave, int shortest, int longest) {
    // Reads up to sample 7999 plus the lag, so the wave must be longer than 8000 plus the longest
    // lag tried.
    const auto likeness = [&](int lag) {
        return std::inner_product(wave.begin() + 4000, wave.begin() + 8000, wave.begin() + 4000 + lag, 0.0);
    };
    return std::ranges::max(std::views::iota(shortest, longest), {}, likeness);
}

TEST(Sound, NotesOfOneWordShareABeat) {
    // A dash lengthens what precedes it: "1 -" lasts two beats, and 6 takes its own beat plus half
    // of "-2", 1.5 in all. The comma and the quote move a note by 12 semitones, so 5 becomes 7 -
    // 12 = -5 and 3 becomes 4 + 12 = 16.
    EXPECT_THAT(readTune("1 - | 5,3'! 0- 6~ -2"), ElementsAre(Note{0, 2, 0}, Note{2, 0.5, -5}, Note{2.5, 0.5, 16, true},
                                                              Note{4, 1.5, 9, false, true}, Note{5.5, 0.5, 2}));
}

TEST(Sound, MelodicInstrumentsAreInTune) {
    for (const char* instrument : {"zither", "lute", "flute", "reed"})
        EXPECT_NEAR(periodOf(play(instrument, {.frequency = frequencyOf("Bb2")}), 250, 500), SampleRate / 116.54, 1)
            << instrument;
}

TEST(Sound, ALoopHasItsExactLengthAndRingsOnIntoItsStart) {
    const Wave loop = performed(R"(<sound tempo="120" loop="2"><bell key="A4">0 1</bell></sound>)");

    ASSERT_EQ(loop.size(), 2u * SampleRate);
    // The tune opens with a rest, so sound this early can only be the end of the bell carried
    // round.
    EXPECT_GT(std::ranges::max(std::span(loop).first(400)), 0.01);
}

TEST(Sound, NoScoreCanClip) {
    EXPECT_THAT(performed(R"(<sound level="0"><block key="A4" gain="50">1!</block></sound>)"),
                Each(AllOf(Gt(-0.95f), Lt(0.95f))));
}

TEST(Sound, AFaultInAScoreNamesItsLine) {
    for (const char* part : {R"(<kazoo key="A4">1</kazoo>)", R"(<bell key="H4">1</bell>)",
                             R"(<bell key="A4">1 8</bell>)", R"(<bell key="A4">0'</bell>)", R"(<noise from="low"/>)"}) {
        EXPECT_THAT([&] { performed(QByteArray("<sound>\n") + part + "</sound>"); },
                    ThrowsMessage<Error>(StartsWith("score.xml:2: ")))
            << part;
    }
}

} // namespace
} // namespace kestu::bake
