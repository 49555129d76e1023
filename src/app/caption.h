#pragma once

#include <QString>
#include <QStringList>

namespace app {

// A screen text in both languages, for the tables of captions that lists and forms are made of.
struct Caption
{
    const char16_t *dutch;
    const char16_t *french;

    QString text(bool french) const { return QString::fromUtf16(french ? this->french : dutch); }
};

template<typename Range>
QStringList captions(const Range &range, bool french)
{
    QStringList out;
    for (const Caption &c : range)
        out << c.text(french);
    return out;
}

} // namespace app
