#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "controls/InterfaceFont.h"

namespace {

// The glyphs a line of text is drawn with, run by run, in the interface font.
QList<QGlyphRun> glyphRunsOf(const QString& text)
{
    QTextLayout layout(text, interfaceFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// A text in Hindi is drawn by a font that has Devanagari, with every letter found; the Latin
// letters beside it keep the narrow interface face the screens were laid out for.
TEST(InterfaceFont, HindiLettersComeFromADevanagariFontAndLatinFromTheNarrowFace)
{
    const struct {
        QString text;
        QFontDatabase::WritingSystem script;
    } cases[] = {
        {QStringLiteral("ताड़ासन"), QFontDatabase::Devanagari},
        {QStringLiteral("क्षमा कीजिए"), QFontDatabase::Devanagari},
        {QStringLiteral("Tadasana"), QFontDatabase::Latin},
    };
    for (const auto& c : cases) {
        const QList<QGlyphRun> runs = glyphRunsOf(c.text);
        ASSERT_EQ(runs.size(), 1) << c.text.toStdString();
        const QRawFont font = runs.first().rawFont();
        EXPECT_TRUE(font.supportedWritingSystems().contains(c.script))
            << c.text.toStdString() << " drawn with " << font.familyName().toStdString();
        if (c.script == QFontDatabase::Latin) {
            EXPECT_EQ(font.familyName(), interfaceFont().families().first());
        }
        for (quint32 glyph : runs.first().glyphIndexes()) {
            EXPECT_NE(glyph, 0u) << c.text.toStdString() << ": a letter the font lacks";
        }
    }
}

// Shaped, not letter by letter: a conjunct is drawn as one form, and a short i sign, written
// after its consonant, is drawn before it.
TEST(InterfaceFont, DevanagariConjunctsAndVowelSignsAreShaped)
{
    const QList<QGlyphRun> conjunct = glyphRunsOf(QStringLiteral("क्ष"));
    ASSERT_EQ(conjunct.size(), 1);
    EXPECT_EQ(conjunct.first().glyphIndexes().size(), 1)
        << "KA, VIRAMA, SSA drawn as separate letters";

    const QList<QGlyphRun> shortI = glyphRunsOf(QStringLiteral("कि"));
    ASSERT_EQ(shortI.size(), 1);
    const QRawFont font = shortI.first().rawFont();
    const QList<quint32> ka = font.glyphIndexesForString(QStringLiteral("क"));
    const QList<quint32> glyphs = shortI.first().glyphIndexes();
    const QList<QPointF> positions = shortI.first().positions();
    ASSERT_EQ(glyphs.size(), 2);
    ASSERT_EQ(ka.size(), 1);
    const qsizetype kaAt = glyphs.indexOf(ka.first());
    ASSERT_GE(kaAt, 0) << "the consonant's own form is missing";
    const qsizetype signAt = 1 - kaAt;
    EXPECT_LT(positions[signAt].x(), positions[kaAt].x()) << "the i sign stands after KA";
}

} // namespace
