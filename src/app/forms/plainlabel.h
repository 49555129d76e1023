#pragma once

#include <QLabel>

namespace forms {

// Texts come from tables and from files on a shared folder: a label never reads them as rich
// text, so a name with tags shows its characters.
inline QLabel *plainLabel(const QString &text = {}, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace forms
