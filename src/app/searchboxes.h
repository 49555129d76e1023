#pragma once

#include "app/formmodel.h"

#include <QStringList>

namespace app {

// The two boxes above a list that search it: the text ("zoektekst") and the field it is looked
// for in ("veld"), captioned in the screens' language. A list keeps one and hands its box calls
// on to it.
class SearchBoxes
{
public:
    // `fields`: the field choice's options; `field`: the one chosen at first.
    SearchBoxes(bool french, QStringList fields, int field, bool dropDown = false);

    QList<Box> boxes() const;
    QString boxText(const QString &box) const;
    void editBox(const QString &box, const QString &text);
    int boxChoice(const QString &box) const;
    void chooseOption(const QString &box, int option);

    const QString &text() const { return m_text; }
    int field() const { return m_field; }

private:
    bool m_french;
    QStringList m_fields;
    int m_field;
    bool m_dropDown;
    QString m_text;
};

} // namespace app
