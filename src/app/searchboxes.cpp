/*
 * Describes a search text and a field choice as two form boxes and holds their current values,
 * which the form reads and changes by box name.
 */
#include "app/searchboxes.h"

namespace app {

namespace {

const QString searchBox = QStringLiteral("zoektekst");
const QString fieldBox = QStringLiteral("veld");

} // namespace

SearchBoxes::SearchBoxes(bool french, QStringList fields, int field, bool dropDown)
    : m_french(french)
    , m_fields(std::move(fields))
    , m_field(field)
    , m_dropDown(dropDown)
{}

QList<Box> SearchBoxes::boxes() const
{
    Box text = textBox(
            searchBox, 0, m_french ? QStringLiteral("Chercher sur") : QStringLiteral("Zoeken op "));
    Box field;
    field.name = fieldBox;
    field.kind = BoxKind::Choice;
    field.dropDown = m_dropDown;
    field.label = m_french ? QStringLiteral("Champs") : QStringLiteral("In Veld");
    field.options = m_fields;
    return {text, field};
}

QString SearchBoxes::boxText(const QString &box) const
{
    // Asked for another box, it gives an empty text, the same as when nothing has been typed yet.
    return box == searchBox ? m_text : QString();
}

void SearchBoxes::editBox(const QString &box, const QString &text)
{
    if (box == searchBox)
        m_text = text;
}

int SearchBoxes::boxChoice(const QString &box) const
{
    return box == fieldBox ? m_field : -1;
}

void SearchBoxes::chooseOption(const QString &box, int option)
{
    // With three fields, 0 to 2 are accepted; 3, -1 or another box's name leaves the earlier
    // choice standing.
    if (box == fieldBox && option >= 0 && option < m_fields.size())
        m_field = option;
}

} // namespace app
