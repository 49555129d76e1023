/*
 * Turns the face names of the layouts into QFonts, and bytes of code page 437 into Unicode
 * characters. The functions that take a face look it up through entryFor, which returns a
 * reference into static data, so family, pitch and style hint come from one row. A face without a
 * row falls back to kDefault, so a usable font always results.
 */
#include "platform/print/fonts.h"

#include "store/codepage.h"

namespace print::fonts {

namespace {

struct Entry
{
    // Lower case without outer blanks, or entryFor never matches it.
    const char *face;
    const char *family;
    bool fixedPitch;
};

// The faces of the layouts and the installed fonts of the same kind and width. Liberation
// Sans and Mono share Arial's and Courier New's metrics.
constexpr Entry kTable[] = {
        {"aswit mono 437", "DejaVu Sans Mono", true},
        {"dejavu sans mono", "DejaVu Sans Mono", true},
        {"lucida console", "Liberation Mono", true},
        {"courier new", "Liberation Mono", true},
        {"arial alternative", "Liberation Sans", false},
        {"arial", "Liberation Sans", false},
        {"arial narrow", "Liberation Sans Narrow", false},
        {"swis721 swa", "Liberation Sans", false},
        {"dejavu sans", "DejaVu Sans", false},
        {"liberation sans", "Liberation Sans", false},
        {"liberation sans narrow", "Liberation Sans Narrow", false},
        {"liberation mono", "Liberation Mono", true},
};

// Kept out of kTable because isKnown tells a miss by this object's address; the family cannot
// tell, as "dejavu sans" maps to the same one.
constexpr Entry kDefault = {"", "DejaVu Sans", false};

const Entry &entryFor(const QString &face)
{
    const QString wanted = face.trimmed().toLower();
    for (const Entry &e : kTable) {
        if (wanted == QLatin1String(e.face))
            return e;
    }
    return kDefault;
}

} // namespace

QString family(const QString &face)
{
    return QString::fromLatin1(entryFor(face).family);
}

bool isKnown(const QString &face)
{
    return &entryFor(face) != &kDefault;
}

bool isFixedPitch(const QString &face)
{
    return entryFor(face).fixedPitch;
}

QFont font(const Font &font)
{
    const Entry &e = entryFor(font.face);
    QFont f(QString::fromLatin1(e.family));
    f.setStyleHint(e.fixedPitch ? QFont::Monospace : QFont::SansSerif);
    f.setFixedPitch(e.fixedPitch);
    // Qt refuses point sizes of zero or less, so these become 11, the default size of Font.
    f.setPointSizeF(font.size > 0 ? font.size : 11);
    f.setBold(font.bold);
    // Printed output should not depend on the screen's hinting.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QChar cp437(quint8 code)
{
    const char byte = char(code);
    const QString s = store::CodePage::cp437().decode(&byte, 1);
    return s.isEmpty() ? QChar(u'?') : s.at(0);
}

// A negative count gives an empty string.
QString cp437Repeated(quint8 code, int count)
{
    return QString(qMax(0, count), cp437(code));
}

} // namespace print::fonts
